#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

// Carries out one line of spider-drive's input and gives its answer: one line of JSON, whatever
// was asked.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace drive
