/*
 * Plays the host's side of the bridge for a test. Call answers from `remote` and `answers`; a call
 * that neither path answers is kept as DescribeCall's text until TakeCalls hands the list over and
 * empties it.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "engine/core/strings.h"

// A call as text that shows each argument's type: method(true, 1, 1L, 1.5f, 1.5d, 'text').
inline std::string DescribeCall(const engine::BridgeCall& call) {
  struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int32_t value) const { return fmt::format("{}", value); }
    std::string operator()(int64_t value) const { return fmt::format("{}L", value); }
    std::string operator()(float value) const { return fmt::format("{}f", value); }
    std::string operator()(double value) const { return fmt::format("{}d", value); }
    std::string operator()(const std::string& value) const { return "'" + value + "'"; }
  };
  std::vector<std::string> args;
  for (const engine::BridgeValue& arg : call.args) args.push_back(std::visit(Describe(), arg));
  return fmt::format("{}({})", call.method, engine::Join(args, ", "));
}

// A bridge host that answers what the test tells it to, and notes every other call.
class FakeHost : public engine::BridgeHost {
 public:
  // The local shared_ptr ends with this function, so the reference is good only while the engine
  // holds the host.
  static FakeHost& Install() {
    const auto host = std::make_shared<FakeHost>();
    engine::SetBridgeHost(host);
    return *host;
  }

  engine::BridgeValue Call(const engine::BridgeCall& call) override {
    // Matched by prefix, so all methods that begin this way share the rule: args[0] must hold the
    // key as a string, and args[1] is the default that comes back when `remote` lacks it. This is
    // tested first, so an entry in `answers` for such a method has no effect.
    if (call.method.starts_with("getGameFunctionSetting")) {
      const auto value = remote.find(std::get<std::string>(call.args[0]));
      return value == remote.end() ? call.args[1] : value->second;
    }
    // An answered call is not noted, so a test that sets an answer will not find that method in
    // TakeCalls.
    if (const auto answer = answers.find(call.method); answer != answers.end()) {
      return answer->second;
    }
    m_calls.push_back(DescribeCall(call));
    return {};
  }

  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  std::map<std::string, engine::BridgeValue> answers;  // By method.
  std::map<std::string, engine::BridgeValue> remote;   // By key.

 private:
  std::vector<std::string> m_calls;
};
