#pragma once

#include "cardgame/spider/rules/table.h"
#include "cardgame/spider/rules/undo_stack.h"

// A stored table may be damaged. Both checks throw an exception that says what is wrong.
namespace CardGame::Spider {

// The rules rely on this between any two steps: every card lies on the table once, the touchable
// cards are the top runs, the stock is face down and the collection holds whole runs.
void CheckTable(const Table& table);

// Undoes every step, checking the table each time, and then puts the table back as it was.
void CheckUndoSteps(Table& table, UndoStack steps);

}  // namespace CardGame::Spider
