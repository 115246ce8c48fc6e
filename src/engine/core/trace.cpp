/*
 * Walks the call stack and looks up a module, a function name and an offset for each address.
 * CurrentTrace builds its text from CurrentStack, and names pass through Demangle on the way.
 */
#include "engine/core/trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

constexpr int kMaxFrames = 32;

StackFrame Describe(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info)) return {.function = "?"};
  // Counted from the module's base, so the offset does not depend on where the module was loaded.
  return {.module = std::filesystem::path(info.dli_fname).filename(),
          .function = info.dli_sname ? Demangle(info.dli_sname) : "?",
          .offset = size_t(static_cast<char*>(address) - static_cast<char*>(info.dli_fbase))};
}

}  // namespace

std::vector<StackFrame> CurrentStack() {
  std::array<void*, kMaxFrames> addresses{};
  const int count = backtrace(addresses.data(), kMaxFrames);
  std::vector<StackFrame> frames;
  // Frame 0 is this function itself.
  for (int i = 1; i < count; ++i) frames.push_back(Describe(addresses[i]));
  return frames;
}

std::string CurrentTrace() {
  std::string trace;
  for (const StackFrame& frame : CurrentStack()) {
    // Leaves out the tracing functions' own frames, which are told by the start of their names.
    if (!frame.function.starts_with("engine::Current")) trace += frame.function + "\n";
  }
  return trace;
}

std::string Demangle(const char* symbol) {
  // The demangler allocates with malloc, hence free. It gives null for a name that is not mangled,
  // which is then returned as it is.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

}  // namespace engine
