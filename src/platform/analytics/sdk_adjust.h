#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/json/json_node.h"

// The attribution service: where the player came from, and the events reported back to it.
class SDKAdjust {
 public:
  struct Attribution {
    void Parse(const JsonNode& data);

    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
  };

  // From the last attribution message.
  static inline engine::PerRun<std::optional<Attribution>> sAttr;
  static inline engine::Event<const Attribution&> eventAttributionChanged;

  // The device's id at the service; empty until one has been assigned.
  static std::string AdjustGetAdid();
  static std::string AdjustGetAttrNetwork();
  static bool IsOrganic();
  static bool IsFacebookNetwork();

  static void AdjustTrackEvent(const std::string& token);
  static void AdjustTrackEventCallback(const std::string& token,
                                       const std::string& callbackParameters);
  static void AdjustTrackUrl(const std::string& url, const std::string& tracker,
                             const std::string& campaignMacro, const std::string& adgroup,
                             const std::string& creative);

  static void OnAttributionChanged(const std::string& key, const JsonNode& message);
};
