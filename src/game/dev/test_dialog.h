#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"

// The developer menu of a test device. Each action shows only while its own test switch is on;
// the switches are set on the platform side and never by the game.
class TestDialog : public Component {
 public:
  static void Show();
  // The balance after adding, held at the largest count rather than wrapping round.
  static int AddCoinsSaturated(int coins, int added);
  // A whole number, or nothing.
  static std::optional<int> ParseInteger(const std::string& text);

  void InitButton(const std::string& name, Button& button, Action onClick, bool isClose);

  void onClickClose();
  void onClickExpConfirm();
  void onClickClearNoAD();
  void onClickChangeRank();
  void onClickAddStars();

  Ref<Text> m_textDeviceId;
  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonAddCoin;
  Ref<Button> m_buttonAddThemeItem;
  Ref<Button> m_buttonChangeLevelUpExp;
  Ref<Text> m_textExp;
  Ref<Button> m_buttonExpConfirm;
  Ref<Button> m_buttonClearNoAd;
  Ref<Button> m_buttonChangeRank;
  Ref<Button> m_buttonAddStars;

 private:
  void Start() override;
  void OnClickAddCoin();
  std::string Input() const;
};

// Shows itself only while the "Test" switch is on, and opens the developer menu.
class ButtonTest : public Component {
 public:
  Ref<Text> m_buttonText;
  Ref<Button> m_button;

 private:
  void Awake() override;
  void Start() override;
};

Object& BuildTestDialog(Object& parent);
ButtonTest& BuildButtonTest(Object& parent, Vec2 at, Vec2 anchor);
