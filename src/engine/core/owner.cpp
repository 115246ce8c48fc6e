/*
 * Turns the use of an empty or freed Ref into a logic_error with the pointer's type and the call
 * stack.
 */
#include "engine/core/owner.h"

#include <stdexcept>

#include "engine/core/trace.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("Used an empty reference: " + Demangle(pointerType.name()) + "\n" +
                         CurrentTrace());
}

}  // namespace engine
