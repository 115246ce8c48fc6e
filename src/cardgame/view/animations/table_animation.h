#pragma once

#include <any>
#include <memory>

#include "engine/prelude.h"

namespace CardGame {

class TableCanvas;

// The names by which a table and its host recognise animations.
namespace tags {
inline constexpr char kDealCards[] = "DealCards";
inline constexpr char kUserOperationSucceed[] = "UserOperationSucceed";
inline constexpr char kUserOperationWrong[] = "UserOperationWrong";
inline constexpr char kCollection[] = "Collection";
inline constexpr char kMove[] = "Move";
inline constexpr char kUndo[] = "Undo";
inline constexpr char kHand[] = "Hand";
inline constexpr char kShuffle[] = "Shuffle";
inline constexpr char kHint[] = "Hint";
inline constexpr char kMagic[] = "Magic";
inline constexpr char kWin[] = "Win";
inline constexpr char kEndWin[] = "EndWin";
inline constexpr char kStartedFold[] = "StartedFold";
inline constexpr char kLicensing[] = "Licensing";
}  // namespace tags

// One visible change of a table, run once. As an Owner it lives until it finishes or is cancelled,
// so the delayed calls, tweens and guarded callbacks that it owns can never come late.
class TableAnimation : public Owner {
 public:
  explicit TableAnimation(std::string aTag) : tag(std::move(aTag)) {}

  // Calls `finishedAction` once, at the end; with nothing to do that is inside this call.
  void DoAnimation(TableCanvas& tableUI, Action finishedAction);
  // Stops at once, without finishing unless EndsWhenCancelled.
  void Cancel();

  const std::string tag;

 protected:
  virtual void Begin() = 0;
  // Stops what the animation started but does not own.
  virtual void Stop() {}
  virtual bool EndsWhenCancelled() const { return false; }

  // Outside Begin this may free the animation, so it must come last.
  void Finish();
  // A callback that finishes the animation when it has been called `count` times.
  auto FinishAfter(size_t count) {
    m_awaited = count;
    return Guard([this](auto&&...) {
      if (--m_awaited == 0) Finish();
    });
  }
  TableCanvas& tableUI() const { return *m_tableUI; }

 private:
  TableCanvas* m_tableUI = nullptr;  // It owns the animation.
  Action m_finishedAction;
  size_t m_awaited = 0;
};

// Runs animations one after another under a single tag.
class TableAnimationGroup : public TableAnimation {
 public:
  using List = std::vector<std::shared_ptr<TableAnimation>>;

  TableAnimationGroup(std::string aTag, List animations)
      : TableAnimation(std::move(aTag)), m_tableAnimations(std::move(animations)) {}

 private:
  void Begin() override;
  void Stop() override;

  List m_tableAnimations;
  size_t m_curAnimationIndex = 0;
};

// Played by the table's host, through the table's external-animation delegates.
class TableAnimationExternal : public TableAnimation {
 public:
  TableAnimationExternal(std::string aTag, std::vector<std::any> otherInfo)
      : TableAnimation(std::move(aTag)), m_otherInfo(std::move(otherInfo)) {}

 private:
  void Begin() override;
  void Stop() override;

  std::vector<std::any> m_otherInfo;
};

}  // namespace CardGame
