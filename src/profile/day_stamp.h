#pragma once

#include <cstdint>

// Days are stored as 32-bit seconds, which wrap in 2038. Equality and differences survive that.
constexpr int WrapStamp(double seconds) { return static_cast<int>(static_cast<int64_t>(seconds)); }
