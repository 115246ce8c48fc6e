/*
 * Reveals a stored text character by character. Reset stores the text, StartPlayText runs the
 * PlayText routine, and both that routine and ShowDirectly end in Finish, which reports that the
 * text is complete.
 */
#include "ui/dialogs/ui_text_type_writer.h"

namespace {

// Returns the byte offset after the UTF-8 character at `from`, which must be less than the size.
// For "éa" it gives 2 from 0, as é takes two bytes, so no character is cut in half.
size_t NextCharacter(const std::string& utf8, size_t from) {
  const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
  return std::find_if_not(utf8.begin() + from + 1, utf8.end(), isContinuation) - utf8.begin();
}

}  // namespace

void UITextTypeWriter::Awake() {
  m_txt = object().Get<Text>();
  Reset(m_txt->GetText());
}

void UITextTypeWriter::Reset(std::string text) {
  CancelPlay();
  m_story = std::move(text);
  m_txt->SetText("");
}

void UITextTypeWriter::StartPlayText() {
  m_isDone = false;
  CancelPlay();
  StartRoutine(PlayText());
}

void UITextTypeWriter::ShowDirectly() {
  // Stops the routine first, or it would write a partial text over the full one and finish a
  // second time.
  CancelPlay();
  m_txt->SetText(m_story);
  Finish();
}

void UITextTypeWriter::CancelPlay() { StopRoutines(); }

// An empty story finishes at once. Ten characters take about 0.3 s, as the wait also follows the
// last one.
Routine UITextTypeWriter::PlayText() {
  for (size_t start = 0; start < m_story.size();) {
    const size_t end = NextCharacter(m_story, start);
    // The invisible tail keeps the lines breaking where the whole text will.
    m_txt->SetText(m_story.substr(0, end) + "<color=#00000000>" + m_story.substr(start) +
                   "</color>");
    start = end;
    co_await Seconds(m_typeInterval);
  }
  Finish();
}

void UITextTypeWriter::Finish() {
  m_isDone = true;
  if (textDoneCallback) textDoneCallback();
}
