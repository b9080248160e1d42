#pragma once

#include <cstdint>
#include <string>

// Little-endian words as test bytes.
std::string Le32(uint32_t value);
std::string Le16(uint16_t value);
