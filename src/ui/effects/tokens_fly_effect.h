#pragma once

#include "engine/prelude.h"
#include "framework/sound/sound_names.h"

// A handful of coins or stars that appear and fly to the counter that receives them.
class TokensFlyEffect : public Component {
 public:
  enum class TextType { COIN, TASK, EXP };
  using FinishedCallback = Action;
  using TokenArrivedCallback = std::function<void(float remainDuration)>;

  struct Flight {
    TextType textType = TextType::COIN;
    int tokensNum = 0;
    Sprite tokenSprite;  // Coins when left out.
    Vec2 startPosition;  // In the world.
    Vec2 endPosition;
    Vec2 startLayoutRectSize;  // Left out, the tokens keep their size.
    Vec2 endLayoutRectSize;
    EffectSound effectSound = EffectSound::None;
    bool bShowText = false;
    // When the first token lands, with the seconds until the last one does.
    TokenArrivedCallback tokenArrivedCallback;
    FinishedCallback finishedCallback;
  };

  static void Show(Flight flight);
  // Callbacks that have not been called yet never are.
  void ForceClose();

  std::vector<Ref<Object>> m_tokenObjs;
  Ref<Object> m_contentObj;
  Ref<Text> m_tokensNumText;

 private:
  void Start() override;
  int UsedTokenCount() const;
  void ShowCount();
  void Appear();
  void Fly();
  Tween FlyToken(Object& token, float delay);
  void Finish();

  Flight m_flight;
};

Object& BuildTokensFlyEffect(Object& parent);
