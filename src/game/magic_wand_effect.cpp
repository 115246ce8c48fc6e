/*
 * Shows the wand over the table and passes its animation's events on. Show stores the place and
 * the callback, Start wires them to MagicWandBehaviour, whose knock plays the sound and reports
 * back, and whose end destroys the effect.
 */
#include "game/magic_wand_effect.h"

#include "framework/sound/sfx_mgr.h"
#include "ui/ui_mgr.h"

void MagicWandBehaviour::OnMagicWandKnock() {
  if (knockOnCallback) knockOnCallback();
}

void MagicWandBehaviour::OnMagicWandOver() {
  if (destoryCallback) destoryCallback();
}

void MagicWandEffect::Show(Vec2 position, Action finishedCallback) {
  UIMgr::S().OpenEffect(UIEffectName::MagicWandEffect, [&](Object& root) {
    auto effect = root.Get<MagicWandEffect>();
    effect->m_position = position;
    effect->m_finishedCallback = std::move(finishedCallback);
  });
}

void MagicWandEffect::Start() {
  m_goEffect->SetWorldPosition(m_position);
  // The knock may come twice; the table hears of it once.
  m_magicWand->knockOnCallback = [this] {
    SFXMgr::S().Effect(EffectSound::MagicWand);
    engine::RunOnce(m_finishedCallback);
  };
  m_magicWand->destoryCallback = [this] { object().Destroy(); };
}
