#pragma once

#include <functional>
#include <string>

#include "sandbox/sample_games.h"
#include "sandbox/say.h"

// What the pretended phone draws over the game. Sheets and full-screen ads take all input, and
// one that is asked for while another shows waits its turn.
namespace sandbox {

// Called once, when the sheet or ad has closed.
using OnClosed = std::function<void(bool completed)>;

struct SheetButton {
  std::string name;
  std::string label;
};

inline SheetButton CloseButton() { return {"buttonClose", Say("SandboxClose")}; }
inline SheetButton CancelButton() { return {"buttonCancel", Say("SandboxCancel")}; }

struct Sheet {
  std::string title;
  std::string picture;
  std::string heading;
  std::string text;
  // Without one, the sheet only informs.
  SheetButton confirm;
  SheetButton cancel = CancelButton();
  // Only where the game expects to be paused; any other pause it takes for the player leaving.
  bool pausesApp = false;
};

void ShowSheet(Sheet sheet, OnClosed onClosed = {});
// Closes at a tap.
void ShowInterstitial(const SampleGame& game, OnClosed onClosed);
// Completes by playing to its end.
void ShowVideo(const SampleGame& game, OnClosed onClosed);
// Pauses the game and resumes it, like a system screen that has nothing to ask.
void LeaveAppBriefly();

// In screen pixels.
float BannerHeight();
void ShowBanner(const SampleGame& game, bool top);
void HideBanner();

void ShowToast(const std::string& text);

}  // namespace sandbox
