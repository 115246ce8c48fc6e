/*
 * Opens the system share sheet with a store link, and prepares feedback mails. Share2Messenger
 * listens to ZVOlmoShare for the result, which OnOSShareDidFinished passes on as
 * eventMessengerShare, so a caller subscribes to that event before it starts a share.
 * Feedback2Mail reports no result.
 */
#include "platform/share/ny_share.h"

#include <cctype>

#include "engine/app.h"
#include "engine/bridge/system.h"
#include "features/backup/task_backup.h"
#include "framework/loc.h"
#include "platform/bridge/kv_jni.h"
#include "platform/platform_settings.h"
#include "platform/sdk/zv_olmo_share.h"

namespace {

// Mail programs do not read "+" as a blank, so blanks are escaped like everything else.
std::string EscapeForUrl(std::string_view text) {
  constexpr std::string_view kUnreservedMarks = "-._~";
  std::string escaped;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    // A space becomes %20, and an e with an acute accent, two bytes in UTF-8, becomes %C3%A9. The
    // range test keeps bytes from 0x80 up away from isalnum, whose answer for them depends on the
    // locale.
    const bool plain = (byte < 0x80 && std::isalnum(byte)) ||
                       kUnreservedMarks.find(character) != std::string_view::npos;
    escaped += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

void NyShare::Share2Messenger(const engine::Rect& sourceRect) {
  const std::string link = fmt::format("https://{}/home/detail?app_id={}",
                                       PlatformSettings::kStoreHost, PlatformSettings::kStoreAppId);
  ZVOlmoShare::eventShareResult.Add(&NyShare::OnOSShareDidFinished);
  ZVOlmoShare::ShareViaOS(Loc::Get("ShareMessageContent"), link, "", sourceRect);
}

void NyShare::OnOSShareDidFinished(bool succeed) {
  ZVOlmoShare::eventShareResult.Remove(&NyShare::OnOSShareDidFinished);
  eventMessengerShare(succeed);
}

void NyShare::Feedback2Mail() {
  const std::string subject =
      Loc::Format("Email Title", KVJni::GetBundleDisplayName(), KVJni::GetAppVersion());
  const auto& device = engine::App::Device();
  const TaskBackup* backup = TaskBackup::S();
  // Without a TaskBackup the id stays blank and the mail is still prepared.
  const std::string cloudDeviceId = backup ? backup->cachedDeviceId() : std::string();
  const std::string body =
      fmt::format("{}\n\n{}\n {} {} \n{}", Loc::Get("Email Body"), cloudDeviceId, device.model,
                  device.operatingSystem, PlatformSettings::kProductId);
  engine::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", PlatformSettings::kFeedbackAddress,
                              EscapeForUrl(subject), EscapeForUrl(body)));
}

engine::Rect NyUI::ToScreenRect(const engine::Object& object) {
  // The top edge is the bottom plus the height: a bottom at 100 and a height of 180 give an origin
  // y of 280.
  const auto [bottomLeft, size] = object.ScreenRect();
  return {{bottomLeft.x, bottomLeft.y + size.y}, size};
}
