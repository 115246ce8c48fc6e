/*
 * Builds the game's theme lists in code instead of reading them from a data file. Small helpers
 * turn an id into a theme, deriving each sprite path from that id, so an id and its asset folder
 * or file must be renamed together. The builder gathers the themes into one component on a child
 * object, and registration hands that builder to the engine under the same name the child gets.
 * The pictures of the felt table are loaded apart from the lists.
 */
#include "cardgame/themes/card_game_resources.h"

#include <fmt/format.h>

#include "cardgame/data/card_game_defines.h"
#include "cardgame/rules/card.h"
#include "cardgame/themes/table_effects.h"
#include "cardgame/themes/win_clips.h"
#include "engine/prelude.h"

namespace CardGame {
namespace {

using Sprites = CardFaceTheme::Sprites;

// The lambdas capture by reference, which is fine because they are used only before the function
// returns. The two colours are 0xRRGGBB values, red first.
CardFaceTheme Face(const std::string& id, uint32_t red, uint32_t black) {
  const auto picture = [&](const std::string& name) {
    return LoadSprite(fmt::format("cards/faces/{}/{}", id, name));
  };
  // File names count from zero, so the first sprite for the prefix "rank" is "rank_0", and a
  // sprite's index in the list equals the card value it shows.
  const auto ranks = [&](std::string_view prefix) {
    Sprites sprites;
    for (int value = 0; value < Card::kValueCount; ++value)
      sprites.push_back(picture(fmt::format("{}_{}", prefix, value)));
    return sprites;
  };
  // The order spade, heart, club, diamond fixes which index each suit has in every list made here.
  const auto suits = [&](const std::string& prefix) {
    return Sprites{picture(prefix + "_spade"), picture(prefix + "_heart"),
                   picture(prefix + "_club"), picture(prefix + "_diamond")};
  };
  const auto courts = [&](const std::string& color) {
    return Sprites{picture("jack_" + color), picture("queen_" + color), picture("king_" + color)};
  };

  CardFaceTheme face{{id}};
  face.cardFace = {picture("front")};
  face.cardNum = {ranks("rank")};
  face.cardNumLarge = {ranks("rank_large")};
  // Four groups, found by position: suit signs, small suit signs, black courts, red courts. The
  // courts run jack, queen, king.
  face.cardSuit = {suits("suit"), suits("small"), courts("black"), courts("red")};
  face.cardSuitLarge = {suits("small_large")};
  face.cardColor = {Color::Hex(red), Color::Hex(black)};
  face.thumbnail = picture("thumbnail");
  return face;
}

CardBackTheme Back(const std::string& id) { return {{id}, LoadSprite("cards/backs/" + id)}; }

TableTheme Table(const std::string& id) {
  return {{id}, LoadSprite("tables/" + id + "/thumbnail"), {.abName = "tables/" + id}};
}

EffectTheme Effect(const std::string& id, Template effect) {
  return {{id}, LoadSprite("effects/" + id + "/thumbnail"), std::move(effect)};
}

// An empty clip is allowed: "cascade" has a picture but no clip.
AnimationTheme Win(const std::string& id, std::optional<engine::AnimationClip> clip) {
  return {{id}, LoadSprite("wins/" + id), std::move(clip)};
}

Object& BuildCardGameDefines(Object& parent) {
  Object& root = parent.AddChild(CardGameDefines::kResourceName);
  auto& defines = root.Add<CardGameDefines>();

  defines.cardFaces = {Face("classic", 0xd3202f, 0x1a2133), Face("royal", 0xa81c2a, 0x2a2018),
                       Face("meadow", 0xe5395f, 0x2c3a5a), Face("midnight", 0xff94a6, 0xe6f3ff)};
  defines.cardBacks = {Back("sapphire"), Back("ruby"),   Back("emerald"), Back("starlight"),
                       Back("waves"),    Back("sunset"), Back("web"),     Back("blossom")};
  defines.tableThemes = {Table("felt"),   Table("wood"),   Table("night"), Table("sea"),
                         Table("velvet"), Table("forest"), Table("dunes"), Table("slate")};
  // Table() gives every theme a bundle name, so this has to follow the assignment above. It acts
  // on whichever table is first, and MakeDefaultResources() loads felt's pictures by name, so felt
  // must stay at the front.
  defines.tableThemes.front().tableBg.abName.clear();
  defines.effectThemes = {Effect("none", nullptr),         Effect("snow", BuildSnow),
                          Effect("petals", BuildPetals),   Effect("fireflies", BuildFireflies),
                          Effect("bubbles", BuildBubbles), Effect("leaves", BuildLeaves)};
  defines.winAnimationThemes = {Win("cascade", std::nullopt), Win("wheel", WheelClip()),
                                Win("spiral", SpiralClip()),  Win("heart", HeartClip()),
                                Win("wave", WaveClip()),      Win("fireworks", FireworksClip())};
  return root;
}

}  // namespace

void RegisterCardGameResources() {
  engine::RegisterResource(CardGameDefines::kResourceName, BuildCardGameDefines);
}

DefaultResources MakeDefaultResources() {
  return {.background = LoadSprite("tables/felt/card_bg_l"),
          .areaBg = LoadSprite("tables/felt/area_bg"),
          .areaFoundation = LoadSprite("tables/felt/area_foundation"),
          .areaHand = LoadSprite("tables/felt/area_hand")};
}

}  // namespace CardGame
