/*
 * Fills the player's analytics properties from the game's state and uploads them on a timer whose
 * steps grow longer. Login collects the starting values once, through FirstLogin, then sets the
 * country and the login time; these wait in their group until OnUpdateTime sends them. The
 * constructor reads the win count through DataMgr, so the player has to be available before a
 * TAData is built.
 */
#include "platform/records/ta_data.h"

#include <array>

#include "engine/core/strings.h"
#include "features/language/task_language_setting.h"
#include "features/star_chest/task_star_chest.h"
#include "platform/analytics/sdk_ta.h"
#include "platform/sdk/zv_facebook.h"
#include "platform/sdk/zv_sta.h"
#include "profile/game_info.h"
#include "profile/player.h"
#include "profile/settings.h"

namespace {

// Ticks between one upload and the next; the last step repeats.
constexpr std::array kTargetUpdateTime{1, 120, 180, 300};
constexpr char kChannel[] = "GooglePlay";

std::string CurrentLanguageName() {
  TaskLanguageSetting* task = TaskLanguageSetting::S();
  const auto current = task ? task->GetCurrentLanguageInfo() : std::nullopt;
  return current ? current->languageEnName : std::string();
}

int OpenedStarChests() {
  const TaskStarChest* task = TaskStarChest::S();
  return task ? task->openStarChestCount() : 0;
}

bool HasSocialLogin() {
  return ZVFacebook::IsLogin() && ZVFacebook::Token(ZVFacebook::GetToken()).isValid();
}

}  // namespace

void TAData::Common::Model::SetValue(int value) {
  // This goes to the SDK straight away, unlike the properties in m_users, which wait for an
  // upload.
  SdkTA::SetSuperProperties(JsonObject{{m_key, value}}.ToJson());
  m_value = value;
}

TAData::TAData() { m_Commons.stage.SetValue(DataMgr::S().player().totalWinCount()); }

void TAData::Login() {
  Player& player = DataMgr::S().player();
  if (isFirstLogin()) {
    FirstLogin();
  } else if (player.account_id().empty()) {
    player.LoadAccountId();
  }
  m_users.Set().country_code.SetValue(engine::ToUpper(ZVSta::GetCountryCode()));
  m_users.Set().last_login_time.SetValue(engine::Clock::LocalNow());
}

void TAData::FirstLogin() {
  // From here on isFirstLogin() is false, so code that needs the answer for this launch must ask
  // before Login runs.
  SetIsFirstLogin(false);
  Player& player = DataMgr::S().player();
  const Settings& settings = DataMgr::S().settings();
  player.LoadAccountId();

  User::SetGroup& set = m_users.Set();
  set.fb_login.SetValue(HasSocialLogin());
  set.current_level.SetValue(player.level());
  set.current_stage.SetValue(player.totalWinCount());
  set.total_plays.SetValue(player.totalPlayCount());
  set.language.SetValue(CurrentLanguageName());
  set.anime_speed.SetValue(settings.animationSpeed());
  set.auto_hint.SetValue(settings.autoHint());
  set.right_hand_mode.SetValue(settings.handMode());
  set.total_treasure.SetValue(OpenedStarChests());
  set.last_coin.SetValue(player.coins());

  User::SetOnceGroup& once = m_users.SetOnce();
  once.ab_version.SetValue(DataMgr::S().gameInfo().abVersion());
  once.first_game_start_time.SetValue(engine::Clock::LocalNow());
  once.channel.SetValue(kChannel);
  // The set-once values go out now, while those in the other group wait for the timer.
  once.Upload();
}

void TAData::OnUpdateTime() {
  // Starting from zero, uploads fall due on calls 1, 121, 301 and 601, then after every 300 more.
  // The step moves on even if nothing had changed and nothing was sent. OnNewDay resets the step
  // but not m_timer, so the next call is due at once.
  if (++m_timer < kTargetUpdateTime[m_targetUpdateIndex]) return;
  m_timer = 0;
  m_users.Upload();
  if (m_targetUpdateIndex + 1 < kTargetUpdateTime.size()) ++m_targetUpdateIndex;
}
