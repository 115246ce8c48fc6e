#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/bridge/bridge.h"
#include "sandbox/sdk_folder.h"

namespace sandbox {

// The methods of one class. A call must fit its handler's parameter types exactly, as on a phone.
class MethodTable {
 public:
  template <class Handler>
  void On(const std::string& method, Handler handler) {
    Bind(method, std::function(std::move(handler)));
  }

  // A question that always has the same answer.
  template <class... Params>
  void Answer(const std::string& method, const auto& answer) {
    On(method, [answer](Params...) { return answer; });
  }

  // A call that would reach a service; here it only goes to the log.
  template <class... Params>
  void Log(const std::string& method) {
    On(method, [method](Params... params) { WriteLog(method, {params...}); });
  }

  engine::BridgeValue Call(const engine::BridgeCall& call) const;

 private:
  template <class Result, class... Params>
  void Bind(const std::string& method, std::function<Result(Params...)> handler) {
    m_methods[method] = [handler = std::move(handler)](const engine::BridgeCall& call) {
      if (call.args.size() != sizeof...(Params)) throw engine::BridgeError(call, "wrong arguments");
      return Invoke(handler, call, std::index_sequence_for<Params...>());
    };
  }

  template <class Result, class... Params, size_t... kIndex>
  static engine::BridgeValue Invoke(const std::function<Result(Params...)>& handler,
                                    const engine::BridgeCall& call,
                                    std::index_sequence<kIndex...>) {
    if (!(std::holds_alternative<std::decay_t<Params>>(call.args[kIndex]) && ...)) {
      throw engine::BridgeError(call, "wrong arguments");
    }
    if constexpr (std::is_void_v<Result>) {
      handler(std::get<std::decay_t<Params>>(call.args[kIndex])...);
      return {};
    } else {
      return handler(std::get<std::decay_t<Params>>(call.args[kIndex])...);
    }
  }

  std::map<std::string, std::function<engine::BridgeValue(const engine::BridgeCall&)>> m_methods;
};

// Every class that the sandbox answers for, by its full name.
class ClassTable : public engine::BridgeHost {
 public:
  MethodTable& operator[](const std::string& className) { return m_classes[className]; }
  engine::BridgeValue Call(const engine::BridgeCall& call) override;

 private:
  std::map<std::string, MethodTable> m_classes;
};

}  // namespace sandbox
