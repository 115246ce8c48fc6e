#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

// The behaviour of the scene "loading": engine settings and the platform start once in a run,
// then at every pass the reset of the game, the game defines, the consent gate and the load of
// the scene "game".
class LoadingScene : public Component {
 public:
  static constexpr float kFirstRunWait = 2.0f;
  static constexpr float kLaterWait = 0.3f;

  void ShowPPAlert();
  void OnAdConsentDismiss(bool consent);

  Template m_gameDefinesTemplate;
  Template m_gameDefinesVariantTemplate;

 private:
  void Awake() override;
  void Start() override;

  static void DoEngineSetting();
  Routine DoGameInit();
  static void InitPlatformOnce();
  void PlaceGameDefines() const;
  Routine LoadHome();
};

// Loads a scene behind a cover; a second request while one loads is ignored.
class LoadingTransition : public Component {
 public:
  static constexpr float kStepPause = 0.15f;
  static constexpr float kFadeSeconds = 0.2f;

  static void LoadSceneAsync(const std::string& newScene);
  // The fading form of the same load: a moment's pause, the load, then the cover fades away
  // while its icons flash. Nothing asks for it yet.
  void LoadSceneWithFade(const std::string& newScene);
  bool isLoading() const { return m_isLoading; }

  Ref<Image> m_imageBackground;
  std::vector<Ref<Image>> m_icons;

 private:
  void LoadSceneAsyncInner(const std::string& newScene);
  Routine DoLoadingScene(std::string newScene);
  Routine DoLoadingStep1(std::string newScene);
  Routine DoLoadingStep2(std::string newScene);
  void RestoreCover();
  void FadeOut(Image& image, Action faded);

  bool m_isLoading = false;
  std::optional<Color> m_coverColor;  // The cover's own, taken before its first fade.
};

// The scenes "loading" and "game", registered with the engine.
void RegisterGameScenes(Template gameDefines, Template variantGameDefines);
void BuildLoadingScene(Object& root, Template gameDefines, Template variantGameDefines);
Object& BuildLoadingTransition(Object& parent);
