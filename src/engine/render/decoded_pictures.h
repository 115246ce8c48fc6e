#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

// Pictures as their files decode, kept so that a new size of one, or a dialog opened again, need
// not decode it again. Once they pass the budget the longest unused go first.
class DecodedPictures {
 public:
  enum class Drawing { Full, Half };

  // A drawing to resample, and the caps in its pixels.
  struct Source {
    std::shared_ptr<const Bitmap> bitmap;
    Caps across;
    Caps down;
  };

  explicit DecodedPictures(size_t budgetBytes) : m_budget(budgetBytes) {}

  // The smallest drawing that makes a bitmap of that size without enlarging what should stay
  // sharp. Caps count pixels of the full drawing.
  static Drawing DrawingFor(const Sprite& sprite, int width, int height, const Caps& across = {},
                            const Caps& down = {});
  // That drawing, and the caps in its pixels.
  struct Choice {
    Drawing drawing;
    Caps across;
    Caps down;
  };
  static Choice ChoiceFor(const Sprite& sprite, int width, int height, Caps across, Caps down);
  Source SourceFor(const Sprite& sprite, int width, int height, Caps across, Caps down);

  // Decodes it when it is not kept. A drawing that the picture lacks gives the full one.
  std::shared_ptr<const Bitmap> Get(const Sprite& sprite, Drawing drawing);
  bool Has(const Sprite& sprite, Drawing drawing) const;
  // What Get would have to decode, or nothing.
  static std::optional<Drawing> ToDecode(const Sprite& sprite, Drawing drawing);
  // Keeps what Sprite::Data::TryDecode gave for that drawing, on whatever thread, as Get would
  // have kept it, logging a damaged file.
  std::shared_ptr<const Bitmap> Keep(const Sprite& sprite, Drawing drawing, Bitmap tried);

  // Decodes pictures asked for ahead, one at a time while `hasTime` says so, in the drawing that
  // serves them at `scale` times their size. Returns whether any are left.
  bool WorkAhead(float scale, const std::function<bool()>& hasTime);

  size_t Bytes() const { return m_bytes; }
  // How often a file had to be decoded.
  int64_t Decodes() const { return m_decodes; }

 private:
  using Key = std::pair<const void*, Drawing>;
  struct Entry {
    std::weak_ptr<const void> source;
    std::shared_ptr<const Bitmap> bitmap;
    std::list<Key>::iterator use;
  };

  const Entry* Find(const Key& key) const;
  void DropUntilFits(size_t moreBytes);

  size_t m_budget;
  size_t m_bytes = 0;
  int64_t m_decodes = 0;
  std::map<Key, Entry> m_entries;
  std::list<Key> m_uses;  // Latest first.
};

// Asks the renderer to decode these pictures (by sprite name) in the time that frames leave over,
// so that the first screen to show one does not wait for it.
void PrepareToDraw(std::vector<std::string> pictures);
bool HasPicturesToPrepare();

}  // namespace engine
