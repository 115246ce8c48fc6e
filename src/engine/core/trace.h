#pragma once

#include <string>
#include <vector>

namespace engine {

struct StackFrame {
  std::string module;
  std::string function;
  size_t offset = 0;
};

// The call stack, starting with the caller.
std::vector<StackFrame> CurrentStack();
// The same as text, one function a line.
std::string CurrentTrace();

std::string Demangle(const char* symbol);

}  // namespace engine
