/*
 * Sends JSON posts to the game server and reports each answer on the event chosen by the request.
 * Post keeps a copy of the sent data, and OnResponse passes it back with the sorted answer, so a
 * listener can tell what was asked.
 */
#include "platform/services/ny_i_server.h"

#include "framework/json/json_helper.h"
#include "platform/bridge/kv_jni.h"
#include "platform/services/ny_network.h"

namespace {

constexpr float kTimeoutSeconds = 60;

}  // namespace

void NyIServer::GetRewards(int rewardId) {
  Post("/user/get_reward", SetPostData().Set("id", rewardId), eventGetRewards);
}

void NyIServer::QueryRewards() { Post("/user/info_data", SetPostData(), eventRewardData); }

void NyIServer::SetName(JsonObject data) {
  Post("/user/set_name", SetPostData(std::move(data)), eventSetName);
}

void NyIServer::AuthFacebook(const std::string& uid, const std::string& token) {
  // Skips SetPostData, which would put the device id under the same "uid" key.
  Post("/_auth/facebook", {{"uid", uid}, {"token", token}}, eventMail);
}

JsonObject NyIServer::SetPostData(JsonObject data) { return data.Set("uid", KVJni::GetDeviceId()); }

engine::WebRequest NyIServer::PostRequest(std::string url, const JsonObject& data) {
  return NyNetwork::PostJsonRequest(std::move(url), data.ToJson());
}

void NyIServer::Post(const char* path, const JsonObject& data, const ResponseEvent& events) {
  engine::WebRequest request = PostRequest(baseAddress + path, data);
  request.timeoutSeconds = kTimeoutSeconds;
  // The event is captured by reference, so it must outlive the request; the callers pass members
  // of this object.
  engine::SendWebRequest(
      *this, request,
      [&events, postData = JsonNode::Parse(data.ToJson())](const engine::WebResponse& response) {
        OnResponse(response, postData, events);
      });
}

void NyIServer::OnResponse(const engine::WebResponse& response, const JsonNode& postData,
                           const ResponseEvent& events) {
  if (!response.Succeeded()) return events({}, response.error, postData);
  // Checked before the parse, which would turn an empty success into an error.
  if (response.body.empty()) return events({}, std::nullopt, postData);

  const JsonNode result = JsonHelper::ToObject(response.body);
  if (!result) return events({}, "JsonException", postData);
  // Only a textual "err" marks a failure here: {"err":0} still goes out as a result.
  if (result["err"].IsString()) return events({}, result["err"].AsString(), postData);
  events(result, std::nullopt, postData);
}
