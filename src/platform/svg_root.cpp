#include "platform/svg_root.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qs {
namespace {

struct Attribute {
  std::string_view name, value;
  std::size_t begin = 0, end = 0;  // the whole of it in the text, with the space before it
};

struct RootTag {
  std::size_t attributesEnd = 0;  // where the tag's closing '>' or '/>' starts
  std::vector<Attribute> attributes;

  [[nodiscard]] const Attribute* find(std::string_view name) const {
    for (const Attribute& a : attributes)
      if (a.name == name) return &a;
    return nullptr;
  }
};

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::optional<RootTag> readRootTag(std::string_view svg) {
  std::size_t at = svg.find("<svg");
  if (at == std::string_view::npos) return std::nullopt;
  at += 4;
  RootTag tag;
  while (at < svg.size()) {
    const std::size_t begin = at;
    while (at < svg.size() && isSpace(svg[at])) ++at;
    if (at >= svg.size()) break;
    if (svg[at] == '>' || svg[at] == '/') {
      tag.attributesEnd = begin;
      return tag;
    }
    if (at == begin) return std::nullopt;  // "<svgx": not the root element's name
    const std::size_t nameBegin = at;
    while (at < svg.size() && !isSpace(svg[at]) && svg[at] != '=' && svg[at] != '>') ++at;
    const std::string_view name = svg.substr(nameBegin, at - nameBegin);
    while (at < svg.size() && isSpace(svg[at])) ++at;
    if (at >= svg.size() || svg[at] != '=') return std::nullopt;
    ++at;
    while (at < svg.size() && isSpace(svg[at])) ++at;
    if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return std::nullopt;
    const std::size_t close = svg.find(svg[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    tag.attributes.push_back({name, svg.substr(at + 1, close - at - 1), begin, close + 1});
    at = close + 1;
  }
  return std::nullopt;
}

// Numbers are written and read with the C library rather than <charconv>, whose floating forms
// not every standard library has. Both work in the "C" locale, which the game never leaves.
std::string number(double value) {
  std::array<char, 32> text{};
  // The shortest of the two precisions that reads back as the same number.
  for (const int digits : {15, 17}) {
    std::snprintf(text.data(), text.size(), "%.*g", digits, value);
    if (std::strtod(text.data(), nullptr) == value) break;
  }
  return text.data();
}

// The number at the start of [at, end), as a plain decimal ("1", "-1.5", "4e1"); null when there
// is none, else where it ends.
const char* readNumber(const char* at, const char* end, double& out) {
  constexpr std::size_t kLongest = 64;
  const auto isNumberChar = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c != '\0' && std::strchr("+-.eE", c)); };
  const char* stop = std::find_if_not(at, end, isNumberChar);
  if (stop == at || *at == '+' || std::size_t(stop - at) > kLongest) return nullptr;
  const std::string text(at, stop);
  char* parsed = nullptr;
  out = std::strtod(text.c_str(), &parsed);
  if (parsed == text.c_str()) return nullptr;
  return at + (parsed - text.c_str());
}

}  // namespace

std::optional<Rect> svgViewBox(std::string_view svg) {
  const auto tag = readRootTag(svg);
  const Attribute* viewBox = tag ? tag->find("viewBox") : nullptr;
  if (viewBox == nullptr) return std::nullopt;
  std::array<double, 4> v{};
  const char* at = viewBox->value.data();
  const char* end = at + viewBox->value.size();
  for (double& n : v) {
    while (at < end && (isSpace(*at) || *at == ',')) ++at;
    const char* next = readNumber(at, end, n);
    if (next == nullptr) return std::nullopt;
    at = next;
  }
  while (at < end && isSpace(*at)) ++at;
  const Rect box{v[0], v[1], v[2], v[3]};
  if (at != end || box.empty()) return std::nullopt;
  return box;
}

std::optional<std::string> svgFramedOn(std::string_view svg, const Rect& view, int width, int height) {
  const auto tag = readRootTag(svg);
  if (!tag) return std::nullopt;
  // What frames the picture is replaced; everything else the root says still holds.
  constexpr std::array<std::string_view, 4> kFraming{"width", "height", "viewBox", "preserveAspectRatio"};
  std::string framed;
  framed.reserve(svg.size() + 128);
  std::size_t copied = 0;
  for (const Attribute& a : tag->attributes) {
    if (std::find(kFraming.begin(), kFraming.end(), a.name) == kFraming.end()) continue;
    framed.append(svg.substr(copied, a.begin - copied));
    copied = a.end;
  }
  framed.append(svg.substr(copied, tag->attributesEnd - copied));
  framed += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" +
            number(view.x) + ' ' + number(view.y) + ' ' + number(view.width) + ' ' + number(view.height) +
            "\" preserveAspectRatio=\"none\"";
  framed.append(svg.substr(tag->attributesEnd));
  return framed;
}

}  // namespace qs
