#pragma once

namespace CardGame {

// Where a deal stands. The numbers are stored in save records.
enum class RoundStatus { Standby, Playing, Autocompletable, Autocompleting, Failed, Win };

constexpr bool AcceptsInput(RoundStatus status) {
  return status != RoundStatus::Standby && status != RoundStatus::Autocompleting &&
         status != RoundStatus::Win;
}

}  // namespace CardGame
