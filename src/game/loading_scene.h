#pragma once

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
  static void LoadSceneAsync(const std::string& newScene);

  Ref<Image> m_imageBackground;
  std::vector<Ref<Image>> m_icons;

 private:
  void LoadSceneAsyncInner(const std::string& newScene);
  Routine DoLoadingScene(std::string newScene);

  bool m_isLoading = false;
};

// The scenes "loading" and "game", registered with the engine.
void RegisterGameScenes(Template gameDefines, Template variantGameDefines);
void BuildLoadingScene(Object& root, Template gameDefines, Template variantGameDefines);
Object& BuildLoadingTransition(Object& parent);
