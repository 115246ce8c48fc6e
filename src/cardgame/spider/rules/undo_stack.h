#pragma once

#include <string>
#include <string_view>

#include "cardgame/spider/rules/steps.h"

namespace CardGame::Spider {

// The steps played so far, and the undo log that stores them. The log is written after every
// move, so the text of a step is made only once.
class UndoStack {
 public:
  // Binds the steps to `table`. Throws on a log that is malformed or names what is not there.
  static UndoStack FromLog(std::string_view log, Table& table);

  bool Empty() const { return m_steps.empty(); }
  int Count() const { return static_cast<int>(m_steps.size()); }
  const SpiderStep& Top() const { return *m_steps.back(); }

  void Push(std::shared_ptr<SpiderStep> step) { m_steps.push_back(std::move(step)); }
  // A step must be off the stack while it is changed.
  std::shared_ptr<SpiderStep> Pop();

  // The log's elements, joined by commas and escaped for use inside a JSON string. Valid until the
  // stack changes.
  std::string_view EscapedEntries() const;

 private:
  std::vector<std::shared_ptr<SpiderStep>> m_steps;
  mutable std::string m_text;                // Of the oldest steps, as many as have been written.
  mutable std::vector<size_t> m_textStarts;  // Where each of them begins.
};

}  // namespace CardGame::Spider
