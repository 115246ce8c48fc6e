/*
 * Reads the settings once, has the services fill one shared class table, and only then hands the
 * finished table to the engine's bridge.
 */
#include "sandbox/sandbox.h"

#include "sandbox/services/services.h"

namespace sandbox {

void Install() {
  const Config config = Config::Load();
  const auto classes = std::make_shared<ClassTable>();
  AddAds(*classes, config);
  AddBilling(*classes);
  AddCloud(*classes);
  AddDevice(*classes, config);
  AddMoreGames(*classes);
  AddRemoteSettings(*classes, config);
  AddReporting(*classes);
  AddSharing(*classes);
  engine::SetBridgeHost(classes);
}

}  // namespace sandbox
