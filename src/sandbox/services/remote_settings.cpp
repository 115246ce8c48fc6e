#include "sandbox/services/services.h"

namespace sandbox {
namespace {

// A value of another type than the one asked for counts as unknown.
template <class T>
auto Getter(const Config& config) {
  return [remote = config.remote](Str key, const T& fallback) {
    const auto entry = remote.find(key);
    const T* value = entry == remote.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  };
}

}  // namespace

void AddRemoteSettings(ClassTable& classes, const Config& config) {
  MethodTable& methods = classes["com.tarni.zorvigameshow.AppConfig"];
  methods.On("getGameFunctionSettingBool", Getter<bool>(config));
  methods.On("getGameFunctionSettingFloat", Getter<float>(config));
  methods.On("getGameFunctionSettingString", Getter<std::string>(config));
}

}  // namespace sandbox
