#include "framework/loc.h"

#include "engine/text/localization.h"

std::string LocalizationMgr::GetText(std::string_view key) const {
  return engine::Localization::Translate(key);
}

std::string Loc::Get(std::string_view key) { return LocalizationMgr::S().GetText(key); }
