#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "sandbox/say.h"

namespace sandbox {

// An invented game, for the sample ads and the more-games list to advertise.
struct SampleGame {
  std::string Icon() const { return std::string("sandbox/") + id; }
  std::string Package() const { return std::string("com.example.") + id; }
  std::string Slogan() const { return Say(sloganTerm); }

  const char* id;
  // A brand, the same in every language.
  const char* name;
  const char* sloganTerm;
  engine::Color backdrop;
};

inline constexpr std::array<SampleGame, 6> kSampleGames{{
    {"pond", "Pebble Pond", "SandboxSloganPond", engine::Color::Hex(0x0d5c9e)},
    {"comet", "Comet Post", "SandboxSloganComet", engine::Color::Hex(0x33268a)},
    {"quarry", "Glint Quarry", "SandboxSloganQuarry", engine::Color::Hex(0xa83a22)},
    {"orchard", "Owl Orchard", "SandboxSloganOrchard", engine::Color::Hex(0x17506b)},
    {"regatta", "Tub Regatta", "SandboxSloganRegatta", engine::Color::Hex(0x1668b8)},
    {"toadstool", "Toadstool Row", "SandboxSloganToadstool", engine::Color::Hex(0x1d7040)},
}};

}  // namespace sandbox
