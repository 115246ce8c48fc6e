/*
 * Shows sheets in place of the apps that a phone would open for links, mail, sharing, ratings and
 * the privacy policy. OpenUrl sends mail links to ShowMail and shows other links as text. Only
 * Share reports back to the game, since the other sheets just have a close button.
 */
#include <charconv>

#include "engine/bridge/system.h"
#include "engine/core/strings.h"
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    // An escape needs two characters after the '%', so one at the very end stays as it is. In
    // "a%20b" the digits 20 become a space and i moves past them, so that the next character read
    // is 'b'.
    if (byte == '%' && i + 2 < text.size()) {
      const char* digits = &text[i + 1];
      if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) i += 2;
    }
    plain += static_cast<char>(byte);
  }
  return plain;
}

// The url must begin with the mail scheme, which OpenUrl has checked. For
// "mailto:help?subject=Hi%20you&body=Bye" the heading is "help" and the text has the lines "Hi
// you" and "Bye".
void ShowMail(Str url) {
  const auto parts = engine::Split(url.substr(kMailScheme.size()), '?');
  std::vector<std::string> fields;
  for (Str field : engine::Split(parts.size() > 1 ? parts[1] : "", '&')) {
    // Unescaping comes after the splitting, so an escaped '&' inside a value does not cut it in
    // two. Without a '=' find gives npos, which plus 1 wraps to 0, and the whole field is kept.
    fields.push_back(Unescape(field.substr(field.find('=') + 1)));
  }
  ShowSheet({.title = Say("SandboxMail"),
             .picture = "kit/chat",
             .heading = parts[0],
             .text = engine::Join(fields, "\n"),
             .cancel = CloseButton()});
}

void OpenUrl(Str url) {
  if (url.starts_with(kMailScheme)) return ShowMail(url);
  ShowSheet({.title = Say("SandboxLink"),
             .picture = "kit/globe",
             .heading = Say("SandboxLinkHeading"),
             .text = url,
             .cancel = CloseButton()});
}

// The image path is not used. The answer goes back as the text "true" or "false".
void Share(Str text, Str url, Str /*imagePath*/) {
  ShowSheet({.title = Say("SandboxShare"),
             .picture = "kit/chat",
             .heading = Say("SandboxShareHeading"),
             .text = text + "\n" + url,
             .confirm = {"buttonShare", Say("SandboxShare")},
             .pausesApp = true},
            [](bool shared) { Reply("onOlmoShareResult", shared ? "true" : "false"); });
}

void ShowRatingPage() {
  ShowSheet({.title = Say("SandboxStorePage"),
             .picture = "kit/star",
             .heading = Say("SandboxRatingHeading"),
             .text = Say("SandboxRatingText"),
             .cancel = CloseButton()});
}

void ShowPrivacyPolicy() {
  ShowSheet({.title = Say("SandboxPrivacyTitle"),
             .picture = "kit/lock",
             .heading = Say("SandboxPrivacyHeading"),
             .text = Say("SandboxPrivacyText"),
             .cancel = CloseButton()});
}

}  // namespace

void AddSharing(ClassTable& classes) {
  classes[std::string(engine::kSystemClass.name)].On("openUrl", OpenUrl);
  classes["com.cocos2d.zorvi.template.OlmoShare"].On("shareViaOS", Share);
  classes[kMainClass].On("gotoRateApp", ShowRatingPage);
  classes[kMainClass].On("showPrivacyPolicy", ShowPrivacyPolicy);
}

}  // namespace sandbox
