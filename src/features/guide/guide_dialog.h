#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "features/guide/task_guide.h"

class GuideButton;

// The forced guide: the screen darkens and only the button it points at, lifted above the mask
// with a pulse and the finger, can be tapped.
class GuideDialog : public Component {
 public:
  // The search for a button that never registers gives up after this long, so that the guide
  // can never hold the screen for good; the guide then stays pending.
  static constexpr float kSearchSeconds = 5;
  static constexpr float kSearchInterval = 0.1f;

  static void Show(const std::string& guideButtonTag, std::function<void()> clickCallback,
                   TaskGuide::FindeMethod method = {});

  Ref<Image> m_imageMask;
  Ref<Object> m_finger;

 private:
  void OnDestroy() override;
  // Keeps the lifted button where its own screen carries it, as that screen may still ease in.
  void LateUpdate() override;
  Routine SearchAndLift();
  void Lift(GuideButton& button);
  void OnGuidedTap();
  void PutBack();

  std::string m_guideTag;
  TaskGuide::FindeMethod m_method;
  std::function<void()> m_clickCallback;
  Ref<GuideButton> m_guideButton;
  Ref<Object> m_targetParent;
  Vec2 m_targetInParent;  // Where the lifted button stands in its own parent's space.
  Vec2 m_vecOrgScale{1, 1};
  int m_nTargetSiblingIndex = 0;
  Vec2 m_fingerHome;
  engine::Tween m_actions;
};

Object& BuildGuideDialog(Object& parent);
