#pragma once

#include <string>
#include <string_view>

#include "cardgame/spider/rules/steps.h"

// The undo log: a JSON array of the steps, oldest first. A step or operation is an object with
// one member, named by its type's number.
namespace CardGame::Spider {

// One element of the log, escaped for use inside a JSON string.
std::string EscapedLogEntry(const SpiderStep& step);
std::vector<std::shared_ptr<SpiderStep>> ReadUndoLog(std::string_view log, Table& table);

// Throws std::invalid_argument, naming `what`, unless the value is an integer in the range.
int ReadInteger(const engine::Json& value, int min, int max, std::string_view what);

}  // namespace CardGame::Spider
