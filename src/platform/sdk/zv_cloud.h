#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "framework/json/json_node.h"

// Carries the backup text to and from the cloud, under the social login or under a device key.
class ZVCloud {
 public:
  struct Response {
    bool IsSucceed() const { return errorCode == 0 && error.empty(); }

    // -1 when the reply was not JSON, -2 when its code was not a whole number.
    int64_t errorCode = 0;
    std::string error;
  };

  struct AuthData : Response {
    bool IsSucceed() const { return Response::IsSucceed() && !userId.empty() && !token.empty(); }

    std::string userId;
    std::string token;
  };

  class CloudData : public Response {
   public:
    bool IsEmpty() const;
    // `data`, parsed on first use; none when it is not JSON.
    const JsonNode& Json() const;

    std::string data;

   private:
    mutable JsonNode m_json;
  };

  static inline engine::Event<const AuthData&> eventAuth;
  static inline engine::Event<const CloudData&> eventPullData;
  static inline engine::Event<const CloudData&> eventPushData;
  static inline engine::Event<const CloudData&> eventPullDeviceData;
  static inline engine::Event<const CloudData&> eventPushDeviceData;

  static void Start(const std::string& appId);
  static bool IsAuthorized();
  static void AuthFacebook(const std::string& userId, const std::string& token);
  static void PullData();
  static void PushData(const std::string& data, bool isManual);
  static void PullDeviceData(const std::string& deviceId);
  static void PushDeviceData(const std::string& deviceId, const std::string& data);
};
