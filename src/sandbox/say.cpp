/*
 * Translates by naming the system's language in the lookup itself.
 */
#include "sandbox/say.h"

#include "engine/text/localization.h"

namespace sandbox {

std::string Say(std::string_view term) {
  using engine::Localization;
  return Localization::Translate(term, Localization::SystemLanguage().name);
}

}  // namespace sandbox
