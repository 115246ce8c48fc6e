#pragma once

#include "engine/scene/object.h"

// Places the service layer on the lasting object "Global". It also starts the platform side if
// nobody has, but only in part, so it belongs in a scene that comes after the loading scene.
class NyInit : public engine::Component {
 public:
  // An empty object unless set.
  engine::Template m_globalTemplate;

 private:
  void Awake() override;
  void PlaceGlobal() const;
};
