/*
 * Runs a list of operations forwards, or backwards to undo it, as later ones may build on earlier
 * ones.
 */
#include "cardgame/rules/step.h"

namespace CardGame {

void ApplyAll(const Operations& operations) {
  // If one throws, those before it stay applied.
  for (const auto& operation : operations) operation->Apply();
}

void RevertAll(const Operations& operations) {
  for (auto operation = operations.rbegin(); operation != operations.rend(); ++operation) {
    (*operation)->Revert();
  }
}

}  // namespace CardGame
