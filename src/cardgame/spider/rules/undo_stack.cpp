/*
 * Keeps the log's text in line with the steps: it covers the oldest ones, and EscapedEntries adds
 * those still unwritten.
 */
#include "cardgame/spider/rules/undo_stack.h"

#include "cardgame/spider/rules/serialization.h"

namespace CardGame::Spider {

UndoStack UndoStack::FromLog(std::string_view log, Table& table) {
  UndoStack stack;
  if (!log.empty()) stack.m_steps = ReadUndoLog(log, table);
  return stack;
}

std::shared_ptr<SpiderStep> UndoStack::Pop() {
  // Equal sizes mean that the top step has text. Its start was noted before its comma, so the cut
  // removes both. The stack must not be empty.
  if (m_textStarts.size() == m_steps.size()) {
    m_text.resize(m_textStarts.back());
    m_textStarts.pop_back();
  }
  auto step = std::move(m_steps.back());
  m_steps.pop_back();
  return step;
}

std::string_view UndoStack::EscapedEntries() const {
  for (size_t i = m_textStarts.size(); i < m_steps.size(); ++i) {
    m_textStarts.push_back(m_text.size());
    if (i > 0) m_text += ',';
    m_text += EscapedLogEntry(*m_steps[i]);
  }
  return m_text;
}

}  // namespace CardGame::Spider
