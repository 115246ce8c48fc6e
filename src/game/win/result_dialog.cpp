/*
 * Runs the result screen of a won deal, from its opening to the handover to whoever asked for it.
 * Start fills the sections, then sizes the panel, then animates what is visible; these steps
 * depend on each other's active flags. m_videoButtonType holds the current offer, and
 * m_multipleVideoIsWatched ensures a multiple is paid once. Done and Home both look at the offer
 * again and may pass the flow to a chest dialog. Otherwise Finish closes the screen, with Done
 * first flying the coins that the player has not yet seen added.
 */
#include "game/win/result_dialog.h"

#include "ads/ad_mgr.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/loc.h"
#include "framework/sound/sfx_mgr.h"
#include "framework/utils.h"
#include "game/win/result_reward_dialog.h"
#include "game/win/win_offers.h"
#include "platform/records/ad_info.h"
#include "platform/records/s3_config.h"
#include "platform/records/ta_data.h"
#include "platform/sdk/zv_cb.h"
#include "platform/share/messenger_invite_dialog.h"
#include "platform/share/more_game_cell.h"
#include "profile/player.h"
#include "profile/record.h"
#include "profile/statistics/statistics_dialog.h"
#include "ui/ui_mgr.h"

namespace {

using Korva::EventSystem;
using Type = ResultDialog::VideoButtonType;

constexpr float kPopSeconds = 0.3f;
constexpr float kFirstPopDelay = 1.2f;
constexpr float kPopStagger = 0.05f;
// The last pop starts 0.05 x (n - 1) after the first and takes 0.3, so this plus 0.05 x n falls
// just after it. With 4 elements the last pop ends at 1.65 seconds and the screen is ready at
// 1.71.
constexpr float kReadyAfter = 1.51f;
constexpr float kCountDelay = 0.2f;
constexpr float kCountSeconds = 0.5f;
constexpr float kCellScale = 0.55f;
constexpr float kGuidedMultipleX = 30;

const GameDefines& Defines() { return *GameDefines::S(); }
Player& ThePlayer() { return DataMgr::S().player(); }

void ShowReward(Text& text, int coins) { text.SetText("+" + std::to_string(coins)); }

// The coins of a paid multiple: the win's own coins are in the balance already.
void CreditMultiple(int multiple) {
  // If a win pays 100, a multiple of 5 adds 400 here, making 500 in all.
  const int coins = Defines().kWinCoins * (multiple - 1);
  Player& player = ThePlayer();
  player.SetCoins(player.coins() + coins);
  // The same amount is noted as undisplayed, so that the flight on Done includes it.
  player.SetUndisplayedCoins(player.undisplayedCoins() + coins);
}

}  // namespace

void ResultDialog::Show(CloseCallback closeCallback) {
  ShowDialog<ResultDialog>(UIDialogName::ResultDialog, [&](ResultDialog& dialog) {
    dialog.m_closeCallback = std::move(closeCallback);
  });
}

int ResultDialog::MultipleOf(VideoButtonType type) {
  switch (type) {
    case Type::High:
      return 7;
    case Type::Normal:
    // The guided offer pays as much as the normal video.
    case Type::GuideVideo:
      return 5;
    case Type::None:
      break;
  }
  return 0;
}

void ResultDialog::Start() {
  TAData::Event::Send(TAData::Event::panel(TAPanelId::result));
  WatchDialogs();
  AdInfo& adInfo = DataMgr::S().adInfo();
  // Advanced before the player can leave, so this showing already counts when HandsOverToChest
  // compares the counter with its interval.
  adInfo.SetCountTimesOfResultBox(Utils::NextCount(adInfo.countTimesOfResultBox()));
  ADMgr::S().ShowInterstitialAD(AdId::WinInterstitial, ADMgr::kLoadingDuration);
  ShowRecord();
  ShowBrain();
  m_goDefeatGroup->SetActive(false);
  ShowMoreGames();
  // After ShowBrain, because the share button depends on whether the brain group is visible.
  ShowButtons();
  // After the sections above have settled which groups are hidden, and before the pop animation.
  FitPanel();
  PlayAppear();
  After(0.5f, [] { SFXMgr::S().Effect(EffectSound::GameResult); });
}

void ResultDialog::OnDestroy() {
  // Either id may have been registered, depending on the offer, so both are removed; a listener
  // left behind would still point at this dialog.
  ADMgr::S().RemoveRewardVideoListener(AdId::ResultVideo);
  ADMgr::S().RemoveRewardVideoListener(AdId::ResultHighValueVideo);
}

// The glow behind the dialog would shine through whatever opens over it.
void ResultDialog::WatchDialogs() {
  EventSystem::S().Register(UIPageMessage::UIDialogDidShow, this,
                            [this](int, const Korva::EventArgs&) { m_goEffect->SetActive(false); });
  EventSystem::S().Register(UIPageMessage::UIDialogDidHide, this,
                            [this](int, const Korva::EventArgs&) {
                              // One open dialog means that only this one is left. If two lie over
                              // it, closing the upper one leaves the glow off.
                              if (UIMgr::S().GetOpenedUIDialogCount() == 1) {
                                m_goEffect->SetActive(true);
                              }
                            });
}

void ResultDialog::ShowRecord() {
  Record& record = DataMgr::S().record();
  const Record::RoundRecord& round = record.GetRoundRecord(record.lastRound());
  m_textScore->SetText(std::to_string(round.score));
  // Time and moves may hold kNone, which is shown as zero.
  m_textTime->SetText(Utils::FormatClock(round.time == Record::kNone ? 0 : round.time));
  m_textMoves->SetText(std::to_string(round.moves == Record::kNone ? 0 : round.moves));
  m_goScoreNew->SetActive(round.scoreNew);
  m_goTimeNew->SetActive(round.timeNew);
  m_goMovesNew->SetActive(round.movesNew);
  ShowReward(*m_textReward, Defines().kWinCoins);
}

void ResultDialog::ShowBrain() {
  // On the very first win the group is hidden and Prepare is not called.
  if (ThePlayer().totalWinCount() == 1) {
    m_goBrainGroup->SetActive(false);
    return;
  }
  m_brainProgress->Prepare();
  // Prepare may switch the widget off, and the group around it follows. FitPanel, ShowButtons and
  // OnAppeared go by the group.
  m_goBrainGroup->SetActive(m_brainProgress->object().IsActive());
}

void ResultDialog::ShowMoreGames() {
  const std::vector<ZVCBItemMoreGame> games = ZVCB::GetMoreGames();
  const int limit = DataMgr::S().s3Config().GetMoreGameEntranceLevelLimit();
  // A negative limit turns the strip off. A limit of 0 needs one win today, a limit of 2 needs
  // three.
  const bool mayShow =
      limit >= 0 && ThePlayer().dailyWinCount() >= limit + 1 && ZVCB::HasMoreGames(true);
  const Template cell = UIMgr::S().GetUIComponentTemplate(UIComponentName::MoreGameCell);
  m_goMoreGameGroup->SetActive(mayShow && !games.empty() && cell);
  if (!m_goMoreGameGroup->IsActive()) return;

  Object& content = *m_scrollMoreGames->m_content;
  const Vec2 cellSize = MoreGameCell::kSize * kCellScale;
  for (const ZVCBItemMoreGame& game : games) {
    // The strip lays out the holder, which has the cell's size as it is seen.
    Object& holder = content.AddChild("cell");
    // Scaling the cell does not change its own size, so the holder carries the scaled size for the
    // layout.
    holder.SetSize(cellSize);
    Object& root = Instantiate(cell, holder);
    root.SetScale(kCellScale);
    root.Get<MoreGameCell>()->InitData(game, false);
  }
  // As wide as the cells, so that the strip scrolls to the last of them.
  const float cellsWidth = cellSize.x * static_cast<float>(games.size());
  // Never narrower than the strip itself, even with one or two cells.
  content.SetSize({std::max(m_scrollMoreGames->object().Size().x, cellsWidth), content.Size().y});
}

void ResultDialog::ShowButtons() {
  m_textDone->SetText(Loc::Get("Done"));
  m_buttonDone->onClick.Add(this, &ResultDialog::OnClickDone);
  m_buttonFree->onClick.Add(this, &ResultDialog::OnClickVideo);
  m_shareButton->onClick.Add(
      this, [this] { UIFBMessengerInviteDialog::Show(m_shareButton->object(), true); });
  if (m_homeButton) m_homeButton->onClick.Add(this, &ResultDialog::OnClickHome);
  m_recordButton->onClick.Add(&StatisticsDialog::Show);

  const int wins = ThePlayer().totalWinCount();
  constexpr int kWinsBeforeRemoveAds = 2;
  // Offered from the third win on.
  m_buttonRemoveAds->object().SetActive(wins > kWinsBeforeRemoveAds &&
                                        win_offers::MayOfferRemoveAds());
  // Share and brain progress exclude each other: the button stays away while the brain group is
  // shown.
  m_shareButton->object().SetActive(DataMgr::S().s3Config().GetShareIsOpen() &&
                                    wins >= Defines().kShareLevelInResult &&
                                    !m_goBrainGroup->IsActive());
  ChooseVideoButton();
}

void ResultDialog::FitPanel() {
  float hidden = 0;
  for (const Ref<Object>& group : {m_goBrainGroup, m_goMoreGameGroup}) {
    // A hidden group of 200 with a spacing of 20 takes 220 off the height.
    if (!group->IsActive()) hidden += group->Size().y + m_groupSpacing;
  }
  Object& panel = *m_rtPanel;
  // Subtracts from the present height, so a second call would shrink the panel again.
  panel.SetSize({panel.Size().x, panel.Size().y - hidden});
}

void ResultDialog::ChooseVideoButton() {
  m_buttonFree->object().SetActive(true);
  m_goSingleDoneMask->SetActive(false);
  // In order of precedence: the guided multiple, which needs no video, then the high-value video,
  // then the normal one. With none of them the button goes and the mask for a lone Done appears.
  if (win_offers::IsGuidedMultipleDue()) {
    m_videoButtonType = Type::GuideVideo;
    m_goFreeIcon->SetActive(false);
    Object& multiple = m_textFreeMultiple->object();
    // Moves the text sideways now that the icon beside it is hidden; its height stays.
    multiple.SetLocalPosition({kGuidedMultipleX, multiple.LocalPosition().y});
  } else if (ADMgr::S().AskForAVideo(AdId::ResultHighValueVideo)) {
    m_videoButtonType = Type::High;
  } else if (ADMgr::S().AskForAVideo(AdId::ResultVideo)) {
    m_videoButtonType = Type::Normal;
  } else {
    m_videoButtonType = Type::None;
    m_buttonFree->object().SetActive(false);
    m_goSingleDoneMask->SetActive(true);
  }
  m_textFreeMultiple->SetText("x" + std::to_string(MultipleOf(m_videoButtonType)));
}

void ResultDialog::PlayAppear() {
  int count = 0;
  for (const Ref<Object>& element : m_animatedSubUI) {
    // Hidden elements are skipped without raising the count, so they leave no gap in the stagger.
    if (!element->IsActiveInHierarchy()) continue;
    // The scale set by the layout is remembered and restored, as it need not be 1.
    const Vec2 scale = element->Scale();
    element->SetScale({0, 0});
    tween::Scale(*element, scale, kPopSeconds)
        .SetEase(Ease::OutQuad)
        .SetDelay(kFirstPopDelay + kPopStagger * static_cast<float>(count++));
  }
  After(kReadyAfter + kPopStagger * static_cast<float>(count), [this] { OnAppeared(); });
}

void ResultDialog::OnAppeared() {
  m_buttonDone->SetInteractable(true);
  m_buttonFree->SetInteractable(true);
  if (m_videoButtonType == Type::High) {
    // The pulse runs on the child, because the button's own scale is animated when it appears and
    // when it leaves.
    Object& pulsing = *m_buttonFree->object().Child(0);
    m_pulse = tween::Scale(pulsing, 1.08f, 0.45f).SetLoops(engine::kForever, engine::Loop::Yoyo);
  }
  if (m_goBrainGroup->IsActive()) m_brainProgress->Show(0.01f);
}

AdId ResultDialog::VideoAdId() const {
  return m_videoButtonType == Type::High ? AdId::ResultHighValueVideo : AdId::ResultVideo;
}

void ResultDialog::OnClickVideo() {
  // The guided multiple is granted directly, through the same path as a watched video.
  if (m_videoButtonType == Type::GuideVideo) return OnVideoResult(true, AdType::None);
  if (m_videoButtonType == Type::None) return;
  const AdId id = VideoAdId();
  // The listener is added only if the video was really started.
  if (ADMgr::S().ShowVideoAD(id, true)) {
    ADMgr::S().AddRewardVideoListener(id, this, &ResultDialog::OnVideoResult);
  }
}

void ResultDialog::OnVideoResult(bool result, AdType) {
  // A failed video leaves the offer as it was, and a repeated result pays nothing more.
  if (!result || m_multipleVideoIsWatched) return;
  // Read while the type still names the offer that was taken; ReconsiderVideo may change it later.
  const int multiple = MultipleOf(m_videoButtonType);
  CreditMultiple(multiple);
  m_multipleVideoIsWatched = true;
  m_buttonFree->SetInteractable(false);
  m_pulse.Kill();

  if (m_videoButtonType == Type::GuideVideo) {
    tween::Scale(m_buttonFree->object(), 0, kPopSeconds).SetEase(Ease::OutBack).OnComplete([this] {
      // Out of the row of buttons, so that it glides to the middle rather than jumps.
      Object& done = m_buttonDone->object();
      Object& row = *done.Parent();
      // The world position is kept, so Done does not move at this moment. Without a grandparent it
      // stays in its row.
      done.SetParent(row.Parent() ? *row.Parent() : row, engine::Keep::World);
      m_buttonFree->object().SetActive(false);
      // Only x goes to the middle; the height is kept.
      tween::MoveLocal(done, {0, done.LocalPosition().y}, kPopSeconds);
    });
  } else {
    m_buttonFree->object().SetActive(false);
    m_goSingleDoneMask->SetActive(true);
  }
  CountUpReward(multiple);
}

void ResultDialog::CountUpReward(int multiple) {
  const float from = static_cast<float>(Defines().kWinCoins);
  const float to = from * static_cast<float>(multiple);
  // With a win of 100 and a multiple of 5 the text runs from +100 to +500. Values in between are
  // cut to whole coins. This is display only, as the coins are credited already.
  tween::Value(*this, from, to, kCountSeconds,
               [this](float coins) { ShowReward(*m_textReward, static_cast<int>(coins)); })
      .SetEase(Ease::Linear)
      .SetDelay(kCountDelay);
}

// Asked afresh on leaving, since a video may have become ready or been lost meanwhile. Only the
// high-value one matters for the chest, so a normal offer becomes None here.
void ResultDialog::ReconsiderVideo() {
  if (m_multipleVideoIsWatched) return;
  m_videoButtonType = ADMgr::S().AskForAVideo(AdId::ResultHighValueVideo) ? Type::High : Type::None;
}

// A chest may stand in for the multiple that was not taken.
bool ResultDialog::HandsOverToChest(bool done) {
  AdInfo& adInfo = DataMgr::S().adInfo();
  // The chest needs an untaken multiple, a ready high-value video, a counter that has reached the
  // interval and no ad-free purchase. With an interval of 3, counts 1 and 2 are refused and 3
  // passes.
  if (m_multipleVideoIsWatched || m_videoButtonType != Type::High ||
      adInfo.countTimesOfResultBox() < DataMgr::S().s3Config().GetResultBoxAppearInterval() ||
      KVJni::IsIAPNoAD()) {
    return false;
  }
  // Taken from the member before the close, then carried by the chest dialog, which reports back
  // in this dialog's place.
  CloseCallback callback = std::move(m_closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
  ResultRewardDialog::Show([callback = std::move(callback), done] {
    // Only Done clears the undisplayed coins; after Home they are kept.
    if (done) ThePlayer().SetUndisplayedCoins(0);
    if (callback) callback(done);
  });
  return true;
}

void ResultDialog::OnClickDone() {
  // Disabled first, so a second tap cannot start another exit while the coins fly.
  m_buttonDone->SetInteractable(false);
  ReconsiderVideo();
  SFXMgr::S().Basic(BasicSound::Tap);
  // True means this dialog has already been closed and its callback passed on, so nothing more is
  // done with it here.
  if (!HandsOverToChest(true)) FlyCoinsAndClose();
}

void ResultDialog::FlyCoinsAndClose() {
  m_goEffect->SetActive(false);
  tween::Scale(m_buttonDone->object(), 0, kPopSeconds);
  tween::Scale(m_buttonFree->object(), 0, kPopSeconds);
  // Input stays blocked through the flight and the shrinking, and is released just before Finish.
  UIMgr::S().BlockControl(true);
  const Vec2 start = m_textReward->object().Child(0)->WorldPosition();
  // Flies the whole undisplayed sum, which holds the multiple from CreditMultiple along with
  // whatever was noted earlier.
  UIMgr::S().AddCoins(ThePlayer().undisplayedCoins(), start, Guard([this] {
                        tween::Scale(object(), 0, kPopSeconds).OnComplete([this] {
                          UIMgr::S().BlockControl(false);
                          Finish(true);
                        });
                      }),
                      false);
}

// Home flies nothing: the coins wait for the next Done.
void ResultDialog::OnClickHome() {
  ReconsiderVideo();
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  if (!HandsOverToChest(false)) Finish(false);
}

void ResultDialog::Finish(bool done) {
  // Moved out before the close for the same reason as in HandsOverToChest. The callback runs last,
  // when the undisplayed coins are already settled.
  CloseCallback callback = std::move(m_closeCallback);
  UIMgr::S().CloseUIDialog(UIDialogName::ResultDialog);
  if (done) ThePlayer().SetUndisplayedCoins(0);
  if (callback) callback(done);
}
