#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// An argument or result, boxed by its exact type. The first alternative is "no result".
using BridgeValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

struct BridgeCall {
  std::string className;
  std::string method;
  std::vector<BridgeValue> args;

  bool operator==(const BridgeCall&) const = default;
};

// The host has no such class or method, or the types of a call do not fit it.
class BridgeError : public std::runtime_error {
 public:
  BridgeError(const BridgeCall& call, std::string_view problem);
};

// The other side of the bridge: the phone's native classes, or whatever stands in for them.
class BridgeHost {
 public:
  virtual ~BridgeHost() = default;
  virtual BridgeValue Call(const BridgeCall& call) = 0;
};

// The host serves until it is replaced or the run ends. Without one, every call throws.
void SetBridgeHost(std::shared_ptr<BridgeHost> host);
// So that a test can stand in front of the host and change one answer.
std::shared_ptr<BridgeHost> GetBridgeHost();
BridgeValue CallBridge(const BridgeCall& call);

// Raised before each call reaches the host.
Event<const BridgeCall&>& OnBridgeCall();

// A class of the host, whose static methods are called by name.
struct BridgeClass {
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    const BridgeCall call{std::string(name), std::string(method), {Box(args)...}};
    BridgeValue result = CallBridge(call);
    if constexpr (!std::is_void_v<Result>) {
      if (!std::holds_alternative<Result>(result)) throw BridgeError(call, "wrong result type");
      return std::get<Result>(std::move(result));
    }
  }

  std::string_view name;

 private:
  template <class T>
  static BridgeValue Box(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return BridgeValue(std::in_place_type<T>, value);
    }
  }
};

using BridgeReceiver = std::function<void(const std::string& message, const std::string& payload)>;

// Messages for `objectName` go to `receiver` for as long as `owner` lives.
void SetBridgeReceiver(const std::string& objectName, const Owner& owner, BridgeReceiver receiver);

// Queues a message from the host. It arrives at the start of a later frame, never inside a call.
void SendBridgeMessage(std::string objectName, std::string message, std::string payload);

// For the frame loop: delivers, in order, the messages that were queued before this call.
void DeliverBridgeMessages();

}  // namespace engine
