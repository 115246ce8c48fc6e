/*
 * Builds the object trees of three flying effects, all on a clear overlay above the bars that lets
 * touches through. The builders only place the parts and store them in the effect's component;
 * sprites, amounts and movement come from that component's own code. Parts that must move or hide
 * together share a parent box.
 */
#include "ui/effects/notification_bg_effect.h"
#include "ui/effects/notification_effect.h"
#include "ui/effects/tokens_fly_effect.h"
#include "ui/kit/kit.h"

namespace {

// An order within the top sorting layer, not a distance.
constexpr int kAboveTheBars = 100;

// Ten is the most that can land within the effect's time limit. The last ones are used first, so
// they lie nearest the middle.
constexpr Vec2 kTokenPlaces[] = {{-112, 34}, {108, 42}, {-84, -66}, {92, -58}, {6, -92},
                                 {-44, 74},  {48, 66},  {-56, -8},  {52, -12}, {0, 0}};

Object& EffectRoot(Object& parent) {
  return kit::Overlay(parent, {.layer = kit::SortingLayer::TopLayer,
                               .order = kAboveTheBars,
                               .scrim = engine::kClear,
                               .blocksTouches = false});
}

// The outlined number that all three effects use. The name is a parameter because it differs
// between them.
Text& Amount(Object& parent, std::string name, Vec2 at) {
  return kit::Label(parent, std::move(name),
                    {.at = at,
                     .size = {520, 120},
                     .fontSize = 84,
                     .color = kit::color::Sun,
                     .lettering = kit::Lettering::Outlined});
}

}  // namespace

Object& BuildTokensFlyEffect(Object& parent) {
  Object& root = EffectRoot(parent);
  auto& effect = root.Add<TokensFlyEffect>();
  // TokensFlyEffect moves this box to the start position, so the places of the tokens and the
  // number are offsets from there.
  effect.m_contentObj = kit::Box(root, "contentObj");
  for (const Vec2 place : kTokenPlaces) {
    const std::string name = "tokenObjs" + std::to_string(effect.m_tokenObjs.size());
    // The coin and its size are defaults, which a flight may replace with its own sprite and size.
    effect.m_tokenObjs.push_back(
        kit::Picture(*effect.m_contentObj, "coin", {.at = place, .size = {92, 92}, .name = name})
            .object());
  }
  effect.m_tokensNumText = Amount(*effect.m_contentObj, "tokensNumText", {0, 170});
  return root;
}

Object& BuildNotificationEffect(Object& parent) {
  Object& root = EffectRoot(parent);
  auto& effect = root.Add<NotificationEffect>();
  effect.m_imageTarget = kit::Picture(root, "heart", {.name = "imageTarget"});
  effect.m_textNum = Amount(root, "textNum", {0, -150});
  // Hidden at first, because both flights fade the number in once the picture has arrived.
  effect.m_textNum->SetAlpha(0);
  return root;
}

Object& BuildNotificationBgEffect(Object& parent) {
  Object& root = EffectRoot(parent);
  auto& effect = root.Add<NotificationBgEffect>();
  // This is the one box that is scaled and flown, so the glow, the mount and the contents all
  // travel inside it.
  effect.m_trBgk = kit::Box(root, "trBgk");
  kit::Picture(*effect.m_trBgk, "glow", {.size = {620, 620}, .color = kit::color::Sun});

  effect.m_rtBg = kit::Box(*effect.m_trBgk, "rtBg");
  // The negative margins let the card stand out 16 on each side: around an item of 200 by 100 it
  // measures 232 by 132.
  kit::Card(*effect.m_rtBg, "mount").SetMargins(Insets::All(-16));
  // The Show that takes a sprite does not touch rtBg and relies on it being off from the start.
  effect.m_rtBg->SetActive(false);

  // Groups picture and number so that the Show that takes an item can hide both with one call.
  effect.m_goBgk = kit::Box(*effect.m_trBgk, "goBgk");
  effect.m_imageTarget = kit::Picture(*effect.m_goBgk, "gift",
                                      {.at = {0, 30}, .size = {220, 220}, .name = "imageTarget"});
  effect.m_textNum = Amount(*effect.m_goBgk, "textNum", {0, -130});
  return root;
}
