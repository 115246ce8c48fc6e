/*
 * Turns the text of one JSON file into a Config that starts out with its defaults. Load parses the
 * text and hands each member to a reader, which overwrites a default only with a value it can use.
 * What it cannot use goes to Complain, and reading goes on with the next member. A missing file
 * gives the defaults without a complaint.
 */
#include "sandbox/config.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_fwd.h"
#include "engine/core/log.h"
#include "sandbox/sdk_folder.h"

namespace sandbox {
namespace {

using engine::Json;

void Complain(const std::string& problem) { engine::LogError("sdk/config.json: " + problem); }

// Null when the member is missing or has another type.
const Json* Member(const Json& file, const std::string& name, Json::value_t type) {
  const auto member = file.find(name);
  if (member == file.end()) return nullptr;
  if (member->type() == type) return &*member;
  Complain("\"" + name + "\" has the wrong type");
  return nullptr;
}

template <class T>
void Read(const Json& file, const std::string& name, T& value) {
  // The value already in place sets the type to expect: with a bool default, "ads": 1 is refused
  // and the default stays.
  if (const Json* member = Member(file, name, Json(value).type())) member->get_to(value);
}

void ReadRemote(const Json& values, Config& config) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  for (const auto& [key, value] : values.items()) {
    if (value.is_boolean()) {
      config.remote[key] = value.get<bool>();
    } else if (value.is_number()) {
      // A double beyond the range of float must not be cast, so 1e300 is first cut to the largest
      // float, about 3.4e38.
      config.remote[key] = static_cast<float>(std::clamp(value.get<double>(), -kLargest, kLargest));
    } else if (value.is_string()) {
      config.remote[key] = value.get<std::string>();
    } else {
      Complain("the remote value \"" + key + "\" is not a boolean, a number or a text");
    }
  }
}

void ReadSwitches(const Json& names, Config& config) {
  for (const Json& name : names) {
    if (name.is_string()) {
      config.testSwitches.insert(name.get<std::string>());
    } else {
      Complain("a test switch is not a text");
    }
  }
}

// The game reads its version as three numbers and knows no version before 1.0.0.
bool IsAppVersion(const std::string& text) {
  int major = 0, minor = 0, patch = 0;
  char end = 0;
  const bool threeNumbers =
      std::sscanf(text.c_str(), "%3d.%3d.%3d%c", &major, &minor, &patch, &end) == 3 &&
      text.find_first_not_of("0123456789.") == std::string::npos;
  return threeNumbers && major >= 1;
}

void ReadAppVersion(const Json& file, Config& config) {
  // Starts from the default, so a missing member passes the check below and causes no complaint.
  std::string version = config.appVersion;
  Read(file, "appVersion", version);
  if (IsAppVersion(version)) {
    config.appVersion = version;
  } else {
    Complain("\"appVersion\" is not a version of three numbers from 1.0.0 on");
  }
}

}  // namespace

Config Config::Load() {
  Config config;
  const auto text = engine::ReadFile(SdkPath("config.json"));
  if (!text) return config;
  // Without exceptions, broken text gives a discarded value, which is no object and so ends in the
  // complaint below.
  const Json file = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) {
    Complain("not a JSON object");
    return config;
  }
  if (const Json* values = Member(file, "remote", Json::value_t::object)) {
    ReadRemote(*values, config);
  }
  if (const Json* names = Member(file, "testSwitches", Json::value_t::array)) {
    ReadSwitches(*names, config);
  }
  Read(file, "ads", config.ads);
  Read(file, "consent", config.consent);
  ReadAppVersion(file, config);
  return config;
}

}  // namespace sandbox
