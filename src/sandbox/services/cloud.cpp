/*
 * Plays a social login and a cloud store on local files. LogIn hands the game a user id and token,
 * Authorize checks them when the game passes them back, and the account's pull and push work only
 * after that. Device saves need no account and are kept apart by device id. Cloud results go out
 * through Reply as JSON with an errcode, where 0 means success.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/core/files.h"
#include "sandbox/json_text.h"
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

// There is one sample account. Its token exists as a file while it is logged in.
constexpr char kUserId[] = "sample-player";
constexpr char kTokenFile[] = "login_token";
constexpr char kAccountSave[] = "cloud/account.json";

// These numbers are sent as the errcode, so Storage goes out as 2. Zero is taken by success.
enum class Failure { NotAuthorized = 1, Storage };

engine::PerRun<bool> s_isAuthorized;

void ReplyFailure(Str message, Failure failure) {
  const char* text = failure == Failure::Storage ? "storage failed" : "not authorized";
  Reply(message, JsonText({{"errcode", static_cast<int64_t>(failure)}, {"err", text}}));
}

// The key comes from outside, so it must not be able to name another folder.
std::string DeviceSave(Str deviceId) {
  // Letters and digits stay, and any other byte becomes '%' and two hex digits: "a/b" gives
  // cloud/device-a%2fb.json. As '%' itself turns into %25, two different ids cannot give the same
  // name. The byte is unsigned because isalnum does not accept negative values.
  std::string name;
  for (const unsigned char byte : deviceId) {
    name +=
        std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
  }
  return fmt::format("cloud/device-{}.json", name);
}

// A save that does not exist yet is a success with empty data, which tells the game to start
// afresh.
void Pull(Str message, Str save) {
  const auto data = engine::ReadFile(SdkPath(save));
  // A save that cannot be read must not pass for none, or the next push would replace it.
  if (!data && HasSdkFile(save)) return ReplyFailure(message, Failure::Storage);
  Reply(message, JsonText({{"errcode", 0}, {"data", data.value_or("")}}));
}

void Push(Str message, Str save, Str data) {
  if (!engine::WriteFile(SdkPath(save), data)) return ReplyFailure(message, Failure::Storage);
  Reply(message, JsonText({{"errcode", 0}}));
}

bool IsLoggedIn() { return HasSdkFile(kTokenFile); }

// LogIn takes no other step to create the token than the LastingId call here, so callers that only
// want to look must ask IsLoggedIn first.
std::string LoginText() {
  return JsonText({{"userID", kUserId}, {"tokenString", LastingId(kTokenFile)}});
}

void LogIn(Str /*permissions*/) {
  ShowSheet({.title = Say("SandboxLogIn"),
             .picture = "kit/cloud",
             .heading = Say("SandboxLoginHeading"),
             .text = Say("SandboxLoginText"),
             .confirm = {"buttonLogin", Say("SandboxLogIn")},
             .pausesApp = true},
            [](bool confirmed) { Reply("onFBLogin", confirmed ? LoginText() : ""); });
}

// Both the id and the token must match while the login lasts. The result replaces the earlier one,
// so a failed attempt also ends an authorization that was in force.
void Authorize(Str userId, Str token) {
  *s_isAuthorized = IsLoggedIn() && userId == kUserId && token == LastingId(kTokenFile);
  if (!*s_isAuthorized) return ReplyFailure("onCloudAuth", Failure::NotAuthorized);
  Reply("onCloudAuth", JsonText({{"errcode", 0}, {"userid", userId}, {"token", token}}));
}

}  // namespace

void AddCloud(ClassTable& classes) {
  MethodTable& social = classes["com.cocos2d.zorvi.template.OlmoFB"];
  social.Answer("ISFacebookSupported", true);
  social.On("isLogin", IsLoggedIn);
  // Without a login the answer is empty text rather than JSON.
  social.On("getToken", [] { return IsLoggedIn() ? LoginText() : ""; });
  social.On("login", LogIn);
  social.Log<Str, Str>("logEvent");

  MethodTable& cloud = classes["com.tarni.zorvigameshow.ZorviCloud"];
  cloud.Log<Str>("start");
  cloud.On("isAuthorized", [] { return *s_isAuthorized; });
  cloud.On("authFacebook", Authorize);
  cloud.On("pullData", [] {
    if (!*s_isAuthorized) return ReplyFailure("onCloudPullData", Failure::NotAuthorized);
    Pull("onCloudPullData", kAccountSave);
  });
  cloud.On("pushData", [](Str data, bool /*isManual*/) {
    if (!*s_isAuthorized) return ReplyFailure("onCloudPushData", Failure::NotAuthorized);
    Push("onCloudPushData", kAccountSave, data);
  });
  cloud.On("pullDeviceData", [](Str id) { Pull("onCloudPullDeviceData", DeviceSave(id)); });
  cloud.On("pushDeviceData",
           [](Str id, Str data) { Push("onCloudPushDeviceData", DeviceSave(id), data); });
}

}  // namespace sandbox
