#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "support/temp_folder.h"

// What a frame costs in software in a 540x960 window, beside what bare SDL calls take.
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kPixelsPerUnit = 0.5f;
constexpr int kCards = 104;

struct Picture {
  std::string name;
  Vec2 position;
  Vec2 size;
  Color color;
};

const Picture kBackground{"tables/felt/card_bg_l", {}, {1080, 1920}};

std::vector<Picture> PicturesOf(int card) {
  const std::string face = "cards/faces/classic/";
  const int value = card % 13;
  return {{face + "front", {}, {102, 150}},
          {face + "rank_" + std::to_string(value), {-19, 45}, {56, 50}, Color::Hex(0xd3202f)},
          {face + "small_heart", {28, 48}, {36, 38}},
          {face + (value >= 10 ? "king_red" : "suit_heart"), {0, -27}, {92, 88}}};
}

Vec2 PositionOf(int card, int frame) {
  const float phase = frame * 0.05f + card;
  return Vec2{-450.0f + card % 10 * 100, 700.0f - card / 10 * 130} +
         Vec2{std::sin(phase), std::cos(phase)} * 30;
}

Image& Add(Object& parent, const Picture& picture) {
  Object& object = parent.AddChild(picture.name);
  object.SetAnchoredPosition(picture.position);
  object.SetSize(picture.size);
  auto& image = object.Add<Image>(picture.name.empty() ? Sprite() : LoadSprite(picture.name));
  image.SetColor(picture.color);
  return image;
}

class Table {
 public:
  Table() {
    Add(canvas, kBackground);
    for (int card = 0; card < kCards; ++card) {
      cards.push_back(&canvas.AddChild("card"));
      for (const Picture& picture : PicturesOf(card)) Add(*cards.back(), picture);
    }
    MoveCards(0);
  }

  void MoveCards(int frame) {
    for (int card = 0; card < kCards; ++card) {
      cards[card]->SetAnchoredPosition(PositionOf(card, frame));
    }
  }

  void Measure(benchmark::State& state, const std::function<void(int frame)>& animate) {
    m_renderer.Draw();
    int frame = 0;
    for (auto _ : state) {
      animate(++frame);
      m_engine.RunFrame(1.0f / 60);
      m_renderer.DrawIfChanged();
    }
    state.counters["cache_MB"] = m_renderer.Cache().bytes / 1e6;
  }

 private:
  TempFolder m_folder;
  engine::Engine m_engine{{.dataFolder = m_folder.Path()}};
  engine::Renderer m_renderer{kWidth, kHeight};

 public:
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
  std::vector<Object*> cards;
};

// SDL at its best: every texture is scaled beforehand, and the background is not blended.
class BareSdl {
 public:
  struct Stamp {
    SDL_Texture* texture;
    Picture picture;
  };

  Stamp Load(const Picture& picture, SDL_BlendMode blend) {
    SDL_Texture*& texture = m_textures[picture.name];
    if (!texture) {
      const Vec2 size = picture.size * kPixelsPerUnit;
      const auto file = engine::AssetsFolder() / "art" / (picture.name + ".png");
      const Surface original(IMG_Load(file.c_str()), SDL_FreeSurface);
      const Surface scaled = MakeSurface(
          size, blend == SDL_BLENDMODE_NONE ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888);
      SDL_SetSurfaceBlendMode(original.get(), SDL_BLENDMODE_NONE);
      SDL_BlitScaled(original.get(), nullptr, scaled.get(), nullptr);
      texture = SDL_CreateTextureFromSurface(m_renderer.get(), scaled.get());
      SDL_SetTextureBlendMode(texture, blend);
      const Color tint = picture.color * 255;
      SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    }
    return {texture, picture};
  }

  void Draw(const Stamp& stamp, Vec2 offset) {
    const Vec2 centre = (stamp.picture.position + offset) * kPixelsPerUnit;
    const Vec2 size = stamp.picture.size * kPixelsPerUnit;
    const SDL_Rect area{int(kWidth / 2 + centre.x - size.x / 2),
                        int(kHeight / 2 - centre.y - size.y / 2), int(size.x), int(size.y)};
    SDL_RenderCopy(m_renderer.get(), stamp.texture, nullptr, &area);
  }

  void Present() { SDL_RenderPresent(m_renderer.get()); }

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  static Surface MakeSurface(Vec2 size, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format), SDL_FreeSurface};
  }

  Surface m_target = MakeSurface({kWidth, kHeight}, SDL_PIXELFORMAT_XRGB8888);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer{
      SDL_CreateSoftwareRenderer(m_target.get()), SDL_DestroyRenderer};
  std::map<std::string, SDL_Texture*> m_textures;
};

void MovingCardsInBareSdl(benchmark::State& state) {
  BareSdl sdl;
  const BareSdl::Stamp background = sdl.Load(kBackground, SDL_BLENDMODE_NONE);
  std::vector<std::vector<BareSdl::Stamp>> cards(kCards);
  for (int card = 0; card < kCards; ++card) {
    for (const Picture& picture : PicturesOf(card)) {
      cards[card].push_back(sdl.Load(picture, SDL_BLENDMODE_BLEND));
    }
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    sdl.Draw(background, {});
    for (int card = 0; card < kCards; ++card) {
      const Vec2 position = PositionOf(card, frame);
      for (const BareSdl::Stamp& stamp : cards[card]) sdl.Draw(stamp, position);
    }
    sdl.Present();
  }
}

void MovingCards(benchmark::State& state) {
  Table table;
  table.Measure(state, [&](int frame) { table.MoveCards(frame); });
}

void TurningCards(benchmark::State& state) {
  Table table;
  table.Measure(state, [&](int frame) {
    table.MoveCards(frame);
    for (int card = 0; card < kCards; ++card) {
      table.cards[card]->SetRotation({.z = frame * 3.0f + card * 10});
      table.cards[card]->SetScale(1 + 0.2f * std::sin(frame * 0.1f + card));
    }
  });
}

// A scrim over the table, a panel that keeps changing scale, turning rays and a running counter.
void RewardDialog(benchmark::State& state) {
  Table table;
  Add(table.canvas, {"", {}, kBackground.size, engine::kBlack.WithAlpha(0.6f)});
  Image& panel = Add(table.canvas, {"kit/frame", {}, {940, 1400}});
  panel.SetSlices(Insets::All(panel.GetSprite().NativeSize().x / 3));
  Object& rays = Add(panel.object(), {"kit/rays", {}, {1280, 1280}, Color::Hex(0xf5ae1f)}).object();
  auto& counter = panel.object().AddChild("counter").Add<Text>(
      "", engine::TextStyle{.size = 90, .outlineColor = engine::kBlack, .outlineWidth = 5});
  table.Measure(state, [&](int frame) {
    panel.object().SetScale(0.95f + 0.1f * std::sin(frame * 0.1f));
    rays.SetRotation({.z = frame * 0.5f});
    counter.SetText(std::to_string(frame));
  });
}

// A dozen texts that have never been laid out, in sizes that have not been seen before.
void FirstFrameOfTexts(benchmark::State& state) {
  Table table;
  Object& page = table.canvas.AddChild("page");
  table.Measure(state, [&](int frame) {
    page.DestroyChildren();
    for (int row = 0; row < 12; ++row) {
      Object& label = page.AddChild("label");
      label.SetAnchoredPosition({0, 700 - 120.0f * row});
      label.SetSize({800, 110});
      label.Add<Text>("Win three games to open the chest",
                      engine::TextStyle{.size = 36 + 2 * row + frame * 0.01f,
                                        .wrap = true,
                                        .outlineColor = engine::kBlack,
                                        .outlineWidth = row % 4 == 0 ? 4.0f : 0});
    }
  });
}

// Decodes and scales every picture.
void FirstFrameOfTable(benchmark::State& state) {
  const Table table;
  for (auto _ : state) engine::Renderer(kWidth, kHeight).Draw();
}

void StillTable(benchmark::State& state) {
  Table().Measure(state, [](int) {});
}

BENCHMARK(MovingCardsInBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingCards)->Unit(benchmark::kMillisecond);
BENCHMARK(TurningCards)->Unit(benchmark::kMillisecond);
BENCHMARK(RewardDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameOfTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameOfTable)->Unit(benchmark::kMillisecond);
BENCHMARK(StillTable)->Unit(benchmark::kMicrosecond);

}  // namespace
