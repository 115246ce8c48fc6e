/*
 * Draws small scenes, as a rule into a frame of 270 by 480 pixels, and checks them by the count,
 * the bounds or single samples of a colour. The canvas measures 1080 by 1920 units with its origin
 * in the middle, so four units make a pixel and a picture of 200 units covers 50 pixels. The last
 * tests leave the frame aside and check picture decoding and the bitmap cache on their own.
 */
#include <SDL_image.h>

#include "engine/core/files.h"
#include "engine/render/bitmap_cache.h"
#include "engine/render/picture_file.h"
#include "engine/ui/screen_label.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhiteRgb = 0xffffff;

class RenderTest : public DrawingTest {
 protected:
  // Red and green above, blue and white below.
  static Sprite Quarters() {
    return MakeSprite(64, 64, [](int x, int y) {
      return y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhiteRgb);
    });
  }
};

TEST_F(RenderTest, CanvasesSortAndEscapeClippingWhileOpacityIsInherited) {
  Object& mask = AddBox(m_canvas, {}, {200, 200});
  mask.SetClipsChildren(true);
  AddImage(mask, {}, {800, 800}, Color::Hex(kRed));
  Object& raised = AddImage(mask, {300, 0}, {80, 80}, Color::Hex(kGreen)).object();
  // A canvas of its own takes the image out of the mask and, with order 1, puts it above the blue
  // one added later.
  raised.Add<Canvas>(SortingLayer::Default, 1);
  AddImage(m_canvas, {300, 0}, {160, 160}, Color::Hex(kBlue));
  // This one has no canvas above it and must not be drawn at all.
  AddImage(Scene::Root(), {}, {800, 800}, kWhite);

  EXPECT_EQ(Find(kRed).bounds, (PixelRect{110, 215, 160, 265}));
  EXPECT_EQ(Find(kGreen).count, 20 * 20);
  EXPECT_EQ(Find(kWhiteRgb).count, 0);
  mask.SetOpacity(0.5f);
  // Half green over blue: the mask's opacity still reaches the raised canvas although its clipping
  // doesn't.
  EXPECT_EQ(ColorAt({300, 0}), 0x00807fu);
}

TEST_F(RenderTest, PicturesTurnAndMirror) {
  Object& picture = AddImage(m_canvas, {}, {400, 400}, kWhite, Quarters()).object();
  const struct {
    Angles rotation;
    Vec2 scale;
    uint32_t topLeft;
  } cases[] = {{{}, {1, 1}, kRed},
               {{}, {-1, 1}, kGreen},
               {{}, {1, -1}, kBlue},
               {{.y = 180}, {1, 1}, kGreen},
               {{.z = 90}, {1, 1}, kGreen},
               {{.z = -80}, {1, 1}, kBlue},
               {{.z = 180}, {2, 2}, kWhiteRgb}};
  for (const auto& [rotation, scale, topLeft] : cases) {
    picture.SetRotation(rotation);
    picture.SetScale(scale);
    // Samples up and left of the middle, where a quarter turn counterclockwise brings the top
    // right, green. At -80 degrees the sampled point, at 135 degrees, comes from 215 degrees in
    // the picture, the blue quarter.
    EXPECT_EQ(ColorAt({-100, 100}), topLeft) << rotation.z << " " << scale.x << " " << scale.y;
  }
}

TEST_F(RenderTest, ShrinkingAveragesInsteadOfPickingPixels) {
  const Sprite stripes = MakeSprite(200, 200, [](int x, int) { return x % 2 ? kWhiteRgb : 0; });
  AddImage(m_canvas, {}, {200, 200}, kWhite, stripes);
  // Each pixel covers four stripes, two black and two white, so the mean is 0x80. Picking one
  // stripe would give pure black or white.
  EXPECT_EQ(Find(0x808080).count, 50 * 50);
}

TEST_F(RenderTest, TurnedPicturesHaveSmoothEdgesWithoutDarkFringes) {
  Object& picture = AddImage(m_canvas, {}, {400, 400}, kWhite).object();
  picture.SetRotation({.z = 20});
  EXPECT_GT(Drawn().count - Find(kWhiteRgb).count, 300);
  // Counting the pixels that are at least half covered gives back the area, 100 by 100, so
  // smoothing neither grows nor shrinks the picture.
  EXPECT_NEAR(Find([](uint32_t rgb) { return rgb >= 0x800000; }).count, 100 * 100, 30);

  picture.Get<Image>()->SetSprite(LoadSprite("cards/shade"));
  AddImage(m_canvas, {}, {1080, 1920}, kWhite).object().SetSiblingIndex(0);
  // Transparent pixels blended in as black would darken the white backdrop along the edges. One
  // step of rounding is allowed.
  EXPECT_EQ(Find([](uint32_t rgb) { return (rgb & 0xff) < 0xfe; }).count, 0);
}

TEST_F(RenderTest, TranslucentNineSlicesKeepTheirBordersAndShowNoSeams) {
  const Sprite frame = MakeSprite(48, 48, [](int x, int y) {
    return std::min({x, y, 47 - x, 47 - y}) < 8 ? kRed : kGreen;
  });
  Image& panel = AddImage(m_canvas, {1.3f, 2.1f}, {800, 400}, kWhite.WithAlpha(0.5f), frame);
  panel.SetSlices(Insets::All(16));
  // The sprite's border of 8 pixels stays 8 units wide, thus 2 pixels on each side, although the
  // panel is stretched to 200 by 100 pixels.
  EXPECT_EQ(Find(0x008000).count, (200 - 4) * (100 - 4));

  for (const Angles rotation : {Angles{}, Angles{.z = 7}}) {
    panel.object().SetScale(0.93f);
    panel.object().SetRotation(rotation);
    // Slices that overlap would blend twice and exceed half green, and gaps would lower the count
    // below. At 0.93 the inside is about 182 by 89 pixels, so 179 by 86 leaves room for soft
    // edges.
    EXPECT_EQ(Find([](uint32_t rgb) { return (rgb & 0xff00) > 0x8000; }).count, 0);
    EXPECT_GT(Find(0x008000).count, 179 * 86);
  }
}

TEST_F(RenderTest, StackedPicturesMoveAsOne) {
  Object& card = AddBox(m_canvas, {}, {102, 150});
  const Sprite white = MakeSprite(8, 8, [](int, int) { return kWhiteRgb; });
  AddImage(card, {}, {102, 150}, Color::Hex(kRed), white);
  AddImage(card, {-19, 45}, {54, 50}, Color::Hex(kGreen), white);

  std::set<std::array<int, 4>> looks;
  for (int step = 0; step < 8; ++step) {
    // Each step moves the card by 0.125 and 0.175 pixels. If the two pictures were rounded on
    // their own, the gap or a size would jump at some step, and the set would hold more than one
    // look.
    card.SetAnchoredPosition(Vec2{0.5f, 0.7f} * step);
    const Patch face = Find(kRed);
    const Patch rank = Find(kGreen);
    looks.insert({rank.bounds.left - face.bounds.left, rank.bounds.top - face.bounds.top,
                  face.count, rank.count});
  }
  EXPECT_EQ(looks.size(), 1u);
}

TEST_F(RenderTest, FilledImagesShowTheirShareOfThePicture) {
  Image& image = AddImage(m_canvas, {}, {256, 256}, kWhite, Quarters());
  // 256 units make 64 pixels, one for each sprite pixel. A quarter of the width is then 16
  // columns, half of the red and blue quarters. Three quarters of a clockwise turn from the top
  // leave out only the red.
  const int quarter = 32 * 32;
  const struct {
    Image::Fill fill;
    float amount;
    std::array<int, 4> redGreenBlueWhite;
  } cases[] = {{Image::Fill::FromLeft, 0.25f, {quarter / 2, 0, quarter / 2, 0}},
               {Image::Fill::FromRight, 0.5f, {0, quarter, 0, quarter}},
               {Image::Fill::FromTop, 0.5f, {quarter, quarter, 0, 0}},
               {Image::Fill::FromBottom, 0, {0, 0, 0, 0}},
               {Image::Fill::Clockwise, 0.75f, {0, quarter, quarter, quarter}}};
  for (const auto& [fill, amount, expected] : cases) {
    image.SetFill(fill);
    image.SetFillAmount(amount);
    EXPECT_EQ((std::array{Find(kRed).count, Find(kGreen).count, Find(kBlue).count,
                          Find(kWhiteRgb).count}),
              expected);
  }
}

TEST_F(RenderTest, AMeshEffectShadesAcrossThePictureWithoutADiagonalSeam) {
  struct FadeUpwards : MeshEffect {
    void ModifyVertices(std::vector<Vertex>& triangles) override {
      for (Vertex& vertex : triangles) vertex.color.a = 1 - vertex.uv.y;
    }
  };
  AddImage(m_canvas, {}, {1080, 1920}, kWhite).object().Add<FadeUpwards>();
  const Bitmap frame = m_renderer.Capture();
  for (int y = 0; y < kHeight; ++y) {
    // Both extremes of a row must have the same shade: colours bent along the diagonal between two
    // triangles would make them differ.
    const auto [darkest, lightest] = std::minmax_element(frame.Row(y), frame.Row(y) + kWidth);
    ASSERT_NEAR(*darkest & 0xff, 255.0 * y / kHeight, 1.5) << y;
    ASSERT_NEAR(*lightest & 0xff, 255.0 * y / kHeight, 1.5) << y;
  }
}

TEST_F(RenderTest, DrawsOnlyWhenSomethingChanged) {
  Image& image = AddImage(m_canvas, {}, {100, 100}, kWhite, Quarters());
  const auto framesDrawn = [&](const Action& eachFrame = [] {}) {
    int drawn = 0;
    for (int i = 0; i < 5; ++i) {
      RunFrames();
      eachFrame();
      drawn += m_renderer.DrawIfChanged();
    }
    return drawn;
  };
  EXPECT_EQ(framesDrawn(), 1);
  EXPECT_EQ(framesDrawn([&] { image.SetColor(kWhite); }), 0);
  image.SetAlpha(0.5f);
  EXPECT_EQ(framesDrawn(), 1);
  image.object().SetScale(0.9f);
  EXPECT_EQ(framesDrawn(), 2) << "once in passing, once sharp";

  // Asked for in every frame but unchanged, the label costs one drawing. Once the requests stop,
  // one more drawing removes it.
  EXPECT_EQ(framesDrawn([] { ShowScreenLabel({{}, {500, 200}}, "60", 160, Color::Hex(kRed)); }), 1);
  EXPECT_GT(Find(kRed).count, 0);
  EXPECT_EQ(framesDrawn(), 1);
  EXPECT_EQ(Find(kRed).count, 0);
}

TEST_F(RenderTest, AnimationsReuseTheirBitmaps) {
  Object& dialog = AddImage(m_canvas, {}, {600, 600}, kWhite, Quarters()).object();
  auto& text = dialog.Add<Text>("Reward", TextStyle{.outlineColor = kBlack, .outlineWidth = 4});
  m_renderer.Draw();
  const int64_t made = m_renderer.Cache().made;
  for (int frame = 0; frame <= 20; ++frame) {
    const float progress = frame / 20.0f;
    dialog.SetScale(Lerp(0.7f, 1.1f, progress));
    dialog.SetOpacity(progress);
    text.SetColor({1, progress, 0, progress});
    text.SetOutlineColor({progress, 0, 0, 1});
    m_renderer.Draw();
  }
  EXPECT_EQ(m_renderer.Cache().made, made);
}

TEST_F(RenderTest, AbsurdPlacementsAreHarmless) {
  Object& picture = AddImage(m_canvas, {}, {100, 100}, kWhite, Quarters()).object();
  picture.Add<Text>("text");
  for (const float scale : {0.0f, 1e-12f, 1e30f, NAN, INFINITY}) {
    for (const float angle : {0, 30}) {
      picture.SetScale(scale);
      picture.SetRotation({.z = angle});
      EXPECT_EQ(Drawn().count, 0) << scale;
    }
  }
}

TEST_F(RenderTest, AWindowOfAnotherShapeIsLetterboxed) {
  AddImage(m_canvas, {}, {4000, 4000}, kWhite);
  Renderer wide(400, 320);
  // A 9:16 picture 320 pixels high is 180 wide, which leaves bars of 110 on either side and the
  // picture in columns 110 to 289.
  EXPECT_EQ(wide.PixelAt(109, 5), kBlack);
  EXPECT_EQ(wide.PixelAt(110, 0), kWhite);
  EXPECT_EQ(wide.PixelAt(289, 319), kWhite);
  EXPECT_EQ(wide.PixelAt(290, 5), kBlack);
  // Six units to a pixel, with y counted from the bottom: (200, 240) gives 90 * 6 = 540 and 1920 -
  // 240 * 6 = 480.
  EXPECT_EQ(wide.WindowToScreen({110, 0}), (Vec2{0, 1920}));
  EXPECT_EQ(wide.WindowToScreen({200, 240}), (Vec2{540, 480}));

  ASSERT_TRUE(wide.SavePng(m_folder.Path() / "shot.png"));
  EXPECT_EQ(DecodeSprite(*ReadFile(m_folder.Path() / "shot.png")).NativeSize(), (Vec2{400, 320}));
  EXPECT_FALSE(wide.SavePng(m_folder.Path() / "shot.png" / "inside.png"));
}

TEST_F(RenderTest, SpritesLoadEncodeAndRefuseJunk) {
  EXPECT_EQ(LoadSprite("cards/shade").NativeSize(), (Vec2{204, 300}));
  EXPECT_EQ(LoadSprite("cards/shade"), FindSprite("cards/shade"));
  EXPECT_FALSE(FindSprite("no/such"));
  EXPECT_FALSE(LoadSprite("no/such"));
  // Exactly one error for two failed lookups: LoadSprite reports a missing sprite, FindSprite
  // stays silent.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no/such")));

  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg}) {
    const std::string bytes = EncodeSprite(Quarters(), format);
    EXPECT_EQ(DecodeSprite(bytes).NativeSize(), (Vec2{64, 64}));
    EXPECT_FALSE(DecodeSprite(bytes.substr(0, 40)));
  }
  EXPECT_FALSE(DecodeSprite(""));
  EXPECT_FALSE(DecodeSprite("<html>Not found</html>"));
}

// Whatever byte order the file's pixels come in, colours are multiplied by their alpha.
TEST(PictureFileTest, PixelsOfEveryLayoutDecodeToTheSameColours) {
  const auto encoded = [](Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    pixels[0] = SDL_MapRGBA(surface->format, 200, 100, 50, 128);
    pixels[1] = SDL_MapRGBA(surface->format, 10, 20, 30, 255);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    // The callbacks are plain functions and can't capture, so the stream itself carries the
    // pointer to the string.
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
      static_cast<std::string*>(self->hidden.unknown.data1)
          ->append(static_cast<const char*>(data), size * count);
      return count;
    };
    IMG_SavePNG_RW(surface, stream, false);
    SDL_FreeRW(stream);
    SDL_FreeSurface(surface);
    return bytes;
  };
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    const Bitmap decoded = DecodePicture(encoded(format));
    ASSERT_EQ(decoded.Width(), 2) << SDL_GetPixelFormatName(format);
    // Alpha comes first, then red, green and blue: 200 * 128 / 255 is 100 or 0x64, 100 becomes
    // 0x32 and 50 becomes 0x19.
    EXPECT_EQ(decoded.Row(0)[0], 0x80643219u) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(decoded.Row(0)[1], 0xff0a141eu) << SDL_GetPixelFormatName(format);
  }
}

TEST(BitmapCacheTest, StaysWithinItsBudgetAndForgetsWhatIsGone) {
  BitmapCache cache;
  auto source = std::make_shared<int>();
  const auto use = [&](int id) {
    cache.Get(source, {.width = id}, [] { return BitmapCache::Layers{Bitmap(50, 50)}; });
  };
  const size_t budget = 3 * Bitmap(50, 50).Bytes();
  for (int frame = 0; frame < 20; ++frame) {
    use(-1);
    // Each id lasts two frames, so 20 frames use 10 of them, and with -1 in every frame that makes
    // 11 misses.
    use(frame / 2);
    cache.EndFrame(budget);
    EXPECT_LE(cache.Bytes(), budget);
  }
  EXPECT_EQ(cache.Misses(), 11) << "what is in use is never dropped";
  source.reset();
  cache.EndFrame(budget);
  EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace engine
