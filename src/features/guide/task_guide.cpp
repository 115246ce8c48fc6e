/*
 * Decides when a tutorial may run, runs it and stores how far it got. A guide item is made afresh
 * for each call and asked for startedStatus, and only isWorking leads to DoGuide; progress is kept
 * in the task's settings under the guide's name, with -1 for done. Items reach their button by its
 * tag, through the list that buttons join and leave, and show it with the free finger or with
 * GuideDialog. What follows a tap runs from callbacks, after the method that began the guide has
 * returned.
 */
#include "features/guide/task_guide.h"

#include <algorithm>

#include "features/guide/guide_button.h"
#include "features/guide/guide_dialog.h"
#include "framework/utils.h"
#include "profile/data_mgr.h"
#include "profile/player.h"
#include "store/bag/bag_cells.h"
#include "store/themes/theme.h"

namespace {

using Status = TaskGuide::GuideItem::Status;
using ItemStatus = ThemeItem::ItemStatus;

constexpr char kLuckySpin[] = "LuckySpin";
constexpr char kLuckySpinEndsBefore[] = "1.0.3";
constexpr size_t kSecondItem = 1;
constexpr int kBackgroundPage = 0;
constexpr int kEffectPage = 1;

// Theme guide steps between the start (0) and the end (-1).
constexpr int kOnBackgroundItem = 1;
constexpr int kOnEffects = 2;
constexpr int kOnEffectItem = 3;

// A guide that runs once, from one level or, with level 0, at any level.
class GuideItemSingleTime : public TaskGuide::GuideItem {
 public:
  GuideItemSingleTime(std::string guideName, int level, bool isForce)
      : GuideItem(std::move(guideName)), m_level(level), m_isForce(isForce) {}

  // With m_level 5, a computed level of 4 gives NotReach, 5 gives isWorking, and 6 stores the
  // guide as done. So merely asking for the status can end a guide for good.
  Status startedStatus() const override {
    if (step() == TaskGuide::kDone) return Status::isFinished;
    if (m_level == 0) return Status::isWorking;
    const int level = Utils::NextCount(DataMgr::S().player().totalWinCount());
    if (m_level == level) return Status::isWorking;
    if (m_level > level) return Status::NotReach;
    // Its moment has passed; it is never shown.
    ForceFinish();
    return Status::isFinished;
  }

  void DoGuide(std::function<void()> finishedCallback) override {
    // Copies the name and the callback, because the guide item is a local of
    // CheckAndShowSingleTimeGuide and is gone by the time of the tap.
    const auto done = [name = name, finishedCallback] {
      if (TaskGuide* guide = TaskGuide::S()) guide->SetGuideStep(name, TaskGuide::kDone);
      if (finishedCallback) finishedCallback();
    };
    if (m_isForce) return GuideDialog::Show(name, done);
    // If the button is not registered, nothing is shown and the step stays, so a later call can
    // try again.
    if (const Ref<GuideButton> button = TaskGuide::S()->FindGuideButton(name)) {
      button->ShowFreeGuide(done);
    }
  }

  void ForceFinish() const { SetStep(TaskGuide::kDone); }

 private:
  int m_level;
  bool m_isForce;
};

// A list with fewer than two items counts as locked, which holds the theme guide back.
ItemStatus SecondStatus(const auto& items) {
  return items.size() > kSecondItem ? items[kSecondItem].status : ItemStatus::Locked;
}
bool IsSeen(ItemStatus status) {
  return status == ItemStatus::Normal || status == ItemStatus::Selected;
}

// The bag cell that shows the second item of its page.
bool ShowsSecondItem(const GuideButton& button) {
  const auto cell = button.object().GetInParents<BagBaseCell>();
  return cell && cell->index == static_cast<int>(kSecondItem);
}

// Walks a new player through the bag: the second background, then the second effect, then out.
class GuideItemChangeTheme : public TaskGuide::GuideItem,
                             public std::enable_shared_from_this<GuideItemChangeTheme> {
 public:
  GuideItemChangeTheme() : GuideItem(TaskGuide::kThemeGuide) {}

  Status startedStatus() const override {
    if (step() == TaskGuide::kDone) return Status::isFinished;
    Theme& theme = DataMgr::S().theme();
    const ItemStatus background = SecondStatus(theme.GetAllBackgrounds());
    const ItemStatus effect = SecondStatus(theme.GetAllEffects());
    if (IsSeen(background) && IsSeen(effect)) {
      SetStep(TaskGuide::kDone);
      return Status::isFinished;
    }
    // A new background is enough to start, even with the effect locked; once the background is no
    // longer new, a locked effect means waiting.
    if (background == ItemStatus::Locked ||
        (background != ItemStatus::NewAvailable && effect == ItemStatus::Locked)) {
      return Status::NotReach;
    }
    // The walk is planned anew from the item statuses, so the stored step goes back to the start.
    SetStep(0);
    return Status::isWorking;
  }

  void DoGuide(std::function<void()> finishedCallback) override {
    m_finished = std::move(finishedCallback);
    GuideBackgrounds();
  }

 private:
  static int LastPage() { return DataMgr::S().theme().lastThemePageIndex(); }

  void Point(const std::string& tag, std::function<void()> then,
             TaskGuide::FindeMethod method = {}) {
    GuideDialog::Show(tag, std::move(then), std::move(method));
  }

  // Each step holds the guide, so it lives exactly as long as its dialog can still go on.
  void GuideBackgrounds() {
    if (IsSeen(SecondStatus(DataMgr::S().theme().GetAllBackgrounds()))) {
      SetStep(kOnEffects);
      return GuideEffects();
    }
    // Made first since it serves two ways: at once if the bag's last page is the background page,
    // or else after the tap on the tab.
    const auto item = [self = shared_from_this()] {
      self->Point(
          "BackgroundItem",
          [self] {
            self->SetStep(kOnEffects);
            self->GuideEffects();
          },
          ShowsSecondItem);
    };
    if (LastPage() == kBackgroundPage) return item();
    Point("BackgroundTab", [self = shared_from_this(), item] {
      self->SetStep(kOnBackgroundItem);
      item();
    });
  }

  void GuideEffects() {
    if (IsSeen(SecondStatus(DataMgr::S().theme().GetAllEffects()))) {
      SetStep(TaskGuide::kDone);
      return GuideClose();
    }
    const auto item = [self = shared_from_this()] {
      self->Point(
          "EffectItem",
          [self] {
            // Done is stored at this tap, before the close button is pointed at, so the guide does
            // not come back if the player leaves another way.
            self->SetStep(TaskGuide::kDone);
            self->GuideClose();
          },
          ShowsSecondItem);
    };
    if (LastPage() == kEffectPage) return item();
    Point("EffectTab", [self = shared_from_this(), item] {
      self->SetStep(kOnEffectItem);
      item();
    });
  }

  void GuideClose() {
    // Holds only the callback, not the guide, so the guide may be freed while this last dialog is
    // open.
    Point("CloseTheme", [finished = std::move(m_finished)] {
      if (finished) finished();
    });
  }

  std::function<void()> m_finished;
};

}  // namespace

// With no guide task the step reads as done, so no guide starts.
int TaskGuide::GuideItem::step() const {
  const TaskGuide* guide = TaskGuide::S();
  return guide ? guide->GetGuideStep(name) : kDone;
}

void TaskGuide::GuideItem::SetStep(int step) const {
  if (const TaskGuide* guide = TaskGuide::S()) guide->SetGuideStep(name, step);
}

TaskGuide::TaskGuide() {
  taskId = TaskID::Guide;
  taskName = "Guide";
  taskMinLevel = 1;
  taskAppLaunchPriority = TaskAppLaunchPriority::Guide;
}

int TaskGuide::GetGuideStep(const std::string& guideName) const {
  return GetSettingInt(guideName, 0);
}

void TaskGuide::SetGuideStep(const std::string& guideName, int step) const {
  SetSettingInt(guideName, step, false, true);
}

void TaskGuide::OnVersionUpgrade(const std::string& oldVersion) {
  // For players coming from a version below 1.0.3 the LuckySpin guide is stored as done, whether
  // or not it was shown.
  if (Utils::ConvertVersionStringToNumber(oldVersion) <
      Utils::ConvertVersionStringToNumber(kLuckySpinEndsBefore)) {
    ForceFinishSingleTimeGuide(kLuckySpin);
  }
}

bool TaskGuide::IsSingleTimeGuideWorking(const std::string& guideTag, int targetLevel) {
  return GuideItemSingleTime(guideTag, targetLevel, false).startedStatus() == Status::isWorking;
}

void TaskGuide::CheckAndShowSingleTimeGuide(const std::string& guideTag, int targetLevel,
                                            bool isForce) {
  GuideItemSingleTime guide(guideTag, targetLevel, isForce);
  if (guide.startedStatus() == Status::isWorking) guide.DoGuide({});
}

void TaskGuide::ForceFinishSingleTimeGuide(const std::string& guideTag) {
  SetGuideStep(guideTag, kDone);
}

void TaskGuide::CheckAndShowThemeGuide() {
  // Has to be held by a shared_ptr, because the steps call shared_from_this, which throws on an
  // object without one.
  auto guide = std::make_shared<GuideItemChangeTheme>();
  if (guide->startedStatus() != Status::isWorking) return;
  guide->DoGuide({});
}

void TaskGuide::RegistGuideButton(GuideButton& button) {
  // References to destroyed buttons are swept out here. A button already listed is not added
  // twice, so registering it again changes nothing.
  std::erase_if(m_guideButtons, [](const Ref<GuideButton>& known) { return !known; });
  if (std::ranges::find(m_guideButtons, Ref<GuideButton>(button)) == m_guideButtons.end()) {
    m_guideButtons.emplace_back(button);
  }
}

void TaskGuide::UnRegistGuideButton(GuideButton& button) {
  std::erase_if(m_guideButtons,
                [&](const Ref<GuideButton>& known) { return !known || known.Get() == &button; });
}

// The earliest registered match wins when several buttons share a tag, so a caller after one
// certain cell passes a method to tell them apart. Null means that no match is registered now.
Ref<GuideButton> TaskGuide::FindGuideButton(const std::string& guideTag,
                                            const FindeMethod& method) const {
  for (const Ref<GuideButton>& button : m_guideButtons) {
    if (button && button->guideTag == guideTag && (!method || method(*button))) return button;
  }
  return nullptr;
}
