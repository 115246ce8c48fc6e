/*
 * Offers web posts through a component that registers itself as the current one when it awakes;
 * before that, current() has no component to give.
 */
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/web/web_request.h"

// The service layer's web requests.
class NyNetwork : public engine::Component {
 public:
  using OnNetworkResponse =
      std::function<void(const engine::WebResponse& response, const std::string& requestId)>;

  static engine::Ref<NyNetwork> current() { return *s_current; }

  // Only prepares the request.
  static engine::WebRequest PostJsonRequest(std::string url, std::string json);
  // `requestId` comes back unchanged in the callback and is not sent.
  void DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId);

 private:
  void Awake() override { *s_current = this; }

  static inline engine::PerRun<engine::Ref<NyNetwork>> s_current;
};
