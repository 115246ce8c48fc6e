#pragma once

#include "engine/prelude.h"

// Raised by the wand's animation: when it knocks on the run, and when it has ended.
class MagicWandBehaviour : public Component {
 public:
  Action knockOnCallback;
  Action destoryCallback;

  void OnMagicWandKnock();
  void OnMagicWandOver();

 private:
  // Plays the swing, whose events call the two above.
  void Start() override;
};

// A wand that swings over the table and knocks where the wand's run lies; the table finishes its
// "Magic" animation at the knock.
class MagicWandEffect : public Component {
 public:
  static void Show(Vec2 position, Action finishedCallback);

  Vec2 m_position;
  Action m_finishedCallback;
  Ref<Object> m_goEffect;
  Ref<MagicWandBehaviour> m_magicWand;

 private:
  void Start() override;
};

Object& BuildMagicWandEffect(Object& parent);
