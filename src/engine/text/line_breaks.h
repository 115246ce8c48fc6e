#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Bytes of a text, from `start` up to `end`.
struct ByteRange {
  size_t start = 0;
  size_t end = 0;
};

// Where a wrapped line of `text` in `language` must not break, though Unicode's rules let it: the
// stretches that a line keeps together, in order and apart from one another. A stretch that does
// not fit a line runs past its end, and the text shrinks as any other that does not fit.
std::vector<ByteRange> StretchesKeptWhole(std::string_view text, std::string_view language);

}  // namespace engine
