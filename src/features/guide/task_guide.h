#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "features/tasks/tasks_mgr.h"

class GuideButton;

// The one-time tutorials: a finger points at a button the first time its feature is worth
// showing, and each guide remembers its step. Buttons that can be pointed at register here.
class TaskGuide : public BasicTaskCreator<TaskGuide> {
 public:
  using FindeMethod = std::function<bool(const GuideButton&)>;

  // One guide, made for each call; its only state is its stored step.
  class GuideItem {
   public:
    enum class Status { NotReach = 0, isWorking = 1, isFinished = 2 };
    explicit GuideItem(std::string guideName) : name(std::move(guideName)) {}
    virtual ~GuideItem() = default;

    int step() const;
    void SetStep(int step) const;
    virtual Status startedStatus() const = 0;
    virtual void DoGuide(std::function<void()> finishedCallback) = 0;

    std::string name;
  };

  static constexpr int kDone = -1;
  static constexpr const char* kThemeGuide = "ChangeTheme";

  TaskGuide();

  void OnVersionUpgrade(const std::string& oldVersion) override;

  bool IsSingleTimeGuideWorking(const std::string& guideTag, int targetLevel);
  void CheckAndShowSingleTimeGuide(const std::string& guideTag, int targetLevel, bool isForce);
  void ForceFinishSingleTimeGuide(const std::string& guideTag);
  void CheckAndShowThemeGuide();

  void RegistGuideButton(GuideButton& button);
  void UnRegistGuideButton(GuideButton& button);
  Ref<GuideButton> FindGuideButton(const std::string& guideTag,
                                   const FindeMethod& method = {}) const;

  int GetGuideStep(const std::string& guideName) const;
  void SetGuideStep(const std::string& guideName, int step) const;

 private:
  std::vector<Ref<GuideButton>> m_guideButtons;
};
