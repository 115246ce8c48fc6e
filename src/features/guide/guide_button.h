#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

// Marks a button, or a toggle, that a guide may point at by its tag. It is known to the guide
// task while it is enabled.
class GuideButton : public Component {
 public:
  enum class AniType { LOOP = 0, ONCE = 1 };

  std::string guideTag;
  Color maskColor = Color::Bytes(0, 0, 0, 180);
  float delay = 0;
  bool animated = true;
  Vec2 fingerOffset;
  AniType m_type = AniType::LOOP;
  Ref<Object> m_trAniNode;  // Punched by the ONCE animation; may be left out.
  float m_delay = 6;        // Between ONCE animations.

  // Puts the pointing finger on this button until it is tapped, then calls back once.
  void ShowFreeGuide(Action clickCallback);
  void PauseFreeGuide() { RemoveGuide(false); }
  void ForceRegist();
  bool HasFreeGuide() const { return bool(m_tfGuideEffect); }

  // Tells of a tap on the button or a change of the toggle; the caller stops with Unlisten.
  void Listen(Action onTap);
  void Unlisten();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine PlaceGuide();
  Routine PlayOnce();
  void OnGuideTapped();
  void RemoveGuide(bool destroyEffect);
  void ClearEffect(bool destroyEffect);

  Action m_clickCallback;
  Ref<Object> m_tfGuideEffect;
  // Owns the tap handler. Unlike the component, it lives until the end of the frame, so the tap
  // is heard even when the button's own action closes the screen it is on.
  engine::Owner m_listener;
  bool m_listening = false;
};

// A guide button that runs its own single-time guide whenever it is enabled.
class AutoGuideButton : public GuideButton {
 public:
  int targetLevel = 0;
  bool isForce = false;

 private:
  void OnEnable() override;
};
