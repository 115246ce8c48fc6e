/*
 * Checks that work shared among threads gives the same result as work on one. The first test runs
 * batches of jobs directly on Workers. The other plays one animated dialog through two renderers,
 * one without worker threads and one with three, and compares every frame pixel by pixel. PopIn
 * builds the scene and removes it again, so both runs start alike.
 */
#include <atomic>

#include "engine/core/files.h"
#include "engine/core/workers.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/text.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

TEST(WorkersTest, RunEveryJobOnceAndPassOnTheFirstFailure) {
  // With no threads of its own, RunAll must still get every job done.
  for (const int threads : {0, 1, 4}) {
    Workers workers(threads);
    // Batches one after another, some of a single job, which threads that wake late must not
    // run twice or keep waiting for.
    for (int batch = 0; batch < 200; ++batch) {
      // Batches hold 1 to 7 jobs: batch 0 has one, batch 6 has seven, and batch 7 has one again.
      std::vector<std::atomic<int>> runs(static_cast<size_t>(batch % 7 + 1));
      std::vector<std::function<void()>> jobs;
      for (auto& count : runs) jobs.emplace_back([&count] { ++count; });
      // The counters are read right after this and destroyed at the end of the pass, so RunAll
      // must not return while a job is still running.
      workers.RunAll(jobs);
      for (const auto& count : runs) ASSERT_EQ(count, 1) << threads << " threads";
    }

    std::atomic<int> ran = 0;
    std::vector<std::function<void()>> jobs(8, [&ran] { ++ran; });
    jobs[3] = [] { throw std::runtime_error("third"); };
    EXPECT_THROW(workers.RunAll(jobs), std::runtime_error);
    // Job 3 of the 8 throws instead of counting. RunAll passes the exception on only after the
    // other seven have run.
    EXPECT_EQ(ran, 7) << "the others still ran";
  }
}

class MissingBitmapsTest : public DrawingTest {
 protected:
  // A dialog of pictures from files, one of them damaged, and outlined, shadowed texts, drawn
  // frame by frame as it grows and fades in over a picture that was there before, then at rest.
  std::vector<Bitmap> PopIn(Renderer& renderer) {
    Object& below =
        AddImage(m_canvas, {0, 300}, {900, 500}, kWhite, LoadSprite("kit/bag")).object();
    // The picture below is drawn before the dialog exists, so its bitmap is not among those first
    // needed with the dialog.
    renderer.Capture();

    Object& dialog = AddImage(m_canvas, {}, {800, 1000}, kWhite.WithAlpha(0.8f),
                              LoadSprite("kit/rounded_shaded"))
                         .object();
    const std::array pictures = {"kit/coin", "kit/chest_closed", "cards/shade", "kit/bell"};
    for (size_t i = 0; i < pictures.size(); ++i) {
      // The offset goes from 0 to 480, so that pictures are 120 to 240 wide and texts 60 to 120 in
      // size, and each needs a bitmap of its own.
      const float offset = 160.0f * static_cast<float>(i);
      AddImage(dialog, {-240 + offset, 300}, {120 + offset / 4, 140}, Color{1, 0.8f, 0.6f, 0.9f},
               LoadSprite(pictures[i]));
      auto& label = AddBox(dialog, {0, 100 - offset}, {700, 120})
                        .Add<Text>(fmt::format("Reward {}", i + 1),
                                   TextStyle{.size = 60 + offset / 8,
                                             .outlineColor = kBlack,
                                             .outlineWidth = 4,
                                             .shadowColor = kBlack.WithAlpha(0.5f),
                                             .shadowOffset = {4, -4}});
      label.SetColor(Color{0.9f, 0.9f, 0.2f, 1});
    }
    AddImage(dialog, {300, -400}, {100, 100}, kWhite, Damaged());

    std::vector<Bitmap> frames;
    constexpr int kSteps = 8;
    for (int step = 0; step <= kSteps; ++step) {
      const float progress = static_cast<float>(step) / kSteps;
      dialog.SetScale(Lerp(0.82f, 1.04f, progress));
      // The dialog is opaque from step 3 on, where 0.2 + 3 * 0.375 exceeds 1, but keeps growing
      // until step 8.
      dialog.SetOpacity(std::min(1.0f, 0.2f + 3 * progress));
      if (step == 0) {
        // As the game draws: once, whether or not anything will be sharper in the next frame.
        renderer.Draw();
        m_madeByFirstFrame = renderer.Cache().made;
      }
      frames.push_back(renderer.Capture());
    }
    dialog.SetScale(1);
    frames.push_back(renderer.Capture());
    // The damaged file is reported once, although the dialog is drawn in ten captured frames.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged.png")));

    dialog.Destroy();
    below.Destroy();
    RunFrames();
    return frames;
  }

  int64_t m_madeByFirstFrame = 0;

  Sprite Damaged() {
    const std::filesystem::path file = m_folder.Path() / "damaged.png";
    // The file begins with a valid PNG signature, but what follows is no chunk, so it passes for a
    // PNG until it is decoded. The size is given below and need not be read from it.
    std::string bytes(48, 'x');
    bytes.replace(0, 8, "\x89PNG\r\n\x1a\n");
    WriteFile(file, bytes);
    return Sprite(std::make_shared<Sprite::Data>(Sprite::Data{.size = {50, 50}, .file = file}));
  }
};

TEST_F(MissingBitmapsTest, MadeSideBySideTheyDrawWhatOneThreadWould) {
  Renderer alone(kWidth, kHeight);
  // Without worker threads every bitmap is made on the drawing thread, which gives the frames to
  // compare with.
  alone.SetWorkerThreads(0);
  const std::vector<Bitmap> expected = PopIn(alone);
  EXPECT_EQ(alone.Cache().madeAside, 0);
  const int64_t madeByFirstFrame = m_madeByFirstFrame;

  Renderer together(kWidth, kHeight);
  together.SetWorkerThreads(3);
  const std::vector<Bitmap> frames = PopIn(together);
  // Without this the test could pass with the threads never used.
  EXPECT_GT(together.Cache().madeAside, 10);
  EXPECT_EQ(m_madeByFirstFrame, madeByFirstFrame) << "the same bitmaps, none made twice";

  // The loop indexes both lists by the same number, so a difference in length has to end the test
  // here.
  ASSERT_EQ(frames.size(), expected.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    bool same = true;
    for (int y = 0; y < kHeight && same; ++y) {
      same = std::equal(frames[i].Row(y), frames[i].Row(y) + kWidth, expected[i].Row(y));
    }
    EXPECT_TRUE(same) << "frame " << i;
  }
}

}  // namespace
}  // namespace engine
