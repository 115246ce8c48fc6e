#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/singleton/mono_singleton.h"

class OrientationMgr : public Korva::TMonoSingleton<OrientationMgr> {
 public:
  // True until CheckOrientation finds otherwise.
  bool isPortrait() const { return m_isPortrait; }
  void CheckOrientation(bool forceUpdate);

  engine::Event<bool> onOrientationChanged;

 private:
  bool m_isPortrait = true;
};

// Applies the orientation when it starts and whenever that changes.
class Orientatable : public engine::Component {
 protected:
  void Start() override;
  virtual void ApplyOrientation(bool isPortrait) = 0;
};

// Turns the reference resolution of its object's CanvasScaler with the screen.
class OrientatableCanvas : public Orientatable {
 private:
  void Start() override;
  void ApplyOrientation(bool isPortrait) override;

  engine::Vec2 m_defaultCanvasReferenceResolution;
};

// Moves elements into the containers of the present orientation.
class OrientatableUI : public Orientatable {
 public:
  struct LayoutGroupCell {
    engine::Ref<engine::Object> container;
    std::vector<engine::Ref<engine::Object>> elements;
  };

  std::vector<LayoutGroupCell> m_portraitLayoutGroups;
  std::vector<LayoutGroupCell> m_landscapeLayoutGroups;

 private:
  void ApplyOrientation(bool isPortrait) override;
};
