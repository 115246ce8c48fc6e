#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

// Places the service layer on the lasting object "Global". It also starts the platform side if
// nobody has, but only in part, so it waits a frame: a loading scene beside it starts the platform
// in full first.
class NyInit : public engine::Component {
 public:
  // An empty object unless set.
  engine::Template m_globalTemplate;

 private:
  void Start() override;
  engine::Routine StartServices();
  void PlaceGlobal() const;
};
