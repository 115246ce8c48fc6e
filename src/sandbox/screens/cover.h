#pragma once

#include "engine/prelude.h"
#include "sandbox/screens/screens.h"

namespace sandbox {

// The canvas above all of the game's, made on first use and kept across scenes.
Object& DeviceCanvas();

// A sheet or a full-screen ad: the object "Sandbox", which hides the game from taps and from the
// back key. One shows at a time.
class Cover : public Component {
 public:
  struct Request {
    std::function<void(Cover&)> build;
    bool pausesApp = false;
    OnClosed onClosed;
  };

  static void Show(Request request);

  explicit Cover(Request request) : m_request(std::move(request)) {}

  void Close(bool completed);
  void CloseOn(Button& button, bool completed);

 private:
  static void ShowNext();

  void Start() override;
  void OnBackPressed(bool& handled);

  Request m_request;
};

}  // namespace sandbox
