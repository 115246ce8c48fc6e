/*
 * Builds the widget trees of the bottom bar and of the notices that rise over it, and hands their
 * parts to the components that run them. BuildGameControlBar adds its component first and then
 * stores the widgets that component drives in its fields, partly through the helpers for the hint
 * pill and the floating buttons. The notices share one frame from Notice, which leaves a button
 * row for its caller to fill. No click handler is attached here, so the components depend on these
 * fields being set.
 */
#include "game/bottom_notices.h"
#include "game/game_control_bar.h"
#include "store/bag/bag_dialog.h"
#include "ui/kit/kit.h"

// The bar lies in the strip below the tableau, above the banner's room.
namespace {

namespace color = kit::color;
namespace font = kit::font;
namespace space = kit::space;

constexpr float kBarBottom = 150;  // The banner's room.
constexpr float kBarWidth = 1040;
constexpr float kBarHeight = 180;
constexpr float kButtonWidth = 168;
constexpr float kIconSize = 76;

struct BarButtonOptions {
  std::string icon;
  std::string label;  // A term.
};

// A white icon over its label, on the bar's glass.
engine::Button& BarButton(Object& row, std::string name, const BarButtonOptions& options) {
  // The button is 160 high. Measured from its top, the icon fills 18 to 94 and the label 102 to
  // 146, so 8 units stay free between them.
  auto& button = kit::BareButton(row, std::move(name), {.size = {kButtonWidth, kBarHeight - 20}});
  Object& face = kit::FaceOf(button);
  kit::Icon(face, options.icon,
            {.at = {0, -18}, .size = {kIconSize, kIconSize}, .anchor = anchor::Top});
  kit::Label(face, "label",
             {.at = {0, 14},
              .size = {kButtonWidth, 44},
              .anchor = anchor::Bottom,
              .term = options.label,
              .fontSize = font::Small,
              .color = color::White,
              .lettering = kit::Lettering::Raised});
  return button;
}

// The pill hangs in the bar's own box, 20 above its top edge, so it slides along with the bar. It
// starts hidden.
void AddHintStep(GameControlBar& bar, Object& container) {
  Object& step =
      kit::Box(container, "goHintStep",
               {.at = {0, kBarHeight + 20}, .size = {560, 80}, .anchor = anchor::Bottom});
  // Half of the height of 80, which rounds the ends completely.
  kit::Panel(step, "pill", {.color = color::Glass, .radius = 40});
  bar.m_textHint = kit::Label(step, "textHint",
                              {.size = {520, 64}, .fontSize = font::Body, .color = color::White});
  bar.m_goHintStep = step;
  step.SetActive(false);
}

// These hang from the bar's box too, at 204 above its lower edge: 180 of bar and 24 of air. The
// auto-win button starts hidden and sits at the right, the test button at the left.
void AddFloatingButtons(GameControlBar& bar, Object& container) {
  bar.m_buttonAutoWin = kit::Button(container, "buttonAutoWin",
                                    {.at = {-space::Gap, kBarHeight + 24},
                                     .size = {300, space::ButtonHeight},
                                     .anchor = anchor::BottomRight,
                                     .label = "Auto Win",
                                     .style = kit::Golden,
                                     .icon = "forward"});
  bar.m_buttonAutoWin->object().SetActive(false);
  bar.m_buttonTestWin = kit::Button(container, "buttonTestWin",
                                    {.at = {space::Gap, kBarHeight + 24},
                                     .size = {220, space::ButtonHeight},
                                     .anchor = anchor::BottomLeft,
                                     .text = "Test Win",
                                     .style = kit::Danger});
  // Just under the bar, clear of its rounded edge and of the piles above.
  bar.m_gameID = kit::Label(container, "gameID",
                            {.at = {0, -34},
                             .size = {600, 30},
                             .anchor = anchor::Bottom,
                             .fontSize = font::Caption - 8,
                             .color = color::White.WithAlpha(0.45f)});
}

}  // namespace

// Nests three layers: the root is switched on and off, rtContainer slides, and the inner box gives
// the bar its place and size.
Object& BuildGameControlBar(Object& parent) {
  Object& root = kit::Fill(parent, "gameControlBar");
  // Added before the widgets so that each helper can write straight into the component's fields.
  auto& bar = root.Add<GameControlBar>();
  // At the anchored position 0 the bar shows; it slides from there.
  Object& slide = kit::Fill(root, "rtContainer");
  bar.m_rtContainer = slide;
  // The offset of 150 sits on this inner box and not on the sliding layer, which can therefore
  // rest at 0.
  Object& container =
      kit::Box(slide, "bar",
               {.at = {0, kBarBottom}, .size = {kBarWidth, kBarHeight}, .anchor = anchor::Bottom});
  kit::Panel(container, "glass", {.color = color::Glass, .radius = 56});

  Object& row =
      kit::Row(container, "buttons", {.size = {kBarWidth - 40, kBarHeight}, .spacing = 0});
  bar.m_buttonSetting = BarButton(row, "buttonSetting", {.icon = "settings", .label = "Settings"});
  bar.m_goNewTag = kit::Badge(bar.m_buttonSetting->object(), "goNewTag", {}, {-40, -20});
  auto& themes = BarButton(row, "buttonTheme", {.icon = "bag", .label = "Themes"});
  kit::Badge(themes.object(), "ImageNewTag", {}, {-40, -20}).SetActive(false);
  // The theme button brings its own component, so the bar keeps no reference to it.
  themes.object().Add<ButtonTheme>().m_bagType = BagDialog::eBagType::GAME;
  bar.m_buttonPlay = BarButton(row, "buttonPlay", {.icon = "play", .label = "Menu"});
  auto& magic = BarButton(row, "buttonMagic", {.icon = "wand", .label = "Wand"});
  bar.m_buttonMagic = magic;
  // The same object as the button above, kept so that the whole wand button can be shown or
  // hidden.
  bar.m_goMagic = magic.object();
  bar.m_buttonHint = BarButton(row, "buttonHint", {.icon = "hint", .label = "Hint"});
  // BarButton hangs icon and label on the face, so both pulse together.
  bar.m_goHintIcon = kit::FaceOf(*bar.m_buttonHint);
  bar.m_buttonUndo = BarButton(row, "buttonUndo", {.icon = "undo", .label = "Undo"});

  AddHintStep(bar, container);
  AddFloatingButtons(bar, container);
  // The bar is handed back inactive; whoever shows it has to activate the root.
  root.SetActive(false);
  return root;
}

// The notices rise from the bottom edge.

namespace {

// References into the tree that Notice built. They hold only while the overlay lives, so keep them
// no longer than the building takes.
struct NoticeParts {
  Object& root;
  Object& container;
  Object& buttons;
};

// The frame common to the notices. The caller still has to add its component to the root and its
// buttons to the row.
NoticeParts Notice(Object& parent, const char* name, const char* titleTerm, const char* textTerm,
                   const char* picture) {
  // A clear scrim that lets touches through keeps the table and the bar usable while a notice is
  // up.
  Object& root = kit::Overlay(parent, {.scrim = engine::kClear, .blocksTouches = false});
  root.SetName(name);
  Object& container =
      kit::Box(root, "mainContainer",
               {.at = {0, kBarBottom + 20}, .size = {kBarWidth, 420}, .anchor = anchor::Bottom});
  Object& card = kit::Card(container, "card", {.color = color::Paper});
  // The overlay passes touches on, so the card has to take its own, or a tap on it would reach
  // what lies beneath.
  card.SetTakesTouches(true);
  kit::Picture(
      card, picture,
      {.at = {space::Margin, -space::Margin}, .size = {150, 150}, .anchor = anchor::TopLeft});
  // The text starts at 200 to clear the picture and ends at 1000, which leaves 40 of the card's
  // 1040 at the right.
  kit::Label(card, "textTitle",
             {.at = {200, -space::Margin},
              .size = {800, 70},
              .anchor = anchor::TopLeft,
              .term = titleTerm,
              .fontSize = font::Heading,
              .color = color::Ink,
              .align = kit::Align::Left});
  kit::Label(card, "textContent",
             {.at = {200, -110},
              .size = {800, 90},
              .anchor = anchor::TopLeft,
              .term = textTerm,
              .fontSize = font::Small,
              .color = color::SoftInk,
              .align = kit::Align::Left,
              .wrap = true});
  Object& buttons = kit::Row(
      card, "buttons",
      {.at = {0, space::Margin}, .size = {980, space::ButtonHeight}, .anchor = anchor::Bottom});
  return {root, container, buttons};
}

}  // namespace

Object& BuildGameOverNotification(Object& parent) {
  auto parts = Notice(parent, "GameOverNotification", "No more moves",
                      "Play this deal again, or let the wand collect a run.", "alert");
  auto& notice = parts.root.Add<GameOverNotification>();
  notice.m_mainContainer = parts.container;
  // The three buttons take 280 + 300 + 300 = 880 of the row's 980, leaving 100 for the gaps. A
  // wider button has to fit into that.
  notice.m_buttonClose =
      kit::Button(parts.buttons, "buttonClose",
                  {.size = {280, space::ButtonHeight}, .label = "Close", .style = kit::Secondary});
  notice.m_buttonReplay =
      kit::Button(parts.buttons, "buttonReplay",
                  {.size = {300, space::ButtonHeight}, .label = "Replay", .icon = "restart"});
  notice.m_buttonMagic = kit::Button(
      parts.buttons, "buttonMagic",
      {.size = {300, space::ButtonHeight}, .label = "Wand", .style = kit::Golden, .icon = "wand"});
  return parts.root;
}

Object& BuildAutoCompleteNotification(Object& parent) {
  auto parts = Notice(parent, "AutoCompleteNotification", "All cards are open",
                      "Shall the rest of the deal play itself?", "star");
  // The component goes on the overlay's root, while m_mainContainer is the box that holds the
  // card.
  auto& notice = parts.root.Add<AutoCompleteNotification>();
  notice.m_mainContainer = parts.container;
  notice.m_buttonClose = kit::Button(
      parts.buttons, "buttonClose",
      {.size = {360, space::ButtonHeight}, .label = "Not now", .style = kit::Secondary});
  notice.m_buttonOK =
      kit::Button(parts.buttons, "buttonOK",
                  {.size = {440, space::ButtonHeight}, .label = "Auto Win", .icon = "forward"});
  return parts.root;
}
