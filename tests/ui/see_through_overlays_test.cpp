#include "game/screens_fixture.h"
#include "ui/dialog_backdrop.h"

namespace {

// An overlay that plays over a dialog leaves it in sight: the guide points at one of the bag's
// buttons, a star flies out of the win's reward bar, the chest's rewards fly out of it and a new
// card face is revealed over the faces.
TEST_F(ScreensTest, TheSeeThroughOverlaysLeaveTheirDialogInSight) {
  LaunchWithScreens();
  const std::pair<UIDialogName, UIDialogName> overlays[] = {
      {UIDialogName::GuideDialog, UIDialogName::BagDialog},
      {UIDialogName::StarFlyToBoxDialog, UIDialogName::WinRewardDialog},
      {UIDialogName::StarChestClaimingDialog, UIDialogName::StarChest},
      {UIDialogName::CardFaceNewCardCommingDialog, UIDialogName::BagCardFaceDialog},
  };
  UIMgr& ui = UIMgr::S();
  for (const auto& [overlay, beneath] : overlays) {
    SCOPED_TRACE(NameOf(overlay));
    // Neither is filled, so neither may start: the manager decides what is covered as they open.
    ui.OpenUIDialog(beneath);
    ui.OpenUIDialog(overlay);
    EXPECT_FALSE(DialogBackdrop::IsCovered(*ui.GetOpenedUIDialogByName(beneath)));
    ui.CloseUIDialog(overlay);
    ui.CloseUIDialog(beneath);
  }
  RunFrames();
}

}  // namespace
