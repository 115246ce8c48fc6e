#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

// What a player finds wrong with the controls of one screen element as the frame shows it now.
// Each finding is a sentence that names the control, such as "ResultRewardDialog/buttonClose is
// covered near its bottom left by SampleBanner".
namespace reach {

// Every control in `root` that a player must press, judged by the input's own hit test at its
// centre and near its corners: each of these points must land on the control or inside it. What
// its scrolling list clips away is skipped, and so is a backdrop that closes a dialog when tapped
// beside it, which the dialog covers on purpose.
std::vector<std::string> CoveredControls(const engine::Object& root);

// Controls in `root` that show one picture twice, such as two video marks on one button.
std::vector<std::string> DoublePictures(const engine::Object& root);

}  // namespace reach
