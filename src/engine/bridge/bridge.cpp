/*
 * Carries calls out to the installed host and messages back to receivers registered by object
 * name. A call runs at once and returns the host's answer, while messages wait in a queue until
 * DeliverBridgeMessages hands them over.
 */
#include "engine/bridge/bridge.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Message {
  std::string objectName;
  std::string name;
  std::string payload;
};

struct Receiver {
  Ref<const Owner> owner;
  BridgeReceiver receive;
};

Event<const BridgeCall&> s_onCall;
PerRun<std::shared_ptr<BridgeHost>> s_host;
PerRun<std::vector<Message>> s_queue;
PerRun<std::map<std::string, Receiver>> s_receivers;

void Deliver(const Message& message) {
  // A copy, as the receiver may replace itself.
  const Receiver receiver = (*s_receivers)[message.objectName];
  // Looking up an unknown name adds an entry without an owner, so it ends in the same warning as
  // an owner that is gone.
  if (receiver.owner) {
    receiver.receive(message.name, message.payload);
  } else {
    LogWarning(fmt::format("No object \"{}\" to receive {}", message.objectName, message.name));
  }
}

}  // namespace

BridgeError::BridgeError(const BridgeCall& call, std::string_view problem)
    : std::runtime_error(fmt::format("{}.{}: {}", call.className, call.method, problem)) {}

void SetBridgeHost(std::shared_ptr<BridgeHost> host) { *s_host = std::move(host); }
std::shared_ptr<BridgeHost> GetBridgeHost() { return *s_host; }

BridgeValue CallBridge(const BridgeCall& call) {
  // Listeners hear of the call even when no host is installed.
  s_onCall(call);
  // This copy keeps the host alive should the call itself replace it.
  const std::shared_ptr<BridgeHost> host = *s_host;
  if (!host) throw BridgeError(call, "no host is installed");
  return host->Call(call);
}

Event<const BridgeCall&>& OnBridgeCall() { return s_onCall; }

void SetBridgeReceiver(const std::string& objectName, const Owner& owner, BridgeReceiver receiver) {
  (*s_receivers)[objectName] = {owner, std::move(receiver)};
}

void SendBridgeMessage(std::string objectName, std::string message, std::string payload) {
  s_queue->push_back({std::move(objectName), std::move(message), std::move(payload)});
}

void DeliverBridgeMessages() {
  // The queue is emptied first, so what a receiver sends goes into the next delivery.
  for (const Message& message : std::exchange(*s_queue, {})) {
    CatchAndLog([&] { Deliver(message); });
  }
}

}  // namespace engine
