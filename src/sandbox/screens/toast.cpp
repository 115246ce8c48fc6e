/*
 * Shows one short message at a time on the device canvas and removes it by itself.
 */
#include "engine/ui/canvas.h"
#include "sandbox/screens/cover.h"
#include "sandbox/screens/widgets.h"

namespace sandbox {
namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kFadeSeconds = 0.3f;

PerRun<Ref<Object>> s_toast;

}  // namespace

void ShowToast(const std::string& text) {
  // A new message replaces the old one at once instead of waiting for it to fade.
  if (*s_toast) (*s_toast)->Destroy();
  Object& toast = AddPanel(DeviceCanvas(), "Toast", {{0, 420}, {900, 130}, anchor::Bottom},
                           kInk.WithAlpha(0.94f), 48);
  // Above a sheet that opens later.
  toast.Add<engine::Canvas>(engine::SortingLayer::DeviceLayer, 1);
  AddLabel(toast, text, {.size = {820, 110}}, engine::kWhite, {.size = 38, .wrap = true});
  // Gone after 2.5 + 0.3 seconds of real time, even while an ad or a sheet pauses the app.
  tween::Fade(toast, 0, kFadeSeconds).SetDelay(kShowSeconds).SetRealTime().OnComplete([&toast] {
    toast.Destroy();
  });
  *s_toast = toast;
}

}  // namespace sandbox
