#pragma once

#include "engine/prelude.h"

namespace win_offers {

// Billing works, no-ads is not yet owned, the remote switch allows it and the bundle screen
// exists.
bool MayOfferRemoveAds();
// Opens the no-ads bundle; for the remove-ads buttons of the win screens.
void OpenRemoveAds();
// The one guided multiple without a video, on the player's second won deal.
bool IsGuidedMultipleDue();

}  // namespace win_offers
