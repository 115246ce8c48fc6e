/*
 * Runs the developer menu and the button that opens it. Start reads the test switches through
 * InitButton and hooks the actions, most of which take their value from the one shared text field.
 * Input that does not parse as a whole number changes no stored value; some actions answer it with
 * an alert, others ignore it.
 */
#include "game/dev/test_dialog.h"

#include <charconv>
#include <limits>

#include "engine/app.h"
#include "framework/defines/game_defines.h"
#include "framework/prefs/player_prefs_mgr.h"
#include "framework/sound/sfx_mgr.h"
#include "platform/analytics/sdk_adjust.h"
#include "platform/bridge/kv_jni.h"
#include "platform/sdk/zv_iap.h"
#include "platform/sdk/zv_sta.h"
#include "profile/player.h"
#include "store/themes/theme.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/ui_mgr.h"

namespace {

constexpr char kFps[] = "fps";
constexpr char kTestExpKey[] = "TestExp";

}  // namespace

void TestDialog::Show() { ShowDialog(UIDialogName::TestDialog); }

int TestDialog::AddCoinsSaturated(int coins, int added) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Comparing with the room left avoids the overflow that adding first would cause. From
  // 2147483000 there is room for 647, so adding 1000 gives the largest int. This needs a balance
  // of 0 or more.
  return added > kMost - coins ? kMost : coins + added;
}

std::optional<int> TestDialog::ParseInteger(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "-5" passes, while "12a", " 5", "+5" and a number too large
  // for an int give nothing.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

void TestDialog::InitButton(const std::string& name, Button& button, Action onClick, bool isClose) {
  // The switch is read once, here. When it is off the button is hidden and gets no handler, so a
  // later change needs a new call.
  const bool on = KVJni::IsTestOn(name);
  button.object().SetActive(on);
  if (!on) return;
  button.onClick.Add(this, [this, onClick = std::move(onClick), isClose] {
    // The action goes before the close because it may still read the text field of this dialog.
    onClick();
    if (isClose) UIMgr::S().CloseUIDialog(UIDialogName::TestDialog);
  });
}

void TestDialog::Start() {
  m_buttonClose->onClick.Add(this, &TestDialog::onClickClose);
  InitButton(
      "TestCoins", *m_buttonAddCoin, [this] { OnClickAddCoin(); }, true);
  InitButton(
      "Theme", *m_buttonAddThemeItem, [] { DataMgr::S().theme().GeneratorNewBagItem(); }, true);
  InitButton(
      "TestLevel", *m_buttonChangeRank, [this] { onClickChangeRank(); }, true);
  InitButton(
      "Test", *m_buttonClearNoAd, [this] { onClickClearNoAD(); }, false);
  // These two are hooked directly, without asking for a test switch.
  m_buttonExpConfirm->onClick.Add(this, &TestDialog::onClickExpConfirm);
  m_buttonAddStars->onClick.Add(this, &TestDialog::onClickAddStars);
  m_textDeviceId->SetText("AdjustId: " + SDKAdjust::AdjustGetAdid());
}

std::string TestDialog::Input() const { return m_textExp->GetText(); }

void TestDialog::onClickClose() { DismissDialog(UIDialogName::TestDialog); }

void TestDialog::OnClickAddCoin() {
  const std::optional<int> coins = ParseInteger(Input());
  if (!coins || *coins <= 0) return;
  Player& player = DataMgr::S().player();
  // The balance takes the capped sum, while the UI call below gets the amount as it was typed.
  player.SetCoins(AddCoinsSaturated(player.coins(), *coins));
  UIMgr::S().AddCoins(*coins, {}, {}, true);
}

void TestDialog::onClickChangeRank() {
  const int maxLevel = GameDefines::S()->kMaxLevel;
  const std::optional<int> level = ParseInteger(Input());
  // Both ends named in the message are excluded: with a maximum of 100, the levels 2 to 99 pass.
  if (!level || *level < 2 || *level > maxLevel - 1) {
    CommonAlertDialog::Show("Error!", "Invalid input rank. The value must between 1 and " +
                                          std::to_string(maxLevel) + ".");
    return;
  }
  DataMgr::S().player().SetTestLevel(*level);
  Scene::LoadAsync("loading");
}

void TestDialog::onClickExpConfirm() {
  SFXMgr::S().Basic(BasicSound::Tap);
  const std::string input = Input();
  // One field serves two purposes. In "60fps" the mark is found at 2, and the two characters
  // before it give a rate of 60. Text holding the mark ends in this branch even when no number
  // precedes it, so it is not stored as a test value.
  const size_t fps = input.rfind(kFps);
  if (fps != std::string::npos) {
    if (const std::optional<int> rate = ParseInteger(input.substr(0, fps))) {
      engine::App::settings().targetFrameRate = *rate;
    }
    return;
  }
  const std::optional<int> exp = ParseInteger(input);
  // Unreadable input leaves the dialog open for another try; a stored value closes it.
  if (!exp) return;
  PlayerPrefsMgr::SetInt(kTestExpKey, *exp, false);
  UIMgr::S().CloseUIDialog(UIDialogName::TestDialog);
}

void TestDialog::onClickClearNoAD() {
  ZVIAP::TestClearNoAd();
  UIMgr::S().CloseUIDialog(UIDialogName::TestDialog);
}

// A valid count changes nothing: stars have no test action yet.
void TestDialog::onClickAddStars() {
  const std::optional<int> stars = ParseInteger(Input());
  if (!stars || *stars <= 0) {
    CommonAlertDialog::Show("Error!", "Invalid input stars. The value must more than 1.");
  }
}

void ButtonTest::Awake() { m_button->onClick.Add(&TestDialog::Show); }

// The switch is read at the start, not followed afterwards. While it is off, the label keeps the
// text it was built with.
void ButtonTest::Start() {
  const bool on = KVJni::IsTestOn("Test");
  object().SetActive(on);
  if (on) m_buttonText->SetText("Test\n" + ZVSta::GetABVersion());
}
