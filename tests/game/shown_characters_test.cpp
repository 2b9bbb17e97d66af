/*
 * Gathers the texts of the clip library's text children and of the rating prompt, adds the digits
 * and the colon, and expects each of their characters in the fonts' character list. The list and
 * the texts go through the same UTF-8 splitter, so both are cut alike and compare as whole
 * characters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

namespace qs {
namespace {

// The characters of UTF-8 text, each as its own string.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte alone gives the length: 0x41 makes 1 byte, 0xC3 makes 2, 0xE2 makes 3 and 0xF0
    // makes 4. The text must be valid UTF-8, as the bytes that follow are not looked at.
    const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    out.push_back(text.substr(at, size));
    at += size;
  }
  return out;
}

struct ShownText {
  std::string where;
  std::string text;
};

// The site's fonts carry only the characters listed beside them: every text the game can show
// must keep to those, or a phone draws boxes where letters should be.
class ShownCharacters : public test::GameFixture {
 protected:
  std::vector<ShownText> shownTexts() {
    std::vector<ShownText> texts;
    for (const auto& [name, clipClass] : harness->runtime().library().classes())
      for (const ChildDef& child : clipClass.children)
        if (child.kind == ChildDef::Kind::Text)
          texts.push_back({"class '" + name + "' child '" + child.name + "'", child.text.value});
    const RatingPromptTexts& rating = harness->rating().texts;
    for (const std::string* text : {&rating.title, &rating.message, &rating.rateButton, &rating.laterButton,
                                    &rating.neverButton})
      texts.push_back({"the rating prompt", *text});
    // Added by hand, since the loops above find only texts that stand ready in the library and the
    // prompt.
    texts.push_back({"the clock, the score and the counts", "0123456789:"});
    return texts;
  }
};

TEST_F(ShownCharacters, EveryTextTheGameShowsIsInTheFontsCharacterList) {
  start();
  const std::string listFile = std::string(QS_DEFAULT_ASSETS) + "/fonts/characters.txt";
  std::ifstream in(listFile);
  ASSERT_TRUE(in) << "cannot read " << listFile;
  const std::string listed(std::istreambuf_iterator<char>(in), {});
  const std::vector<std::string> listedCharacters = characters(listed);
  const std::set<std::string> kept(listedCharacters.begin(), listedCharacters.end());

  const std::vector<ShownText> texts = shownTexts();
  // Without this an empty gathering would pass, as the loop below would have nothing to check.
  ASSERT_GT(texts.size(), 100u) << "the library's texts were not found";
  for (const ShownText& shown : texts)
    for (const std::string& c : characters(shown.text))
      EXPECT_TRUE(kept.contains(c)) << "'" << c << "' of " << shown.where << " (\"" << shown.text << "\") is not in "
                                    << listFile << ": add it there";
}

}  // namespace
}  // namespace qs
