#pragma once

#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace engine {

// One line of text that the player types, with a caret at its end. A tap focuses it.
class InputField : public Component, public TapHandler {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Ref<Text> m_text;
  Ref<Object> m_placeholder;  // Shown while the field is empty.
  int m_characterLimit = 0;   // 0: none.
  // Typed characters that this refuses are dropped.
  std::function<bool(char32_t)> m_accepts;

  static Ref<InputField> Focused();
  void Focus();
  void Unfocus();

  const std::string& GetText() const { return m_value; }
  void SetText(std::string text);
  void Type(std::string_view text);
  void Backspace();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void Start() override { ShowValue(); }
  void Update() override;
  void OnDisable() override;

  void ShowValue();
  void PlaceCaret();

  std::string m_value;
  double m_lastEditTime = 0;
  Ref<Object> m_caret;
};

}  // namespace engine
