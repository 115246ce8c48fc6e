#pragma once

#include "engine/prelude.h"

// A screen that stands for an interstitial, for trying the ad flow without an SDK.
class TestInterstitial : public Component {
 public:
  void OnClose();

  std::string token;
  Ref<Text> m_tokenText;

 private:
  void Start() override;
};

Object& BuildTestInterstitial(Object& parent);
