#include "ui/text_checks.h"

#include <map>
#include <set>

#include "drive/scene_view.h"
#include "engine/animation/animator.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_data.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace text_checks {
namespace {

using engine::DrawItem, engine::Localization, engine::Object, engine::Rect, engine::Vec2;

// Antialiasing and rounding reach this far into a neighbour without a player seeing it, in units
// of the canvas.
constexpr float kUnseenOverlap = 2;
// Where a picture is at least this opaque, the letters under it are lost; a glow or rays that
// are fainter let them show through.
constexpr float kHidingAlpha = 0.5f;
// Between the points at which a picture's pixels are looked at, in screen pixels.
constexpr float kSampleStep = 3;
// Below this share of its own size a text is hard to read beside its neighbours.
constexpr float kLeastScale = 0.7f;
// A term's placeholder, filled in before it is shown.
constexpr std::string_view kPlaceholderStart = "{";
constexpr std::string_view kPlaceholderEnd = "}";

Rect AreaOf(const DrawItem& item) {
  return item.toScreen.Bounds(item.rect).Intersection(item.clip);
}

// A text that is there for the player to read now.
const engine::Text* ShownText(const DrawItem& item, const Object& root) {
  const Ref<engine::Text> text = item.object->Get<engine::Text>();
  if (!text || !text->IsRunning() || !text->IsEnabled() || text->GetText().empty()) return nullptr;
  if (!item.object->IsWithin(root) || text->Alpha() <= 0 || item.opacity <= 0) return nullptr;
  return text.Get();
}

// A plain see-through rectangle drawn over a text puts it in the background, as the mask of a
// ceremony does: what is then drawn over the mask is meant to be over the text.
bool Veils(const DrawItem& item, const std::vector<Rect>& lines) {
  const Ref<engine::Image> image = item.object->Get<engine::Image>();
  if (!image || !image->IsRunning() || !image->IsEnabled() || image->GetSprite()) return false;
  const float alpha = image->Alpha() * item.opacity;
  const Rect area = AreaOf(item);
  const auto isCovered = [&](const Rect& line) {
    return area.min.x <= line.min.x && area.min.y <= line.min.y && line.Max().x <= area.Max().x &&
           line.Max().y <= area.Max().y;
  };
  return alpha > 0 && alpha < 1 && std::ranges::all_of(lines, isCovered);
}

// A figure that an animation of its own moves over the screen, such as a tapping finger, passes
// over texts on purpose.
bool MovesApartFrom(const Object& picture, const Object& text) {
  for (const Object* at = &picture; at; at = at->Parent()) {
    if (text.IsWithin(*at)) return false;
    const Ref<engine::Animator> animator = at->Get<engine::Animator>();
    if (animator && animator->IsRunning()) return true;
  }
  return false;
}

const engine::Image* ShownPicture(const DrawItem& item, const Object& root) {
  const Ref<engine::Image> image = item.object->Get<engine::Image>();
  if (!image || !image->IsRunning() || !image->IsEnabled() || !image->GetSprite()) return nullptr;
  if (!item.object->IsWithin(root) || image->Alpha() <= 0 || item.opacity <= 0) return nullptr;
  return AreaOf(item).Empty() ? nullptr : image.Get();
}

const engine::Bitmap& PixelsOf(const engine::Sprite& sprite) {
  // Held by their data, so that no other picture takes their place in the cache.
  static std::map<std::shared_ptr<engine::Sprite::Data>, engine::Bitmap> cache;
  auto found = cache.find(sprite.data());
  if (found == cache.end()) found = cache.emplace(sprite.data(), sprite.data()->Decode()).first;
  return found->second;
}

// The picture's opacity at a screen point, as it is drawn.
float OpacityAt(const DrawItem& item, const engine::Image& image, Vec2 point) {
  const auto share = image.PictureShareAt(item.rect, item.toScreen.Inverse().Point(point));
  if (!share) return 0;
  const engine::Bitmap& pixels = PixelsOf(image.GetSprite());
  const auto pixelAt = [](float part, int side) {
    return std::clamp(static_cast<int>(part * side), 0, side - 1);
  };
  const engine::Pixel pixel =
      pixels.Row(pixelAt(share->y, pixels.Height()))[pixelAt(share->x, pixels.Width())];
  return float(pixel >> 24) / 255 * image.Alpha() * item.opacity;
}

bool HidesAnyOf(const DrawItem& item, const engine::Image& image, const Rect& area) {
  for (float y = area.min.y + kSampleStep / 2; y < area.Max().y; y += kSampleStep) {
    for (float x = area.min.x + kSampleStep / 2; x < area.Max().x; x += kSampleStep) {
      if (OpacityAt(item, image, {x, y}) >= kHidingAlpha) return true;
    }
  }
  return false;
}

// Each drawn line of the text in screen pixels, as far as it is not clipped away.
std::vector<Rect> LinesOnScreen(const DrawItem& item, const engine::Text& text) {
  std::vector<Rect> lines;
  for (const engine::Text::DrawnLine& line : text.DrawnLines(item.rect)) {
    const Rect shown = item.toScreen.Bounds(line.ink).Intersection(item.clip);
    if (!shown.Empty()) lines.push_back(shown);
  }
  return lines;
}

// How far, in units of the canvas, the first line that the picture hides runs under it.
std::optional<float> OverlapUnder(const std::vector<Rect>& lines, const DrawItem& item,
                                  const engine::Image& picture) {
  const Rect area = AreaOf(item);
  const float unseen = kUnseenOverlap * item.canvasScale;
  for (const Rect& line : lines) {
    const Rect under = line.Intersection(area);
    if (under.size.x <= unseen || under.size.y <= unseen) continue;
    if (HidesAnyOf(item, picture, under)) return under.size.x / item.canvasScale;
  }
  return std::nullopt;
}

// What a player reads: the letters without the markup, an inline picture as nothing.
std::string PlainText(std::string_view text) {
  std::string plain;
  for (const engine::TextSpan& span : engine::ParseMarkup(text, 1, true)) {
    if (!span.picture) plain += span.text;
  }
  return plain;
}

bool HasLetters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

// A text whose placeholders may stand for anything: the parts between them, in order.
using Pattern = std::vector<std::string>;

Pattern PatternOf(const std::string& text) {
  Pattern parts{""};
  for (size_t at = 0; at < text.size();) {
    const size_t start = text.find(kPlaceholderStart, at);
    const size_t end = text.find(kPlaceholderEnd, start);
    if (start == text.npos || end == text.npos) {
      parts.back() += text.substr(at);
      break;
    }
    parts.back() += text.substr(at, start - at);
    parts.emplace_back();
    at = end + kPlaceholderEnd.size();
  }
  return parts;
}

bool Matches(std::string_view text, const Pattern& pattern) {
  if (pattern.size() == 1) return text == pattern.front();
  if (!text.starts_with(pattern.front()) || !text.ends_with(pattern.back())) return false;
  size_t at = pattern.front().size();
  const size_t end = text.size() - pattern.back().size();
  if (at > end) return false;
  for (size_t part = 1; part + 1 < pattern.size(); ++part) {
    at = text.find(pattern[part], at);
    if (at == text.npos || at + pattern[part].size() > end) return false;
    at += pattern[part].size();
  }
  return true;
}

// The English texts that one language shows otherwise, and that language's own texts.
struct Foreign {
  std::vector<Pattern> english;
  std::set<std::string, std::less<>> own;
};

Foreign ForeignOf(const std::string& language) {
  Foreign foreign;
  for (const std::string& term : Localization::Terms()) {
    const std::string english = PlainText(Localization::Translate(term, "English"));
    const std::string translated = PlainText(Localization::Translate(term, language));
    foreign.own.insert(translated);
    const Pattern pattern = PatternOf(english);
    if (translated != english && std::ranges::any_of(pattern, HasLetters)) {
      foreign.english.push_back(pattern);
    }
  }
  return foreign;
}

const Foreign& ForeignOfCurrent() {
  static std::map<std::string, Foreign> cache;
  const std::string& language = Localization::CurrentLanguage().name;
  auto found = cache.find(language);
  if (found == cache.end()) found = cache.emplace(language, ForeignOf(language)).first;
  return found->second;
}

bool IsEnglishOnly(const std::string& shown, const Foreign& foreign) {
  if (foreign.own.contains(shown)) return false;
  return std::ranges::any_of(foreign.english,
                             [&](const Pattern& pattern) { return Matches(shown, pattern); });
}

// The word, or the part of one, at each end of a text: up to its first space and from its last.
std::u32string FirstWordOf(const std::u32string& line) {
  return line.substr(0, std::ranges::find_if(line, engine::IsSpace) - line.begin());
}
std::u32string LastWordOf(const std::u32string& line) {
  const auto space = std::ranges::find_if(line.rbegin(), line.rend(), engine::IsSpace);
  return line.substr(line.rend() - space);
}

// The two halves of a Korean word that wrapping has split between the lines, if it has.
std::optional<std::pair<std::string, std::string>> KoreanWordSplitBetween(
    const engine::Text::DrawnLine& above, const engine::Text::DrawnLine& below) {
  if (below.startsParagraph) return std::nullopt;
  const std::u32string end = LastWordOf(engine::DecodeUtf8(above.text));
  const std::u32string start = FirstWordOf(engine::DecodeUtf8(below.text));
  if (end.empty() || start.empty()) return std::nullopt;
  if (std::ranges::none_of(end + start, engine::IsHangul)) return std::nullopt;
  return std::pair{engine::EncodeUtf8(end), engine::EncodeUtf8(start)};
}

}  // namespace

std::vector<std::string> TextsUnderPictures(const Object& root) {
  const drive::SceneView view;
  const std::vector<DrawItem>& items = view.Items();
  std::vector<std::string> findings;
  for (auto item = items.begin(); item != items.end(); ++item) {
    const engine::Text* text = ShownText(*item, root);
    if (!text) continue;
    const std::vector<Rect> lines = LinesOnScreen(*item, *text);
    for (auto later = std::next(item); later != items.end() && !lines.empty(); ++later) {
      if (Veils(*later, lines)) break;
      const engine::Image* picture = ShownPicture(*later, root);
      if (!picture || MovesApartFrom(*later->object, *item->object)) continue;
      if (const auto across = OverlapUnder(lines, *later, *picture)) {
        findings.push_back(fmt::format("{} \"{}\" runs {:.0f} units under {}",
                                       view.PathOf(*item->object), text->GetText(), *across,
                                       view.PathOf(*later->object)));
      }
    }
  }
  return findings;
}

std::vector<std::string> EnglishTexts(const Object& root) {
  if (Localization::CurrentLanguage().code == "en") return {};
  const Foreign& foreign = ForeignOfCurrent();
  const drive::SceneView view;
  std::vector<std::string> findings;
  for (const DrawItem& item : view.Items()) {
    const engine::Text* text = ShownText(item, root);
    if (!text || !drive::SceneView::IsVisible(item)) continue;
    if (IsEnglishOnly(PlainText(text->GetText()), foreign)) {
      findings.push_back(
          fmt::format("{} shows \"{}\" in English", view.PathOf(*item.object), text->GetText()));
    }
  }
  return findings;
}

std::vector<std::string> KoreanWordsBrokenAcrossLines(const Object& root) {
  const drive::SceneView view;
  const std::string& language = Localization::CurrentLanguage().code;
  std::vector<std::string> findings;
  for (const DrawItem& item : view.Items()) {
    const engine::Text* text = ShownText(item, root);
    if (!text || !drive::SceneView::IsVisible(item)) continue;
    const std::vector<engine::Text::DrawnLine> lines = text->DrawnLines(item.rect);
    for (size_t below = 1; below < lines.size(); ++below) {
      if (const auto halves = KoreanWordSplitBetween(lines[below - 1], lines[below])) {
        findings.push_back(fmt::format("{} in {} breaks a word between lines: \"{}\" | \"{}\"",
                                       view.PathOf(*item.object), language, halves->first,
                                       halves->second));
      }
    }
  }
  return findings;
}

std::vector<std::string> SqueezedTexts(const Object& root) {
  const drive::SceneView view;
  std::vector<std::string> findings;
  for (const DrawItem& item : view.Items()) {
    const engine::Text* text = ShownText(item, root);
    if (!text || !drive::SceneView::IsVisible(item)) continue;
    const float scale = text->DrawnScale(item.rect);
    if (scale >= kLeastScale) continue;
    // Rounded down, so that a failing size never reads as the least allowed one.
    findings.push_back(fmt::format(
        "{} \"{}\" is drawn at {} % of its size in {}", view.PathOf(*item.object), text->GetText(),
        static_cast<int>(scale * 100), Localization::CurrentLanguage().code));
  }
  return findings;
}

std::vector<std::string> Findings(const Object* root) {
  if (!root) return {};
  std::vector<std::string> findings = TextsUnderPictures(*root);
  std::ranges::move(EnglishTexts(*root), std::back_inserter(findings));
  std::ranges::move(KoreanWordsBrokenAcrossLines(*root), std::back_inserter(findings));
  std::ranges::move(SqueezedTexts(*root), std::back_inserter(findings));
  return findings;
}

}  // namespace text_checks
