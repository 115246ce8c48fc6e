/*
 * Lays out the developer dialog and the button that opens it, and binds the parts to TestDialog
 * and ButtonTest. No handlers are added and no switches are read here: the components do both when
 * they start, through the references set below. A reference they use must therefore be bound here.
 */
#include "engine/ui/input_field.h"
#include "game/dev/test_dialog.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
// Shared by the buttons and the grid cells, so both change together. Two columns take 760 of the
// grid's 800, which leaves 40 for spacing.
constexpr Vec2 kButton{380, 104};

engine::Button& AddAction(Object& grid, std::string name, const char* text,
                          kit::ButtonStyle style) {
  return kit::Button(grid, std::move(name), {.size = kButton, .text = text, .style = style});
}

}  // namespace

// For developers only, so its texts are plain English and need no terms.
Object& BuildTestDialog(Object& parent) {
  auto dialog = kit::Dialog(parent, {.title = "", .height = 1100});
  auto& test = dialog.root.Add<TestDialog>();
  dialog.title.SetText("Developer");
  test.m_buttonClose = dialog.close;
  test.m_textDeviceId = kit::Label(dialog.body, "textDeviceId",
                                   {.at = {0, -10},
                                    .size = {800, 60},
                                    .anchor = anchor::Top,
                                    .fontSize = kit::font::Small,
                                    .color = color::SoftInk});
  engine::InputField& field =
      kit::TextField(dialog.body, "inputExp", {.at = {0, -90}, .anchor = anchor::Top});
  // TestDialog reads what was typed through this text, so it must be the field's own and not a
  // separate label.
  test.m_textExp = field.m_text;

  Object& grid = kit::Grid(
      dialog.body, "actions",
      {.at = {0, -240}, .size = {800, 700}, .anchor = anchor::Top, .columns = 2, .cell = kButton});
  test.m_buttonAddCoin = AddAction(grid, "buttonAddCoin", "Add coins", kit::Golden);
  test.m_buttonAddThemeItem = AddAction(grid, "buttonAddThemeItem", "Add theme item", kit::Primary);
  test.m_buttonChangeRank = AddAction(grid, "buttonChangeRank", "Set level", kit::Primary);
  // One button for two actions: "60fps" in the field sets the frame rate, and a plain number is
  // stored.
  test.m_buttonExpConfirm = AddAction(grid, "buttonExpConfirm", "Store / fps", kit::Secondary);
  test.m_buttonAddStars = AddAction(grid, "buttonAddStars", "Add stars", kit::Secondary);
  test.m_buttonClearNoAd = AddAction(grid, "buttonClearNoAd", "Clear no-ads", kit::Danger);
  test.m_buttonChangeLevelUpExp =
      AddAction(grid, "buttonChangeLevelUpExp", "Level-up exp", kit::Secondary);
  test.m_buttonChangeLevelUpExp->object().SetActive(false);
  return dialog.root;
}

ButtonTest& BuildButtonTest(Object& parent, Vec2 at, Vec2 anchor) {
  engine::Button& button = kit::Button(
      parent, "buttonTest",
      {.at = at, .size = {200, 112}, .anchor = anchor, .text = "Test", .style = kit::Danger});
  // The component sits on the button's own object, so when ButtonTest switches its object off, the
  // whole button disappears.
  auto& test = button.object().Add<ButtonTest>();
  test.m_button = button;
  // The label already made for the button is reused, as ButtonTest::Start replaces its text with
  // the version.
  test.m_buttonText = kit::LabelOf(button);
  return test;
}
