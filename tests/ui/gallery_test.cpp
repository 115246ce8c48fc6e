// Opens every screen element that the game defines register, one after another, on the real
// templates, sounds and pictures. An element fails when opening it logs an error (a missing
// picture among them), throws, shows a text that is cut or lacks glyphs, or uses a term that
// English lacks, or when a control that a player must press is covered where a finger lands on it
// or shows one picture twice; as a player meets it, also when a picture hides letters drawn
// before it, a text shows in English where the language has its own, a text is squeezed far
// below its own size, or a line breaks inside a Korean word.
// The player has won once, so the banner shows over the table and
// every dialog opened on it, as it does for most players. Each is shown in English on a tall, two
// taller and a broad screen, and in every other language on the tall one; with SPIDER_SHOTS
// naming a folder, each one is also photographed there, in a folder per screen and language.
// SPIDER_GALLERY_SCREENS (such as "9x16,3x4") picks the screens to show, and
// SPIDER_GALLERY_LANGUAGES (such as "de,ru,ja") the languages, which are then shown on every chosen
// screen.
//
// A new template joins simply by being registered on the game defines.

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>

#include "cardgame/data/data_mgr.h"
#include "engine/scene/screen.h"
#include "engine/text/localization.h"
#include "features/backup/device_recover_dialogs.h"
#include "features/backup/fb_recover_dialogs.h"
#include "features/daily_goals/daily_goal_dialog.h"
#include "features/daily_goals/daily_goal_reward_dialog.h"
#include "features/daily_sign/daily_sign_dialog.h"
#include "features/daily_sign/task_daily_sign.h"
#include "features/lucky_spin/lucky_spin_dialog.h"
#include "features/rate/rate_dialog.h"
#include "features/retain_chest/retain_bonus_chest_dialog.h"
#include "features/star_chest/star_chest_dialog.h"
#include "features/star_chest/task_star_chest.h"
#include "features/star_chest/win_reward_dialog.h"
#include "features/update_bonus/update_bonus_dialog.h"
#include "framework/defines/game_defines.h"
#include "game/menus/home_dialog.h"
#include "game/menus/pause_panel.h"
#include "game/win/best_score_dialog.h"
#include "game/win/level_up_dialog.h"
#include "game/win/result_dialog.h"
#include "platform/records/ad_info.h"
#include "platform/sdk/zv_cb.h"
#include "platform/share/more_game_cell.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/settings/setting_dialog.h"
#include "store/cardface/card_face_reveal.h"
#include "store/cardface/card_face_table_view.h"
#include "store/themes/theme.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/loading_indicator.h"
#include "ui/dialogs/text_dialog.h"
#include "ui/effects/notification_bg_effect.h"
#include "ui/effects/notification_effect.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/gallery_samples.h"
#include "ui/kit/kit.h"
#include "ui/reach_checks.h"
#include "ui/text_checks.h"
#include "ui/ui_mgr.h"

namespace {

using gallery::FillOf;
using gallery::kSettleSeconds;
using gallery::kWinsBeforeBanner;
using gallery::Samples;
using gallery::SettleSecondsOf;

constexpr double kEffectSeconds = 0.45;  // Mid-flight.
constexpr double kDealSeconds = 4;       // The opening deal has landed by then.
constexpr float kLeastButtonHeight = 96;

struct GalleryScreen {
  const char* name;  // Of its aspect, such as "9x16".
  engine::Vec2 size;
};

const GalleryScreen kGalleryScreens[] = {
    {"9x16", {1080, 1920}},
    {"9x19", {1080, 2340}},  // 9 by 19.5.
    {"9x21", {1080, 2520}},
    {"3x4", {1200, 1600}},
};

// The codes of the offered languages; a test below keeps this list whole.
const char* const kGalleryLanguages[] = {"en", "es", "fr", "pt", "de", "ru",    "sv",    "it", "nb",
                                         "fi", "nl", "vi", "ko", "ja", "zh-CN", "zh-TW", "tr"};

struct GalleryCase {
  GalleryScreen screen;
  const char* language;  // Its code.
};

void PrintTo(const GalleryCase& shown, std::ostream* out) {
  *out << shown.screen.name << " in " << shown.language;
}

bool IsListed(const char* variable, std::string_view name) {
  for (const auto part : std::views::split(std::string_view(std::getenv(variable)), ',')) {
    if (std::string_view(part.begin(), part.end()) == name) return true;
  }
  return false;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// A text's length depends on the language far more than on the screen's shape, so by default
// every language is shown on the tall screen and English on all of them.
bool IsCaseChosen(const GalleryCase& shown) {
  if (IsSet("SPIDER_GALLERY_SCREENS") && !IsListed("SPIDER_GALLERY_SCREENS", shown.screen.name)) {
    return false;
  }
  if (IsSet("SPIDER_GALLERY_LANGUAGES"))
    return IsListed("SPIDER_GALLERY_LANGUAGES", shown.language);
  return shown.language == std::string_view("en") || shown.screen.name == kGalleryScreens[0].name;
}

std::vector<GalleryCase> ChosenGalleryCases() {
  std::vector<GalleryCase> cases;
  for (const GalleryScreen& screen : kGalleryScreens) {
    for (const char* language : kGalleryLanguages) {
      if (IsCaseChosen({screen, language})) cases.push_back({screen, language});
    }
  }
  return cases;
}

class GalleryTest : public GameTest, public testing::WithParamInterface<GalleryCase> {
 protected:
  // Over the real game, so that every element finds the scene, table and page it expects.
  GalleryTest() {
    m_options.engine.screenSize = GetParam().screen.size;
    m_options.window = GetParam().screen.size / 2;  // Half size keeps the photographs quick.
    // A first start follows the desktop's language.
    m_options.engine.locale = GetParam().language;
    PresetPref("Player_totalWinCount", kWinsBeforeBanner);
    Launch();
    WaitUntilOpen("GamePage");
    Wait(kDealSeconds);
  }

  GameDefines& Defines() { return *GameDefines::S(); }

  // Fails on what the whole screen shows wrongly now.
  void CheckTexts(const std::string& name) {
    for (const Ref<Text>& text : Scene::Root().GetAllInChildren<Text>()) {
      if (!text->IsRunning() || !text->object().IsActiveInHierarchy()) continue;
      EXPECT_FALSE(text->IsCut()) << name << " cuts \"" << text->GetText() << "\" in "
                                  << text->object().Name();
      EXPECT_FALSE(text->HasMissingGlyphs())
          << name << " lacks glyphs for \"" << text->GetText() << '"';
    }
  }

  // A press needs room for a thumb.
  void CheckButtons(const std::string& name) {
    for (const Ref<Button>& button : Scene::Root().GetAllInChildren<Button>()) {
      if (!button->IsRunning() || !button->object().IsActiveInHierarchy()) continue;
      EXPECT_GE(button->object().Size().y, kLeastButtonHeight)
          << name << " has a low button " << button->object().Name();
    }
  }

  // A dialog's frame shows whole, also on a broad screen.
  void CheckFrames(const std::string& name) {
    constexpr float kRounding = 1;  // Pixels.
    const Vec2 screen = engine::Screen::Size();
    for (const Ref<Image>& image : Scene::Root().GetAllInChildren<Image>()) {
      const Object& frame = image->object();
      if (frame.Name() != "panel" || !frame.IsActiveInHierarchy()) continue;
      const engine::Rect rect = frame.ScreenRect();
      EXPECT_TRUE(rect.min.x > -kRounding && rect.min.y > -kRounding &&
                  rect.Max().x < screen.x + kRounding && rect.Max().y < screen.y + kRounding)
          << name << " leaves the screen: frame at " << rect.min.x << ',' << rect.min.y << " of "
          << rect.size.x << 'x' << rect.size.y;
    }
  }

  // What a finger meets on the element's own controls; those of the screens beneath it are
  // covered on purpose.
  void CheckReach(const std::string& name) {
    const Ref<Object> root = driver().Find(name);
    if (!root) return;
    for (const std::string& finding : reach::CoveredControls(*root)) {
      ADD_FAILURE() << name << ": " << finding;
    }
    for (const std::string& finding : reach::DoublePictures(*root)) {
      ADD_FAILURE() << name << ": " << finding;
    }
  }

  // Letters that a picture drawn after them hides, English left where a translation exists,
  // Korean words split between lines, and texts squeezed to fit.
  void CheckTextsAsRead(const std::string& name) {
    for (const std::string& finding : text_checks::Findings(driver().Find(name).Get())) {
      ADD_FAILURE() << name << ": " << finding;
    }
  }

  // Runs the opened element for a while and reports what is wrong with it. Only `asMet` is it
  // as a player meets it, filled by the game, so that its controls are judged. `shotName` tells
  // apart the photographs of one element filled in several ways.
  void Inspect(const std::string& name, double seconds, bool asMet = true,
               const std::string& shotName = {}) {
    Wait(seconds);
    Shot(fmt::format("{}/{}/{}", GetParam().screen.name, GetParam().language,
                     shotName.empty() ? name : shotName));
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << name << " logged: " << error;
    CheckTexts(name);
    CheckButtons(name);
    CheckFrames(name);
    if (asMet) CheckReach(name);
    if (asMet) CheckTextsAsRead(name);
  }

  template <class Group, class Open, class Close>
  void OpenEach(const std::vector<Group>& groups, Open open, Close close,
                const std::function<bool(const std::string&)>& opensAs) {
    for (const Group& group : groups) {
      const std::string name(NameOf(group.name));
      SCOPED_TRACE(name);
      open(group.name);
      RunFrames(1);
      EXPECT_TRUE(opensAs(name)) << name << " did not open under its own name";
      const auto [first, last] = Samples().equal_range(name);
      Inspect(name, SettleSecondsOf(name), first == last);
      close(group.name);
      RunFrames(2);
      int filled = 0;
      for (auto sample = first; sample != last; ++sample, ++filled) {
        sample->second();
        Inspect(name, SettleSecondsOf(name), true,
                filled ? fmt::format("{}-{}", name, filled + 1) : name);
        close(group.name);
        RunFrames(2);
      }
    }
  }
};

TEST_P(GalleryTest, EveryRegisteredTemplateOpensCleanly) {
  ASSERT_EQ(engine::Localization::CurrentLanguage().code, std::string(GetParam().language));
  ASSERT_TRUE(Exists("SampleBanner")) << "the table shows no banner";
  UIMgr& ui = UIMgr::S();
  const auto isOpen = [this](const std::string& name) { return IsOpen(name); };
  // The game page is the only page, and it is open already.
  for (const UIPageNameGroup& group : Defines().m_allUIPages) {
    const std::string name(NameOf(group.name));
    EXPECT_TRUE(IsOpen(name)) << name;
    Inspect(name, 0);
  }
  OpenEach(
      Defines().m_allUIDialogs, [&](UIDialogName name) { ui.OpenUIDialog(name, FillOf(name)); },
      [&](UIDialogName name) { ui.CloseUIDialog(name); }, isOpen);
  OpenEach(
      Defines().m_allUINotifications, [&](UINotificationName name) { ui.OpenUINotification(name); },
      [&](UINotificationName name) { ui.CloseUINotification(name); }, isOpen);
  OpenEach(
      Defines().m_allUIGlobalControls,
      [&](UIGlobalControlName name) { ui.OpenGlobalControl(name); },
      [&](UIGlobalControlName name) {
        // The pause panel stops the clock while it shows, and starts it again on closing.
        if (name == UIGlobalControlName::PausePanel) return PausePanel::ForceClose();
        if (name == UIGlobalControlName::ADBreak) return UIMgr::S().ShowADBreak(false, 0, {});
        ui.CloseGlobalControl(name);
        // The choice of a copy stops the clock until one is confirmed.
        if (name == UIGlobalControlName::DeviceRecoverSelectDialog) Time::SetScale(1);
      },
      isOpen);

  // A component is built by whoever uses it, under whatever name suits there.
  Ref<Object> component;
  OpenEach(
      Defines().m_allUIComponents,
      [&](UIComponentName name) {
        component = Instantiate(ui.GetUIComponentTemplate(name), *ui.uiCanvas);
        // A cell shows one of the other games.
        if (name == UIComponentName::MoreGameCell) {
          component->Get<MoreGameCell>()->InitData(ZVCB::GetMoreGames().front(), true);
        }
      },
      [&](UIComponentName) { component->Destroy(); },
      [&](const std::string&) { return bool(component); });

  // An effect ends by itself; one that has been given something to carry is shown mid-flight.
  for (const UIEffectNameGroup& group : Defines().m_allUIEffects) {
    const std::string name(NameOf(group.name));
    SCOPED_TRACE(name);
    // Opened bare, an effect has nothing to carry and may wait for ever.
    const Ref<Object> bare = ui.OpenEffect(group.name);
    Inspect(name, kEffectSeconds);
    if (bare) bare->Destroy();
    Wait(3);
    const auto [first, last] = Samples().equal_range(name);
    for (auto sample = first; sample != last; ++sample) {
      sample->second();
      Inspect(name, kEffectSeconds);
      Wait(3);
    }
  }
}

// Every widget of the kit on one dialog, to be looked at together.
TEST_P(GalleryTest, TheKitDrawsEveryWidget) {
  using namespace kit;
  const DialogParts sheet = Dialog(*UIMgr::S().uiCanvas, {.title = "Settings", .height = 1560});
  Object& column = Column(sheet.body, "column", {.size = {824, 1300}, .spacing = space::Tight});

  Object& buttons = Row(column, "buttons", {.size = {824, space::ButtonHeight}});
  kit::Button(buttons, "primary", {.size = {260, space::ButtonHeight}, .label = "OK"});
  kit::Button(buttons, "secondary",
              {.size = {260, space::ButtonHeight}, .label = "Cancel", .style = Secondary});
  IconButton(buttons, "icon", {.icon = "settings"});
  IconButton(buttons, "golden", {.icon = "gift", .style = Golden});

  Object& offers = Row(column, "offers", {.size = {824, space::ButtonHeight}});
  kit::Button(offers, "video",
              {.size = {360, space::ButtonHeight}, .label = "Claim", .video = true});
  // As the wand's coin button.
  kit::Button(offers, "price",
              {.size = {452, space::ButtonHeight}, .label = "Use", .style = Golden, .price = 500});

  Object& row = ListRow(column, "row", {.icon = "sound", .label = "Sound"});
  Switch(row, "switch").SetOnSilently(true);
  RowButton(column, "rowButton", {.icon = "globe", .label = "Close"});
  Segments(column, "segments",
           {.choices = {{.text = "1"}, {.text = "2"}, {.text = "3"}, {.text = "4"}}})[1]
      ->SetOnSilently(true);
  Tabs(column, "tabs",
       {.size = {824, 140},
        .choices = {{.label = "OK", .icon = "cards"},
                    {.label = "Yes", .icon = "star"},
                    {.label = "No", .icon = "bag"}}})[0]
      ->SetOnSilently(true);

  engine::Slider& bar = ProgressBar(column, "progress", {.size = {824, 46}});
  bar.SetValue(0.6f);
  CaptionOf(bar).SetText("3 / 5");
  TextField(column, "field", {.size = {824, space::ButtonHeight}, .placeholder = "Cancel"});

  Object& pictures = Row(column, "pictures", {.size = {824, 120}});
  for (const char* picture : {"coin", "star", "gift", "trophy", "chest_closed", "heart"}) {
    Picture(pictures, picture, {.size = {104, 104}});
  }
  Badge(*pictures.Find("gift"), "badge", "New");
  Object& icons = Row(column, "icons", {.size = {824, 72}, .spacing = space::Tight});
  for (const char* icon :
       {"home", "undo", "hint", "pause", "play", "share", "trophy", "user", "calendar", "cart"}) {
    Icon(icons, icon, {.size = {64, 64}, .color = color::Frame});
  }
  Label(column, "label", {.size = {824, 60}, .text = "#coin# 1 275   #star# 7   #video# 3"});

  Wait(kSettleSeconds);
  Shot(fmt::format("{}/{}/Kit", GetParam().screen.name, GetParam().language));
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The kit logged: " << error;
  CheckTexts("The kit");
  for (const std::string& finding : text_checks::SqueezedTexts(sheet.root)) {
    ADD_FAILURE() << "The kit: " << finding;
  }
}

// A part of a dialog that shows this little or less is out of sight.
constexpr float kOutOfSight = 0.05f;

// The texts and buttons of an element that a player still makes out.
std::vector<std::string> InSight(const Object& root) {
  std::vector<std::string> seen;
  const auto shown = [](const Object& object) {
    float opacity = 1;
    for (const Object* at = &object; at; at = at->Parent()) opacity *= at->Opacity();
    return opacity;
  };
  for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
    if (text->object().IsActiveInHierarchy() && shown(text->object()) > kOutOfSight) {
      seen.push_back('"' + text->GetText() + '"');
    }
  }
  for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
    if (button->object().IsActiveInHierarchy() && shown(button->object()) > kOutOfSight) {
      seen.push_back(button->object().Name());
    }
  }
  return seen;
}

// Dialogs that players open over others. The one on top is judged as alone, since the one beneath
// has stepped back out of sight; and once the top one closes, the one beneath is whole again.
TEST_P(GalleryTest, ADialogOpenedOverAnotherShowsAlone) {
  struct Stack {
    UIDialogName beneath, top;
    std::function<void()> open;  // Both, the one beneath first.
    double seconds;
  };
  const Stack stacks[] = {
      {UIDialogName::WinRewardDialog, UIDialogName::StarChest,
       [] {
         // This won challenge fills the chest, which then opens over the win's star.
         TaskStarChest& chest = *TaskStarChest::S();
         chest.SetRealStars(chest.targetStars());
         chest.bChallenge = true;
         WinRewardDialog::Show({});
       },
       SettleSecondsOf("StarChest")},
      {UIDialogName::DailyGoalDialog, UIDialogName::DailyGoalRewardDialog,
       [] {
         DailyGoalDialog::Show(false, 0, {});
         DailyGoalRewardDialog::Show(2, {});
       },
       kSettleSeconds},
      {UIDialogName::SettingDialog, UIDialogName::FBRecoverSelectDialog,
       [] {
         SettingDialog::Show(SettingDialog::SettingType::HOME);
         FBRecoverSelectDialog::Show();
       },
       kSettleSeconds},
  };
  UIMgr& ui = UIMgr::S();
  for (const Stack& stack : stacks) {
    const std::string beneath(NameOf(stack.beneath)), top(NameOf(stack.top));
    SCOPED_TRACE(top + " over " + beneath);
    stack.open();
    WaitUntilOpen(top);
    Inspect(top, stack.seconds, true, fmt::format("{}-over-{}", top, beneath));
    EXPECT_THAT(InSight(ObjectAt(beneath)), testing::IsEmpty());

    ui.CloseUIDialog(stack.top);
    RunFrames(1);
    EXPECT_FALSE(InSight(ObjectAt(beneath)).empty()) << beneath << " stays out of sight";
    CheckReach(beneath);
    ui.CloseUIDialog(stack.beneath);
    RunFrames(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest, testing::ValuesIn(ChosenGalleryCases()),
                         [](const auto& info) {
                           std::string name =
                               fmt::format("{}_{}", info.param.screen.name, info.param.language);
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

using GalleryLanguages = EngineTest;

// The environment may choose no case at all.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GalleryTest);

TEST_F(GalleryLanguages, AreEveryOfferedLanguage) {
  std::vector<std::string> offered;
  for (const engine::Language& language : engine::Localization::Languages()) {
    offered.push_back(language.code);
  }
  EXPECT_THAT(offered, testing::ElementsAreArray(kGalleryLanguages));
}

}  // namespace
