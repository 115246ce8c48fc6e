#pragma once

#include <memory>
#include <vector>

namespace CardGame {

// One undoable change of a table. It points into the table it was built for.
class Operation {
 public:
  virtual ~Operation() = default;
  virtual void Apply() = 0;
  virtual void Revert() = 0;
};

// Shared, because a step on the undo stack and one handed to the view may hold the same operation.
using Operations = std::vector<std::shared_ptr<Operation>>;

void ApplyAll(const Operations& operations);
// From the last to the first.
void RevertAll(const Operations& operations);

// One undoable unit of play.
class Step {
 public:
  virtual ~Step() = default;
  void Apply() { ApplyAll(operations); }
  void Revert() { RevertAll(operations); }

  Operations operations;
};

}  // namespace CardGame
