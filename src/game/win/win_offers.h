#pragma once

#include "engine/prelude.h"

namespace win_offers {

// Billing works, no-ads is not yet owned and the remote switch allows it.
bool MayOfferRemoveAds();
// The one guided multiple without a video, on the player's second won deal.
bool IsGuidedMultipleDue();

}  // namespace win_offers
