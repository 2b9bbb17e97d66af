/*
 * Hands each input libFuzzer makes to savedRecord as a view, without copying it.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entries.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qs::fuzz::savedRecord({reinterpret_cast<const char*>(data), size});
  return 0;
}
