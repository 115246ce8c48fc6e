#pragma once

#include "cardgame/view/pile_ui.h"

namespace CardGame {

// A pile that is fanned downwards from the top of its container. The game's own subclass chooses
// the spacings in Relayout, which also runs whenever the pile's size changes.
class TableauPileUI : public PileUI {
 public:
  Object& pileBaseUI() const override { return *m_rtPileBg; }
  void Relayout() override = 0;
  void ShowArea() override { m_imageAreaBg->object().SetActive(true); }
  void HideArea() override { m_imageAreaBg->object().SetActive(false); }
  void ReloadTheme() override;

  void Update() override;

  Ref<Object> m_rtPileBg;

 protected:
  void FanOut(const std::function<float(const Card&)>& spacingAfter);

 private:
  Vec2 m_oldSize;
};

}  // namespace CardGame
