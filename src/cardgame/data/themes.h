#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// What the themes of the card table are made of.
namespace CardGame {

struct Theme {
  enum class Type { CardFace, CardBack, TableBg, TableEffect, WinAnimation };

  std::string id;
};

// Ranks are listed by card value, suits by suit, and court pictures from Jack to King.
struct CardFaceTheme : Theme {
  using Sprites = std::vector<engine::Sprite>;

  struct CardFaceBg {
    engine::Sprite resource;
  };
  struct CardNum {
    Sprites resources;
  };
  struct CardNumLarge {
    Sprites resources;
  };
  struct CardSuit {
    Sprites mainSuitResources;
    Sprites subSuitResources;
    Sprites headBlackResources;
    Sprites headRedResources;
  };
  struct CardSuitLarge {
    Sprites subSuitResources;
  };
  struct CardColor {
    engine::Color redColor;
    engine::Color blackColor;
  };

  CardFaceBg cardFace;
  CardNum cardNum;
  CardNumLarge cardNumLarge;
  CardSuit cardSuit;
  CardSuitLarge cardSuitLarge;
  CardColor cardColor;
  engine::Sprite thumbnail;
};

struct CardBackTheme : Theme {
  engine::Sprite resource;
};

// The table's pictures for a theme that names no bundle.
struct DefaultResources {
  engine::Sprite background;
  engine::Sprite areaBg;
  engine::Sprite areaFoundation;
  engine::Sprite areaHand;
};

struct TableTheme : Theme {
  // A picture that the bundle lacks is an empty sprite.
  struct TableBg {
    engine::Sprite bgResource() const;
    engine::Sprite areaBgResource() const;
    engine::Sprite areaIconFoundationResource() const;
    engine::Sprite areaIconHandResource() const;

    std::string abName;  // Empty for the default resources.
  };

  engine::Sprite thumbnail;
  TableBg tableBg;
};

struct EffectTheme : Theme {
  engine::Sprite thumbnail;
  engine::Template resource;  // Null for no effect.
  std::string abName;
  std::string resourceName;
};

struct AnimationTheme : Theme {
  engine::Sprite thumbnail;
  std::optional<engine::AnimationClip> resource;  // Without one the cards fall.
};

}  // namespace CardGame
