/*
 * Checks how pictures get from files or downloaded bytes to the pixels that are drawn.
 * DecodedPictures chooses between the full and the half-size drawing and keeps decoded ones within
 * a budget of bytes. The renderer decodes prepared pictures ahead of time in slices of a frame,
 * and downloaded ones when they are drawn. Resample then scales bitmaps, with caps that may keep a
 * size of their own.
 */
#include "engine/render/decoded_pictures.h"
#include "engine/render/sprite_data.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using Drawing = DecodedPictures::Drawing;

// Three line icons of 128 pixels a side, drawn at 64 in the half-size set.
constexpr std::array kIcons = {"icons/back", "icons/bag", "icons/bell"};

// Rows run from -1 to Height() and columns from -1 to Width(), so the one-pixel frame around a
// bitmap is compared too. Two bitmaps that differ only in their frames are not the same here.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = -1; y <= a.Height(); ++y) {
    if (!std::equal(a.Row(y) - 1, a.Row(y) + a.Width() + 1, b.Row(y) - 1)) return false;
  }
  return true;
}

// A picture with a different value in every pixel.
Bitmap Pattern(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // The shift binds tighter than the |, so the value lands in bits 8 to 15 under a full alpha: x
    // = 1 and y = 2 give 59, which makes 0xff003b00.
    for (int x = 0; x < width; ++x) bitmap.Row(y)[x] = 0xff000000 | (x * 37 + y * 11) % 256 << 8;
  }
  return bitmap;
}

TEST(DecodedPicturesTest, TheHalfDrawingServesOnlyWhatItNeedNotEnlarge) {
  const Sprite shade = LoadSprite("cards/shade");  // 204x300, and 102x150 at half.
  ASSERT_EQ(shade.data()->halfSize, (Vec2{102, 150}));
  // Caps of 40 pixels in the full drawing are 20 in the half one. Drawn at 20 they are not
  // enlarged, while 21 at one end is enough to need the full drawing.
  const Caps sliced{.sourceStart = 40, .sourceEnd = 40, .start = 20, .end = 20};
  const struct {
    int width;
    int height;
    Caps across;
    Drawing drawing;
  } cases[] = {
      {102, 150, {}, Drawing::Half},
      {60, 90, {}, Drawing::Half},
      {103, 150, {}, Drawing::Full},
      {102, 151, {}, Drawing::Full},
      {400, 600, {}, Drawing::Full},
      // A sliced middle is made to stretch; its caps are not.
      {600, 150, sliced, Drawing::Half},
      {600, 150, {.sourceStart = 40, .sourceEnd = 40, .start = 21, .end = 20}, Drawing::Full},
  };
  for (const auto& [width, height, across, drawing] : cases) {
    EXPECT_EQ(DecodedPictures::DrawingFor(shade, width, height, across), drawing)
        << width << "x" << height << " caps " << across.start;
  }
  // A sprite decoded from encoded bytes uses its full drawing even at 10x10, where the size alone
  // would allow a half one.
  const Sprite drawnInCode = DecodeSprite(EncodeSprite(shade, PictureFormat::Png));
  EXPECT_EQ(DecodedPictures::DrawingFor(drawnInCode, 10, 10), Drawing::Full);
}

TEST(DecodedPicturesTest, GivesTheFilesPixelsAndDecodesEachOnceWithinItsBudget) {
  const Sprite back = LoadSprite(kIcons[0]);
  const size_t halfBytes = back.data()->DecodeHalf().Bytes();
  // There is room for two half drawings, and the three icons are of one size, so the third must
  // push one out.
  DecodedPictures pictures(2 * halfBytes);

  const auto first = pictures.Get(back, Drawing::Half);
  EXPECT_TRUE(SamePixels(*first, back.data()->DecodeHalf()));
  // A picture too large to keep is still returned and counted as a decode, but it does not push
  // out the half drawing, which the next Get finds again.
  EXPECT_TRUE(SamePixels(*pictures.Get(back, Drawing::Full), back.data()->Decode()));
  EXPECT_EQ(pictures.Get(back, Drawing::Half), first);
  EXPECT_EQ(pictures.Decodes(), 2);
  EXPECT_EQ(pictures.Bytes(), halfBytes) << "the full drawing is larger than the whole budget";

  // The longest unused goes first.
  for (const char* icon : kIcons) pictures.Get(LoadSprite(icon), Drawing::Half);
  // The loop left bag and bell, as bell pushed out back. Using bag again makes bell the longest
  // unused, so decoding back pushes out bell. The decodes are two from before, then bag, bell and
  // back again, which makes 5.
  pictures.Get(LoadSprite(kIcons[1]), Drawing::Half);
  pictures.Get(LoadSprite(kIcons[0]), Drawing::Half);
  EXPECT_EQ(pictures.Decodes(), 5);
  EXPECT_TRUE(pictures.Has(LoadSprite(kIcons[0]), Drawing::Half));
  EXPECT_FALSE(pictures.Has(LoadSprite(kIcons[2]), Drawing::Half));
  EXPECT_EQ(pictures.Bytes(), 2 * halfBytes);
}

class WorkAheadTest : public DrawingTest {};

TEST_F(WorkAheadTest, DecodesWhatTheFirstDrawingWillUseInSlicesOfTheFrame) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::milliseconds(16);
  PrepareToDraw({kIcons.begin(), kIcons.end()});
  // A name without a picture must neither count as a decode nor keep the queue from emptying.
  PrepareToDraw({"no/such"});

  // The frame is said to have begun a whole frame ago, so no time is left. WorkAhead decodes
  // nothing and returns true because work remains.
  EXPECT_TRUE(m_renderer.WorkAhead(Clock::now() - kFrame, kFrame)) << "the frame's time is spent";
  EXPECT_EQ(m_renderer.Cache().decodes, 0);
  // Each call gets a fresh frame. The bound turns a queue that never empties into a failure
  // instead of a hang.
  for (int frame = 0; m_renderer.WorkAhead(Clock::now(), kFrame); ++frame) ASSERT_LT(frame, 100);
  EXPECT_FALSE(HasPicturesToPrepare());
  EXPECT_EQ(m_renderer.Cache().decodes, 3);

  for (const char* icon : kIcons) AddImage(m_canvas, {}, {128, 128}, kWhite, LoadSprite(icon));
  m_renderer.Draw();
  EXPECT_GT(Drawn().count, 0);
  // The count stays at 3 only if the drawings prepared are the very ones that Draw chooses.
  EXPECT_EQ(m_renderer.Cache().decodes, 3);
}

TEST_F(WorkAheadTest, DownloadedPicturesAreDecodedWhenDrawnOneAFrame) {
  const Sprite drawn = MakeSprite(64, 64, [](int x, int) { return x < 32 ? 0xff0000 : 0x0000ff; });
  const std::string png = EncodeSprite(drawn, PictureFormat::Png);
  for (int icon = 0; icon < 3; ++icon) {
    // Each download is a picture of its own although the bytes are equal, so there are three to
    // decode.
    const Sprite download = DownloadedSprite(png);
    ASSERT_EQ(download.NativeSize(), (Vec2{64, 64}));
    AddImage(m_canvas, {icon * 200.0f - 200, 0}, {160, 160}, kWhite, download);
  }
  EXPECT_EQ(m_renderer.Cache().decodes, 0);

  m_renderer.Draw();
  EXPECT_EQ(m_renderer.Cache().decodes, 1);
  for (int frame = 2; frame <= 3; ++frame) {
    EXPECT_TRUE(m_renderer.DrawIfChanged()) << "one is still to come";
    EXPECT_EQ(m_renderer.Cache().decodes, frame);
  }
  // An image of 160 units covers 40 pixels, and its left half is red, which makes 20 by 40 pixels
  // for each of the three.
  EXPECT_EQ(Find(0xff0000).count, 3 * 20 * 40);
  EXPECT_FALSE(m_renderer.DrawIfChanged());

  EXPECT_EQ(DownloadedSprite(EncodeSprite(drawn, PictureFormat::Jpeg)).NativeSize(),
            (Vec2{64, 64}));
  // Bytes that are no picture, such as an error page, give a sprite that tests false.
  EXPECT_FALSE(DownloadedSprite("<html>Not found</html>"));
}

TEST(ResampleTest, TheSameSizeGivesBackTheSamePixels) {
  const Bitmap source = Pattern(30, 20);
  EXPECT_TRUE(SamePixels(Resample(source, 30, 20), source));
  // Caps drawn at their source size leave the middle unscaled as well: 30 - 5 - 7 = 18 pixels on
  // both sides.
  const Caps unscaled{.sourceStart = 5, .sourceEnd = 7, .start = 5, .end = 7};
  EXPECT_TRUE(SamePixels(Resample(source, 30, 20, unscaled, unscaled), source));
}

TEST(ResampleTest, FlatStaysFlatAndFramesStayClearWhicheverWayItScales) {
  // A flat colour survives only if the weights behind each pixel add up to exactly one and nothing
  // of the clear frame is mixed in at the edges. The alpha of 0xc0 would show an error in any of
  // the four channels.
  constexpr Pixel kFlat = 0xc0604020;
  const Caps sliced{.sourceStart = 3, .sourceEnd = 3, .start = 7, .end = 2};
  const struct {
    int sourceWidth, sourceHeight, width, height;
    Caps caps;
  } cases[] = {{10, 10, 37, 53, {}}, {64, 48, 9, 7, {}},       {10, 40, 70, 13, {}},
               {40, 10, 13, 70, {}}, {12, 12, 90, 31, sliced}, {1, 1, 5, 6, {}}};
  for (const auto& [sourceWidth, sourceHeight, width, height, caps] : cases) {
    const Bitmap result =
        Resample(Bitmap(sourceWidth, sourceHeight, kFlat), width, height, caps, caps);
    Bitmap expected(width, height, kFlat);
    EXPECT_TRUE(SamePixels(result, expected))
        << sourceWidth << "x" << sourceHeight << " to " << width << "x" << height;
  }
}

TEST(ResampleTest, EnlargingBlendsNeighboursInOrder) {
  Bitmap source(2, 2);
  source.Row(0)[0] = source.Row(0)[1] = 0xff000000;
  source.Row(1)[0] = source.Row(1)[1] = 0xffffffff;
  // The three sizes enlarge downwards only, both ways, and across only.
  for (const auto& [width, height] : {std::pair{2, 9}, std::pair{7, 9}, std::pair{5, 2}}) {
    const Bitmap result = Resample(source, width, height);
    for (int y = 1; y < height; ++y) {
      EXPECT_GE(result.Row(y)[0] & 0xff, result.Row(y - 1)[0] & 0xff) << width << "x" << height;
      EXPECT_EQ(result.Row(y)[width - 1], result.Row(y)[0]) << "rows stay even";
    }
    // The ends must stay near the black and white they came from, and not be averaged towards
    // grey.
    EXPECT_LT(result.Row(0)[0] & 0xff, 0x40u);
    EXPECT_GT(result.Row(height - 1)[0] & 0xff, 0xc0u);
  }
}

}  // namespace
}  // namespace engine
