#pragma once

#include "engine/prelude.h"

// A modal "please wait" with the four suits flipping in turn.
class LoadingIndicator : public Component {
 public:
  // On an open indicator this only changes the text.
  static void Show(const std::string& text);
  static void Dismiss();

  Ref<Image> m_maskImage;
  std::vector<Ref<Object>> m_goSuit;
  std::vector<Ref<Image>> m_lines;
  Ref<Text> m_textLoading;

 private:
  enum class Status { None, Appearing, Showing };

  void Reload(const std::string& text);
  void Appear();
  void LoopSuits();

  Status m_status = Status::None;
};

Object& BuildLoadingIndicator(Object& parent);
