/*
 * Holds and edits the value of a one-line field and draws its caret. Type and Backspace build a
 * new string and pass it to SetText, which applies the length limit, refreshes the display and
 * raises onValueChanged. One shared reference names the focused field, and Update places and
 * blinks the caret for that field alone.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/time.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
constexpr float kCaretHeightInEms = 1.15f;

PerRun<Ref<InputField>> s_focused;

}  // namespace

Ref<InputField> InputField::Focused() { return *s_focused; }

void InputField::Awake() {
  object().SetTakesTouches(true);
  ShowValue();
}

void InputField::OnDisable() { Unfocus(); }
void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::Focus() {
  if (Focused().Get() == this) return;
  // The old field raises onEndEdit in here, before this one takes the focus.
  if (Focused()) Focused()->Unfocus();
  *s_focused = this;
  m_lastEditTime = Time::RealNow();
}

void InputField::Unfocus() {
  if (Focused().Get() != this) return;
  *s_focused = nullptr;
  if (m_caret) m_caret->SetActive(false);
  // A copy goes out, so a handler that changes the field does not alter the string it is reading.
  onEndEdit(std::string(m_value));
}

void InputField::SetText(std::string text) {
  std::u32string characters = DecodeUtf8(text);
  // The limit counts code points, not bytes, so the cut never splits a UTF-8 sequence.
  if (m_characterLimit > 0) characters = characters.substr(0, m_characterLimit);
  text = EncodeUtf8(characters);
  if (std::exchange(m_value, text) == text) return;
  m_lastEditTime = Time::RealNow();
  ShowValue();
  onValueChanged(text);
}

// Only typed characters are filtered; SetText takes ones that m_accepts would refuse.
void InputField::Type(std::string_view text) {
  std::u32string typed = DecodeUtf8(text);
  std::erase_if(typed, [this](char32_t character) {
    return IsControl(character) || (m_accepts && !m_accepts(character));
  });
  SetText(m_value + EncodeUtf8(typed));
}

void InputField::Backspace() {
  std::u32string characters = DecodeUtf8(m_value);
  if (characters.empty()) return;
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void InputField::ShowValue() {
  if (m_placeholder) m_placeholder->SetActive(m_value.empty());
  if (!m_text) return;
  TextStyle style = m_text->Style();
  style.richText = false;
  m_text->SetStyle(style);
  m_text->SetText(m_value);
}

void InputField::Update() {
  if (Focused().Get() != this || !m_text) return;
  if (!m_caret) {
    m_caret = m_text->object().AddChild("caret");
    m_caret->Add<Image>().SetColor(m_text->GetColor());
  }
  PlaceCaret();
  // Counting from the last edit keeps the caret lit while typing: 0.3 s after a key it shows,
  // after 0.7 s it is hidden.
  const double phase = std::fmod(Time::RealNow() - m_lastEditTime, kBlinkSeconds);
  m_caret->SetActive(phase < kBlinkSeconds / 2);
}

void InputField::PlaceCaret() {
  const float room = m_text->object().Size().x;
  const float width = std::min(m_text->PreferredWidth(), room);
  const Align align = m_text->Style().align;
  // In a room of 200, a text 80 wide ends at 80, 200 or 140 when left-aligned, right-aligned or
  // centred.
  const float end = align == Align::Left    ? width
                    : align == Align::Right ? room
                                            : (room + width) / 2;
  m_caret->SetAnchor(anchor::Left);
  m_caret->SetSizeDelta({kCaretWidth, m_text->Style().size * kCaretHeightInEms});
  m_caret->SetAnchoredPosition({end + kCaretWidth, 0});
}

}  // namespace engine
