#include "cardgame/klondike/view/solitaire_clock.h"

#include "framework/timer/timer.h"

namespace CardGame::Solitaire {

ClockHooks GameClock() {
  return {
      .startClock =
          [](const engine::Owner& owner, ClockHooks::Tick tick) {
            return Korva::Timer::S()->Post2Update(&owner, std::move(tick));
          },
      // A round that outlives the timer service has nothing left to cancel.
      .cancelClock =
          [](int id) {
            if (const auto timer = Korva::Timer::S()) timer->Cancel(id);
          },
  };
}

}  // namespace CardGame::Solitaire
