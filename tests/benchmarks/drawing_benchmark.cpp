#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "engine/core/assets.h"
#include "engine/desktop/desktop.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "support/temp_folder.h"

// What a frame costs in software in a 540x960 window, beside what bare SDL calls take to draw
// the same pictures, and what a still table costs.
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

// The background and the cards, on a screen canvas of the running engine.
struct TableScene {
  TableScene() {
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

  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
  std::vector<Object*> cards;
};

class Table {
 public:
  void MoveCards(int frame) { m_scene.MoveCards(frame); }

  void Measure(benchmark::State& state, const std::function<void(int frame)>& animate) {
    m_renderer.Draw();
    int frame = 0;
    int64_t drawn = 0;
    for (auto _ : state) {
      animate(++frame);
      m_engine.RunFrame(1.0f / 60);
      drawn += m_renderer.DrawIfChanged();
    }
    state.counters["cache_MB"] = m_renderer.Cache().bytes / 1e6;
    state.counters["drawn_%"] = 100.0 * double(drawn) / double(state.iterations());
  }

  engine::Bitmap Capture() { return m_renderer.Capture(); }

  // One frame of moving cards, as Measure runs it.
  void DrawFrame(int frame) {
    MoveCards(frame);
    m_engine.RunFrame(1.0f / 60);
    m_renderer.DrawIfChanged();
  }

 private:
  TempFolder m_folder;
  engine::Engine m_engine{{.dataFolder = m_folder.Path()}};
  engine::Renderer m_renderer{kWidth, kHeight};
  TableScene m_scene;

 public:
  Object& canvas = m_scene.canvas;
  std::vector<Object*>& cards = m_scene.cards;
};

// SDL's own software renderer at its best: every texture is scaled beforehand, so that each
// picture is a plain blended copy, and the background is not blended at all. Without a GPU the
// engine draws with its own loops instead, into the same kind of memory surface.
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
      const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
      const Surface original(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                             SDL_FreeSurface);
      const Surface scaled = MakeSurface(size, SDL_PIXELFORMAT_ARGB8888);
      SDL_SoftStretchLinear(original.get(), nullptr, scaled.get(), nullptr);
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
    const SDL_Rect area{int(std::lround(kWidth / 2 + centre.x - size.x / 2)),
                        int(std::lround(kHeight / 2 - centre.y - size.y / 2)), int(size.x),
                        int(size.y)};
    SDL_RenderCopy(m_renderer.get(), stamp.texture, nullptr, &area);
  }

  void Present() { SDL_RenderPresent(m_renderer.get()); }

  engine::Bitmap Capture() const {
    engine::Bitmap frame(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      std::memcpy(frame.Row(y), static_cast<const char*>(m_target->pixels) + y * m_target->pitch,
                  kWidth * sizeof(uint32_t));
    }
    return frame;
  }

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

// The same table, drawn by bare SDL.
class BareSdlTable {
 public:
  BareSdlTable() {
    m_background = m_sdl.Load(kBackground, SDL_BLENDMODE_NONE);
    for (int card = 0; card < kCards; ++card) {
      for (const Picture& picture : PicturesOf(card)) {
        m_cards[card].push_back(m_sdl.Load(picture, SDL_BLENDMODE_BLEND));
      }
    }
  }

  void Draw(int frame) {
    m_sdl.Draw(m_background, {});
    for (int card = 0; card < kCards; ++card) {
      const Vec2 position = PositionOf(card, frame);
      for (const BareSdl::Stamp& stamp : m_cards[card]) m_sdl.Draw(stamp, position);
    }
    m_sdl.Present();
  }

  engine::Bitmap Capture(int frame) {
    Draw(frame);
    return m_sdl.Capture();
  }

 private:
  BareSdl m_sdl;
  BareSdl::Stamp m_background{};
  std::vector<BareSdl::Stamp> m_cards[kCards];
};

bool IsAlike(uint32_t one, uint32_t other) {
  constexpr int kTolerance = 48;
  for (const int shift : {0, 8, 16}) {
    if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > kTolerance) return false;
  }
  return true;
}

// The share of pixels that have nothing like them within a pixel in the other frame. The two
// round positions and scale pictures differently, which moves an edge by a pixel at most.
double DifferingShare(const engine::Bitmap& one, const engine::Bitmap& other) {
  int differing = 0;
  for (int y = 1; y + 1 < kHeight; ++y) {
    for (int x = 1; x + 1 < kWidth; ++x) {
      bool alike = false;
      for (int dy = -1; dy <= 1 && !alike; ++dy) {
        for (int dx = -1; dx <= 1 && !alike; ++dx) {
          alike = IsAlike(one.Row(y)[x], other.Row(y + dy)[x + dx]);
        }
      }
      differing += !alike;
    }
  }
  return double(differing) / (kWidth * kHeight);
}

void MovingCardsInBareSdl(benchmark::State& state) {
  BareSdlTable table;
  int frame = 0;
  for (auto _ : state) table.Draw(++frame);
}

double SecondsFor(int frames, int firstFrame, const std::function<void(int frame)>& draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int frame = firstFrame; frame < firstFrame + frames; ++frame) draw(frame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The engine's frame, which runs the whole engine frame as well as the drawing. Beside the time,
// "x_bare_sdl" gives it as a multiple of MovingCardsInBareSdl's, measured in turns so that a
// change in the machine's load falls on both.
void MovingCards(benchmark::State& state) {
  constexpr int kComparedFrame = 7;
  constexpr double kMostDiffering = 0.015;
  constexpr int kTurns = 10;
  constexpr int kFramesPerTurn = 30;

  Table table;
  BareSdlTable sdl;
  table.MoveCards(kComparedFrame);
  const double differing = DifferingShare(table.Capture(), sdl.Capture(kComparedFrame));
  state.counters["unlike_sdl_%"] = 100 * differing;
  if (differing > kMostDiffering) {
    return state.SkipWithError("The engine does not draw what bare SDL draws");
  }

  const auto engineFrame = [&](int frame) { table.DrawFrame(frame); };
  const auto sdlFrame = [&](int frame) { sdl.Draw(frame); };
  double engineSeconds = 0;
  double sdlSeconds = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    engineSeconds += SecondsFor(kFramesPerTurn, turn * kFramesPerTurn, engineFrame);
    sdlSeconds += SecondsFor(kFramesPerTurn, turn * kFramesPerTurn, sdlFrame);
  }
  state.counters["x_bare_sdl"] = engineSeconds / sdlSeconds;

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

// The layers of a dialog as the painter hands them to the device: an opaque panel with rounded
// corners, buttons and icons, and lines of text as shadow, outline and letters, which are mostly
// transparent.
class DialogLayers {
 public:
  DialogLayers() {
    Add(RoundedBox(480, 720, 30, 0xff2f6fb8), {30, 120});
    Add(RoundedBox(440, 96, 20, 0xfff5ae1f), {50, 150});
    for (int line = 0; line < kLines; ++line) AddLine({70, 280.0f + line * 48});
    for (int icon = 0; icon < kIcons; ++icon) Add(Disc(96), {60.0f + icon % 3 * 150, 680});
    Add(RoundedBox(200, 80, 24, 0xff3cb043), {60, 740});
    Add(RoundedBox(200, 80, 24, 0xffd3202f), {280, 740});
  }

  // Every layer grown or shrunk by `scale` and turned by `degrees` about the screen's centre, with
  // its tint faded by `opacity`, as a dialog pops in.
  void Draw(engine::Device& device, float scale, float opacity, float degrees = 0) const {
    const Vec2 centre{kWidth / 2.0f, kHeight / 2.0f};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * scale;
    const Vec2 down = Vec2{-across.y, across.x};
    const engine::PixelRect clip = device.Area();
    for (const Layer& layer : m_layers) {
      const Vec2 size(layer.bitmap.Width(), layer.bitmap.Height());
      const Color tint = layer.tint.WithAlpha(layer.tint.a * opacity);
      const auto corner = [&](float x, float y) {
        const Vec2 offset = layer.position + Vec2{x, y} - centre;
        return engine::Vertex{centre + across * offset.x + down * offset.y, {x, y}, tint};
      };
      const Vec2 end = size + Vec2{0.5f, 0.5f};
      const std::array corners{corner(-0.5f, -0.5f), corner(end.x, -0.5f), corner(end.x, end.y),
                               corner(-0.5f, end.y)};
      device.DrawPolygon(layer.bitmap, corners, clip);
    }
  }

 private:
  static constexpr int kLines = 8;
  static constexpr int kIcons = 3;
  static constexpr int kLineWidth = 400;
  static constexpr int kLineHeight = 44;

  struct Layer {
    engine::Bitmap bitmap;
    Vec2 position;
    Color tint;
  };

  void Add(engine::Bitmap bitmap, Vec2 position, Color tint = engine::kWhite) {
    m_layers.push_back({std::move(bitmap), position, tint});
  }

  void AddLine(Vec2 position) {
    Add(Letters(2, 0x60000000), position + Vec2{3, 3});
    Add(Letters(2, 0xff000000), position);
    Add(Letters(0, 0xffffffff), position, Color::Hex(0xfff4d6));
  }

  // Pixels with `coverage` of `color`, which is premultiplied, and the colour times `light`.
  static engine::Pixel Covered(engine::Pixel color, float coverage, float light) {
    const auto channel = [&](int shift, float share) {
      return engine::Pixel(float(color >> shift & 0xff) * share + 0.5f) << shift;
    };
    const float covered = std::clamp(coverage, 0.0f, 1.0f);
    return channel(24, covered) | channel(16, covered * light) | channel(8, covered * light) |
           channel(0, covered * light);
  }

  // Lit from above, unless it is `flat`, as letters are.
  static engine::Bitmap Shape(int width, int height, engine::Pixel color,
                              const std::function<float(float x, float y)>& coverage,
                              bool flat = false) {
    constexpr float kShade = 0.3f;
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      const float light = flat ? 1 : 1 - kShade * float(y) / float(height);
      for (int x = 0; x < width; ++x) {
        bitmap.Row(y)[x] = Covered(color, coverage(x + 0.5f, y + 0.5f), light);
      }
    }
    return bitmap;
  }

  static engine::Bitmap RoundedBox(int width, int height, float radius, engine::Pixel color) {
    return Shape(width, height, color, [=](float x, float y) {
      const float dx = std::max({radius - x, x - (width - radius), 0.0f});
      const float dy = std::max({radius - y, y - (height - radius), 0.0f});
      return radius + 0.5f - std::hypot(dx, dy);
    });
  }

  static engine::Bitmap Disc(int side) {
    return Shape(side, side, 0xfff5ae1f, [=](float x, float y) {
      return side / 2.0f - std::hypot(x - side / 2.0f, y - side / 2.0f);
    });
  }

  // Strokes like a line of letters, thickened by `outline`: about a fifth of the pixels show.
  static engine::Bitmap Letters(int outline, engine::Pixel color) {
    constexpr int kAdvance = 22;
    constexpr float kStroke = 2.5f;
    return Shape(
        kLineWidth, kLineHeight, color,
        [=](float x, float y) {
          const float inLetter = std::fmod(x, float(kAdvance));
          const float stem = kStroke + outline - std::abs(inLetter - 6);
          const float bar = kStroke + outline - std::abs(y - (8 + int(x / kAdvance) % 3 * 12));
          const float body = std::min(bar, kAdvance - 6 - inLetter + outline);
          const bool inLine = y > 6 - outline && y < kLineHeight - 6 + outline;
          return inLine ? std::max(stem, body) : 0.0f;
        },
        true);
  }

  std::vector<Layer> m_layers;
};

// A dialog as it pops in: every layer of it filtered at a scale other than one, and at first
// faded. Turned, it shows what the filter costs where rows cross the picture.
void PoppingDialogLayers(benchmark::State& state) {
  const float scale = float(state.range(0)) / 100;
  const float opacity = float(state.range(1)) / 100;
  const auto degrees = float(state.range(2));
  const DialogLayers dialog;
  const std::unique_ptr<engine::Device> device = engine::MakeSoftwareDevice(kWidth, kHeight);
  for (auto _ : state) {
    device->BeginFrame();
    dialog.Draw(*device, scale, opacity, degrees);
  }
}

// Notes the processor time that the whole program takes over a stretch of game time, then quits.
class Stopwatch : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 1;
  static constexpr float kMeasuredSeconds = 5;

  void Start() override {
    engine::After(*this, kSettleSeconds, [this] { m_start = Now(); });
    engine::After(*this, kSettleSeconds + kMeasuredSeconds, [this] {
      const Reading end = Now();
      wallSeconds = end.wall - m_start.wall;
      coreShare = (end.processor - m_start.processor) / wallSeconds;
      engine::App::Quit();
    });
  }

  double wallSeconds = 0;
  double coreShare = 0;

 private:
  struct Reading {
    double wall = 0;
    double processor = 0;
  };
  static Reading Now() {
    timespec processor{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    return {std::chrono::duration<double>(wall).count(),
            double(processor.tv_sec) + double(processor.tv_nsec) * 1e-9};
  }

  Reading m_start;
};

// The real frame loop in a window, or in SDL's stand-in for one where there is no display, on a
// table where nothing moves: what share of a core the whole program takes.
void StillTableOnTheDesktop(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  for (auto _ : state) {
    const TempFolder folder;
    std::optional<TableScene> scene;
    Stopwatch* stopwatch = nullptr;
    engine::RunOnDesktop({.title = "Still table",
                          .icon = "kit/cards",
                          .engine = {.dataFolder = folder.Path()},
                          .start = [&] {
                            scene.emplace();
                            stopwatch = &scene->canvas.Add<Stopwatch>();
                          }});
    state.SetIterationTime(stopwatch->wallSeconds);
    state.counters["core_%"] = 100 * stopwatch->coreShare;
  }
}

BENCHMARK(MovingCardsInBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingCards)->Unit(benchmark::kMillisecond);
BENCHMARK(TurningCards)->Unit(benchmark::kMillisecond);
BENCHMARK(RewardDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(PoppingDialogLayers)
    ->ArgNames({"scale_%", "opacity_%", "degrees"})
    ->Args({90, 100, 0})
    ->Args({90, 50, 0})
    ->Args({103, 100, 0})
    ->Args({90, 100, 10})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFrameOfTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameOfTable)->Unit(benchmark::kMillisecond);
BENCHMARK(StillTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(StillTableOnTheDesktop)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
