#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/library.hpp"
#include "runtime/runtime.hpp"

namespace qs::test {

// The game's library, loaded once per test process: every test that plays the real content
// reads the same files, and loading them takes longer than most tests. QUARVEL_TEST_ASSETS
// names another copy of the content to test, as the code round trip does with a changed code.
inline std::shared_ptr<const Library> sharedLibrary() {
  static const std::shared_ptr<const Library> library = [] {
    std::vector<std::string> problems;
    const char* other = std::getenv("QUARVEL_TEST_ASSETS");
    auto loaded =
        std::make_shared<const Library>(Library::load(other && *other ? other : QS_DEFAULT_ASSETS, problems));
    for (const auto& problem : problems) ADD_FAILURE() << "the library: " << problem;
    return loaded;
  }();
  return library;
}

// The hit masks of the shared library's pictures, made once per process.
inline std::shared_ptr<HitMasks> sharedHitMasks() {
  static const auto masks = std::make_shared<HitMasks>();
  return masks;
}

}  // namespace qs::test
