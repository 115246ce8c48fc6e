#pragma once

#include "engine/core/event.h"
#include "engine/web/web_request.h"
#include "framework/json/json_writer.h"
#include "framework/singleton/mono_singleton.h"
#include "platform/platform_settings.h"

// The client of the game server: JSON over HTTP, with one event for each kind of answer.
class NyIServer : public Korva::TMonoSingleton<NyIServer> {
 public:
  static constexpr Korva::TMonoSingletonAttribute kHolder{"Global"};

  // Only a success has no error. Its result is none when the server sent nothing.
  using Error = std::optional<std::string>;
  using ResponseEvent =
      engine::Event<const JsonNode& /*result*/, const Error&, const JsonNode& /*postData*/>;

  static engine::Ref<NyIServer> Current() { return S(); }

  void GetRewards(int rewardId);
  void QueryRewards();
  void SetName(JsonObject data);
  // Answered on eventMail.
  void AuthFacebook(const std::string& uid, const std::string& token);

  // Adds the device's id.
  static JsonObject SetPostData(JsonObject data = {});
  static engine::WebRequest PostRequest(std::string url, const JsonObject& data);

  std::string baseAddress = PlatformSettings::kGameServerAddress;

  engine::Event<> eventKeyInvalid;
  ResponseEvent eventAuthFacebook;
  ResponseEvent eventMail;
  ResponseEvent eventSendMail;
  ResponseEvent eventDeleteMail;
  ResponseEvent eventUserSaveData;
  ResponseEvent eventSetName;
  ResponseEvent eventRewardData;
  ResponseEvent eventGetRewards;

 private:
  void Post(const char* path, const JsonObject& data, const ResponseEvent& events);
  static void OnResponse(const engine::WebResponse& response, const JsonNode& postData,
                         const ResponseEvent& events);
};
