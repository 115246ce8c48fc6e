#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace sandbox {

// An invented game, for the sample ads and the more-games list to advertise.
struct SampleGame {
  std::string Icon() const { return std::string("sandbox/") + id; }
  std::string Package() const { return std::string("com.example.") + id; }

  const char* id;
  const char* name;
  const char* slogan;
  engine::Color backdrop;
};

inline constexpr std::array<SampleGame, 6> kSampleGames{{
    {"pond", "Pebble Pond", "Raise the happiest fish in town", engine::Color::Hex(0x0d5c9e)},
    {"comet", "Comet Post", "Deliver parcels to the stars", engine::Color::Hex(0x33268a)},
    {"quarry", "Glint Quarry", "Dig deep and make it sparkle", engine::Color::Hex(0xa83a22)},
    {"orchard", "Owl Orchard", "Quiet riddles for late nights", engine::Color::Hex(0x17506b)},
    {"regatta", "Tub Regatta", "Small boats, big waves", engine::Color::Hex(0x1668b8)},
    {"toadstool", "Toadstool Row", "Build a street in the moss", engine::Color::Hex(0x1d7040)},
}};

}  // namespace sandbox
