/*
 * Holds the switch in memory beside its stored copy and passes a pulse on as a number: Tap 0,
 * Succeed 1, Error 2. Pulses stay off until Active(true).
 */
#include "framework/sound/haptic_mgr.h"

#include "framework/prefs/stored_property.h"
#include "platform/bridge/kv_jni.h"

namespace {

const StoredProperty<bool> kStoredSwitch{"HapticMgrEnable", true};

}  // namespace

HapticMgr::HapticMgr() : m_optionEnable(kStoredSwitch.Get()) {}

bool HapticMgr::isSupported() {
  // Asked once; the answer, even false, is kept.
  if (!m_isSupported) m_isSupported = KVJni::IsHapticFeedBackSupported();
  return *m_isSupported;
}

void HapticMgr::SetOptionEnable(bool enable) {
  m_optionEnable = enable;
  kStoredSwitch.Set(enable);
}

void HapticMgr::Occurre(HapticType type) {
  if (m_isActive && isSupported() && m_optionEnable) {
    KVJni::HapticFeedBackOccurre(static_cast<int>(type));
  }
}
