#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace sandbox {

// What "sdk/config.json" can change about the pretended phone and its services.
struct Config {
  // The file and each member are optional. What cannot be used is logged and keeps its default.
  static Config Load();

  std::map<std::string, std::variant<bool, float, std::string>> remote;
  std::set<std::string> testSwitches;
  bool ads = true;
  bool consent = false;  // Whether the consent form is needed.
  std::string appVersion = "1.0.0";
};

}  // namespace sandbox
