/*
 * Lets a test lay out boxes and images on a screen canvas and check the pixels they produce. The
 * Add helpers build objects below a parent such as m_canvas. ColorAt and Find each capture a new
 * frame from m_renderer, so they see the scene as it is at that call.
 */
#pragma once

#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

// A screen canvas drawn at a quarter of its size: four units to a pixel, on black.
class DrawingTest : public EngineTest {
 protected:
  // At four units to a pixel these stand for a canvas of 1080 by 1920; ColorAt's divisor has to
  // match.
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  Object& AddBox(Object& parent, Vec2 position, Vec2 size) {
    Object& box = parent.AddChild("box");
    box.SetAnchoredPosition(position);
    box.SetSize(size);
    return box;
  }

  Image& AddImage(Object& parent, Vec2 position, Vec2 size, Color color, Sprite sprite = {}) {
    auto& image = AddBox(parent, position, size).Add<Image>(std::move(sprite));
    image.SetColor(color);
    return image;
  }

  // As 0xRRGGBB, at a point of the canvas.
  uint32_t ColorAt(Vec2 point) {
    const engine::Bitmap frame = m_renderer.Capture();
    // Points count from the centre with y upwards, rows from the top: (100, 200) reads column 160,
    // row 190. The point must lie on the canvas, as x = 540 would give column 270, one past the
    // row's end.
    return frame.Row(int(kHeight / 2 - point.y / 4))[int(kWidth / 2 + point.x / 4)] & 0xffffff;
  }

  // Where, and on how many pixels, a colour is found.
  struct Patch {
    // Starts inside out, so the first match sets every edge. Without a match left and top stay
    // INT_MAX, so look at count first.
    engine::PixelRect bounds{INT_MAX, INT_MAX, 0, 0};
    int count = 0;
  };
  Patch Find(const std::function<bool(uint32_t rgb)>& matches) {
    const engine::Bitmap frame = m_renderer.Capture();
    Patch patch;
    const engine::PixelRect& old = patch.bounds;
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        if (!matches(frame.Row(y)[x] & 0xffffff)) continue;
        // The new patch is built in full before it is assigned, so `old` still reads the previous
        // bounds. Right and bottom are exclusive: a lone pixel at (3, 5) gives {3, 5, 4, 6}.
        patch = {{std::min(old.left, x), std::min(old.top, y), std::max(old.right, x + 1), y + 1},
                 patch.count + 1};
      }
    }
    return patch;
  }
  Patch Find(uint32_t wanted) {
    return Find([wanted](uint32_t rgb) { return rgb == wanted; });
  }
  Patch Drawn() {
    return Find([](uint32_t rgb) { return rgb != 0; });
  }

  static Sprite MakeSprite(int width, int height, const std::function<uint32_t(int, int)>& rgbAt) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.Row(y)[x] = rgbAt(x, y);
    }
    return engine::DecodeSprite(engine::EncodeOpaquePng(bitmap));
  }

  // The base class has started the engine before these two are initialized, and stops it after
  // they are destroyed.
  Object& m_canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::Default);
  engine::Renderer m_renderer{kWidth, kHeight};
};
