#pragma once

#include <list>
#include <unordered_map>

#include "engine/text/text_artwork.h"
#include "engine/text/text_layout.h"

namespace engine {

// Laid-out texts and their artwork, kept by everything that makes them, so that a screen opened
// again is neither laid out nor painted again. The longest unused go once there are too many.
class LayoutCache {
 public:
  // Colours play no part in a layout, so they are left out of the style.
  static std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style,
                                                  const std::string& language,
                                                  TextLayout::Wrap wrap);
  static std::shared_ptr<const TextArtwork> Artwork(const TextArtwork::Options& options);

  // For tests.
  static size_t LayoutCount();
  static size_t ArtworkCount();
  static constexpr size_t kMostLayouts = 400;
  static constexpr size_t kMostArtworks = 200;
};

}  // namespace engine
