#pragma once

// The desktop's stand-in for the Android side of the bridge. What it shows is marked as a sample,
// no money moves, and nothing leaves the machine.
namespace sandbox {

// Makes the sandbox the bridge's host for this run. Call once, after the engine has started.
void Install();

// Whether an ad or a sheet covers the game and takes all input.
bool IsSheetShowing();

}  // namespace sandbox
