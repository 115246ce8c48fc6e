#pragma once

#include <optional>

#include "framework/singleton/singleton.h"

enum class HapticType { Tap, Succeed, Error };

// Asks the platform for a pulse, if pulses are active, switched on and supported.
class HapticMgr : public Korva::TSingleton<HapticMgr> {
 public:
  HapticMgr();

  bool isSupported();
  bool optionEnable() const { return m_optionEnable; }
  void SetOptionEnable(bool enable);

  void Active(bool active) { m_isActive = active; }
  void Occurre(HapticType type);

 private:
  bool m_isActive = false;
  std::optional<bool> m_isSupported;
  bool m_optionEnable;
};
