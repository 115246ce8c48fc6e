/*
 * Builds the loading screen and the cover for a scene change, and registers the scenes "loading"
 * and "game". The screen's visuals go on a canvas, while the LoadingScene component sits on its
 * own child of the root and drives the start. The two templates of game defines pass from
 * RegisterGameScenes through the scene builder into that component, which later picks one of them.
 */
#include "engine/ui/canvas.h"
#include "game/game_scene.h"
#include "game/loading_scene.h"
#include "ui/kit/kit.h"

namespace {

namespace color = kit::color;
namespace font = kit::font;

constexpr float kLogoSize = 640;
constexpr int kDots = 3;
constexpr float kDotStep = 0.25f;

void AddLoadingDots(Object& parent) {
  Object& dots = kit::Row(
      parent, "dots", {.at = {0, 300}, .size = {200, 40}, .anchor = anchor::Bottom, .spacing = 28});
  for (int i = 0; i < kDots; ++i) {
    Object& dot = kit::Panel(dots, "dot" + std::to_string(i),
                             {.size = {28, 28}, .color = color::Sun, .radius = 14})
                      .object();
    // The dots start one after the other, at 0, 0.25 and 0.5.
    kit::PopIn(dot, kDotStep * static_cast<float>(i));
  }
}

}  // namespace

void BuildLoadingScene(Object& root, Template gameDefines, Template variantGameDefines) {
  Object& canvas = engine::AddScreenCanvas("Canvas", engine::SortingLayer::UILayer);
  Object& screen = kit::Fill(canvas, "loading");
  kit::Fill(screen, "felt").Add<Image>().SetColor(color::DeepFelt);
  // Rings of felt, lighter towards the emblem.
  for (const float size : {1300.0f, 1000.0f, 760.0f}) {
    // The discs share one centre and a radius of half their size makes them round. Each covers
    // 30%, so the overlaps build up: 30% in the outer ring, 51% in the middle one, about 66% in
    // the innermost.
    kit::Panel(screen, "glow",
               {.at = {0, 260},
                .size = {size, size},
                .color = color::Felt.WithAlpha(0.3f),
                .radius = size / 2});
  }
  kit::Picture(screen, "game/logo",
               {.at = {0, 260}, .size = {kLogoSize, kLogoSize}, .name = "logo"});
  kit::Label(screen, "title",
             {.at = {0, -190},
              .size = {960, 150},
              .term = "Spider Solitaire",
              .fontSize = font::Hero + 16,
              .color = color::White,
              .lettering = kit::Lettering::Raised});
  kit::Label(screen, "loadingText",
             {.at = {0, 380},
              .size = {600, 60},
              .anchor = anchor::Bottom,
              .term = "Loading",
              .fontSize = font::Body,
              .color = color::Sun});
  AddLoadingDots(screen);

  auto& loading = root.AddChild("LoadingScene").Add<LoadingScene>();
  // Set after the component is added, which is early enough: Awake and Start do not read the
  // templates, only PlaceGameDefines does, after the wait.
  loading.m_gameDefinesTemplate = std::move(gameDefines);
  loading.m_gameDefinesVariantTemplate = std::move(variantGameDefines);
}

void RegisterGameScenes(Template gameDefines, Template variantGameDefines) {
  // The lambda owns both templates and hands out copies, so the scene can be built again at a
  // later load.
  Scene::Register("loading",
                  [gameDefines = std::move(gameDefines), variant = std::move(variantGameDefines)](
                      Object& root) { BuildLoadingScene(root, gameDefines, variant); });
  Scene::Register("game", BuildGameScene);
}

// The cover for a scene change; nothing uses it yet.
Object& BuildLoadingTransition(Object& parent) {
  Object& root =
      kit::Overlay(parent, {.layer = engine::SortingLayer::SystemLayer, .scrim = color::DeepFelt});
  root.SetName("SceneTransition");
  auto& transition = root.Add<LoadingTransition>();
  // Found by name, so this depends on the overlay calling its backdrop "scrim".
  transition.m_imageBackground = root.Find("scrim")->Get<Image>();
  transition.m_icons.push_back(kit::Picture(root, "game/logo", {.size = {kLogoSize, kLogoSize}}));
  return root;
}
