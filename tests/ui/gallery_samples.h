#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/ui_mgr.h"

// How the game fills the screens that show little until they are given something: the gallery
// photographs and judges each way, and the tap check presses every button of each.
namespace gallery {

// From one won deal on, the table shows the banner.
inline constexpr int kWinsBeforeBanner = 1;
// Dialogs ease in and lists fill within this.
inline constexpr double kSettleSeconds = 1.2;

// Each shows its element once more, filled in one of the ways the game fills it.
using Sample = std::function<void()>;
using SampleMap = std::multimap<std::string, Sample, std::less<>>;
const SampleMap& Samples();

// Dialogs that close at once unless they are given something before they start.
UIMgr::OpenCallback FillOf(UIDialogName name);

// Until the opened element has filled.
double SettleSecondsOf(std::string_view name);

}  // namespace gallery
