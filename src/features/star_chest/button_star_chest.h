#pragma once

#include "engine/core/per_run.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "ui/kit/boxes.h"

// Shows the stars gathered toward the chest, and opens it when it is full.
class ButtonStarChest : public Component {
 public:
  static ButtonStarChest* S() { return s_instance->Get(); }
  // What a tap on any chest button does: the warning until the chest is full, then the chest.
  static void Open();

  void AddStars(Action finishedCallback, int stars);
  Vec2 GetPositionOfStar() const { return m_imageStar->WorldPosition(); }
  void ReloadProgress();

  Ref<Object> m_goCollectingInfo;
  Ref<Object> m_goFullInfo;
  Ref<engine::Slider> m_silderProgress;
  Ref<Text> m_textStarInfo;
  Ref<Object> m_imageStar;
  Ref<Button> m_button;  // None where the screen that carries it opens the chest itself.

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static inline engine::PerRun<Ref<ButtonStarChest>> s_instance;
};

ButtonStarChest& BuildButtonStarChest(Object& parent, const kit::Place& place);
// The stars gathered, on a menu tile that opens the chest itself.
ButtonStarChest& AddStarChestMarks(engine::Button& tile);
