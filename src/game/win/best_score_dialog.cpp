#include "game/win/best_score_dialog.h"

#include "engine/ui/input.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "game/win/win_banner.h"
#include "platform/records/ta_data.h"
#include "profile/player.h"
#include "ui/ui_mgr.h"

namespace {

using Korva::EventSystem;

constexpr float kFadeInSeconds = 0.6f;
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void BestScoreDialog::Show(Action showWinCallback) {
  OpenDialog<BestScoreDialog>(UIDialogName::BestScoreDialog, [&](BestScoreDialog& dialog) {
    dialog.m_pShowWinCallback = std::move(showWinCallback);
  });
}

// The text sits on a ribbon, which scales with it.
Object& BestScoreDialog::Banner() const {
  Object& text = m_textSpecialWin->object();
  return text.Parent() ? *text.Parent() : text;
}

void BestScoreDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::win_animation));
  EventSystem::S().Register(UICommonMessage::TopBarHide, this, &BestScoreDialog::OnTopBarHide);
  m_goExpScaleArea->SetScale(0);
  Banner().SetScale(0);
  ShowBanner();
  Appear();
}

// The records are those of the deal just won, which need not be of the chosen suit count: a
// daily challenge is always one suit.
void BestScoreDialog::ShowBanner() {
  const GameDefines& defines = *GameDefines::S();
  Player& player = DataMgr::S().player();
  Record& record = DataMgr::S().record();
  const int suit = record.lastRound();
  const WinBanner banner = ChooseWinBanner({.winsToday = player.dailyWinCount(),
                                            .level = player.level(),
                                            .maxLevel = defines.kMaxLevel,
                                            .winExp = defines.kWinExp,
                                            .allTime = record.GetTotalRecord(true, suit),
                                            .today = record.GetTotalRecord(false, suit)});
  m_textSpecialWin->SetText(banner.bonusExp > 0 ? Loc::Format(banner.key, banner.winsToday)
                                                : Loc::Get(banner.key));
  m_nExp = defines.kWinExp + banner.bonusExp;
  player.SetTotalExp(player.totalExp() + banner.bonusExp);
  m_textExp->SetText("+" + std::to_string(m_nExp));
}

void BestScoreDialog::Appear() {
  SFXMgr::S().Effect(EffectSound::FillRCB);
  m_imageBg->object().SetOpacity(0);
  m_seq =
      Sequence(*this)
          .Append(tween::Fade(m_imageBg->object(), 1, kFadeInSeconds))
          .Append(tween::Scale(*m_goExpScaleArea, 1, kPopSeconds).SetEase(Ease::OutBack))
          .Join(tween::Scale(Banner(), 1, kPopSeconds).SetEase(Ease::OutBack))
          .AppendInterval(kHoldSeconds)
          .AppendCallback([this] {
            EventSystem::S().Send(UICommonMessage::RefreshExp, m_nExp, m_trPos->WorldPosition());
          });
}

// A first win cannot be skipped: the player is still learning what the bar means.
void BestScoreDialog::Update() {
  if (!m_bSkip || Time::Scale() == 0) return;
  if (DataMgr::S().player().totalWinCount() <= 1 || !engine::Input::TouchJustBegan()) return;
  m_bSkip = false;
  m_seq.Kill();
  EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
  EventSystem::S().Send(UICommonMessage::RefreshExp);
}

void BestScoreDialog::OnTopBarHide() {
  m_bSkip = false;
  // An animation cut short ends before the flight: the bar still shows where the win took it.
  if (m_seq.IsActive()) {
    m_seq.Kill();
    EventSystem::S().Send(UICommonMessage::RefreshExp);
  }
  Sequence(*this)
      .Append(tween::Scale(*m_goExpScaleArea, 0, kPopSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(Banner(), 0, kPopSeconds).SetEase(Ease::InBack))
      .Append(tween::Fade(m_imageBg->object(), 0, kFadeOutSeconds))
      .AppendCallback([this] {
        Action callback = std::move(m_pShowWinCallback);
        UIMgr::S().CloseUIDialog(UIDialogName::BestScoreDialog);
        if (callback) callback();
      });
}

void BestScoreDialog::OnDestroy() {
  if (m_bApplicationQuit) return;
  EventSystem::S().UnRegister(UICommonMessage::TopBarHide, this, &BestScoreDialog::OnTopBarHide);
}
