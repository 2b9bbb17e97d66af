#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace qs::test {

// A parameterised case's name from its description: the words run together, each begun with a
// capital ("moved by a hundredth" -> MovedByAHundredth), everything but letters and digits left
// out, so the test's name reads as what it checks.
inline std::string caseName(std::string_view what) {
  std::string name;
  bool wordStart = true;
  for (const char ch : what) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(c)) : ch;
    wordStart = false;
  }
  return name;
}

}  // namespace qs::test
