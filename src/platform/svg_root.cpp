#include "platform/svg_root.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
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

std::string number(double value) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), end);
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
    const auto [next, error] = std::from_chars(at, end, n);
    if (error != std::errc()) return std::nullopt;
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
