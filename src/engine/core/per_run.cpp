#include "engine/core/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<Action> s_cleanUps;
PerRun<Owner> s_runOwner;

}  // namespace

void AtEndOfRun(Action cleanUp) { s_cleanUps.push_back(std::move(cleanUp)); }

void EndRun() {
  // A clean-up may touch something that is already gone and so register it again.
  while (!s_cleanUps.empty()) {
    const Action cleanUp = std::move(s_cleanUps.back());
    s_cleanUps.pop_back();
    cleanUp();
  }
}

Owner& RunOwner() { return *s_runOwner; }

}  // namespace engine
