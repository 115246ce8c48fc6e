/*
 * Forwards login and event logging to the Android class and turns the login's reply text into a
 * Token for eventLogin. Login adds the reply handler, and the reply itself takes it off again.
 */
#include "platform/sdk/zv_facebook.h"

#include "platform/bridge/android_classes.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/px_olmo_messenger.h"

ZVFacebook::Token::Token(const std::string& json) { Parse(JsonNode::Parse(json)); }

bool ZVFacebook::Token::Parse(const JsonNode& data) {
  // A missing key leaves both fields as they were; present but empty values are stored and still
  // give false.
  if (!data["userID"] || !data["tokenString"]) return false;
  userId = data["userID"].AsString();
  token = data["tokenString"].AsString();
  return isValid();
}

bool ZVFacebook::ISFacebookSupported() {
  return ZVFacebook_Android.Call<bool>("ISFacebookSupported");
}
bool ZVFacebook::IsLogin() { return ZVFacebook_Android.Call<bool>("isLogin"); }
std::string ZVFacebook::GetToken() { return ZVFacebook_Android.Call<std::string>("getToken"); }

void ZVFacebook::Login(const std::string& permissions) {
  PXOlmoMessenger::eventPlatformLogin.Add(OnLoginEvent);
  KVJni::SetIsPausedByApp(true);
  ZVFacebook_Android.Call("login", permissions);
}

void ZVFacebook::LogEvent(const std::string& eventId, const std::string& paramsJson) {
  ZVFacebook_Android.Call("logEvent", eventId, paramsJson);
}

void ZVFacebook::OnLoginEvent(const std::string& json) {
  // Comes before the event, so that a listener that calls Login again keeps its new handler.
  PXOlmoMessenger::eventPlatformLogin.Remove(OnLoginEvent);
  eventLogin(Token(json));
}
