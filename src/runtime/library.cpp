#include "runtime/library.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/svg_root.hpp"

namespace qs {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::optional<std::string> readText(const fs::path& file) {
  // Opening a named pipe would wait for a writer that never comes.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Collects the problems of one entry with the file and entry named once.
struct Where {
  std::vector<std::string>& problems;
  std::string file;
  std::string entry;
  void problem(const std::string& what) const {
    problems.push_back(file + ": " + (entry.empty() ? "" : entry + ": ") + what);
  }
};

std::optional<Color> parseColor(const json& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string s = j.get<std::string>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  auto hex = [&](std::size_t i) -> int {
    return std::stoi(s.substr(i, 2), nullptr, 16);
  };
  if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  Color c{static_cast<std::uint8_t>(hex(1)), static_cast<std::uint8_t>(hex(3)),
          static_cast<std::uint8_t>(hex(5)), 255};
  if (s.size() == 9) c.a = static_cast<std::uint8_t>(hex(7));
  return c;
}

// What each number of a library file may be. Well beyond what any drawn content uses, and near
// enough that a slip of the keyboard (a scale of 10000, two billion frames) cannot make the
// game ask for more memory than a phone has.
struct NumberBounds {
  const char* key;
  double lo, hi;
};
constexpr NumberBounds kNumberBounds[] = {
    {"x", -1e4, 1e4},        {"y", -1e4, 1e4},       {"scaleX", -16, 16},   {"scaleY", -16, 16},
    {"rotation", -1e5, 1e5}, {"alpha", 0, 1},        {"blurX", 0, 255},     {"blurY", 0, 255},
    {"strength", 0, 255},    {"size", 1, 500},       {"width", 0, 1e4},     {"height", 0, 1e4},
    {"from", 1, 1e4},        {"to", 1, 1e4},         {"frames", 0, 1e4},    {"frameRate", 1, 240},
};

template <class T>
void readNumber(const json& j, const char* key, T& out, const Where& w) {
  if (!j.contains(key)) return;
  if (!j[key].is_number()) {
    w.problem(std::string("'") + key + "' is not a number");
    return;
  }
  double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
  if constexpr (std::is_integral_v<T>) {
    lo = static_cast<double>(std::numeric_limits<T>::min());
    hi = static_cast<double>(std::numeric_limits<T>::max());
  }
  for (const NumberBounds& b : kNumberBounds)
    if (std::string_view(b.key) == key) lo = std::max(lo, b.lo), hi = std::min(hi, b.hi);
  // Converting a number beyond the type's range is undefined, not merely wrong.
  const double v = j[key].get<double>();
  if (!(v >= lo && v <= hi)) {
    std::ostringstream said;
    said << "'" << key << "' " << v << " is outside " << lo << ".." << hi << "; left at " << out;
    w.problem(said.str());
    return;
  }
  out = j[key].get<T>();
}

// A text entry, or the fallback when it is missing; an entry of another kind is a problem.
std::string readString(const json& j, const char* key, const std::string& fallback, const Where& w) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) {
    w.problem(std::string("'") + key + "' is not a string");
    return fallback;
  }
  return j[key].get<std::string>();
}

void readBool(const json& j, const char* key, bool& out, const Where& w) {
  if (!j.contains(key)) return;
  if (!j[key].is_boolean()) {
    w.problem(std::string("'") + key + "' is not true or false");
    return;
  }
  out = j[key].get<bool>();
}

void readPlacement(const json& j, Placement& p, const Where& w) {
  readNumber(j, "x", p.x, w);
  readNumber(j, "y", p.y, w);
  readNumber(j, "scaleX", p.scaleX, w);
  readNumber(j, "scaleY", p.scaleY, w);
  readNumber(j, "rotation", p.rotation, w);
  readNumber(j, "alpha", p.alpha, w);
  readBool(j, "visible", p.visible, w);
}

FilterList readFilters(const json& j, const Where& w) {
  FilterList out;
  if (!j.is_array()) {
    w.problem("'filters' is not a list");
    return out;
  }
  for (const json& f : j) {
    Filter filter;
    if (!f.is_object()) {
      w.problem("a filter is not an object");
      continue;
    }
    const std::string type = readString(f, "type", "", w);
    if (type == "glow") {
      filter.kind = Filter::Kind::Glow;
    } else if (type == "blur") {
      filter.kind = Filter::Kind::Blur;
    } else {
      w.problem("unknown filter type '" + type + "'");
      continue;
    }
    if (f.contains("color")) {
      if (auto c = parseColor(f["color"])) filter.color = *c;
      else w.problem("filter colour is not #rrggbb");
    }
    readNumber(f, "alpha", filter.alpha, w);
    readNumber(f, "blurX", filter.blurX, w);
    readNumber(f, "blurY", filter.blurY, w);
    readNumber(f, "strength", filter.strength, w);
    out.push_back(filter);
  }
  return out;
}

std::optional<TextDef> readTextDef(const json& j, const Where& w) {
  if (!j.is_object()) {
    w.problem("'text' is not an object");
    return std::nullopt;
  }
  TextDef t;
  t.font = readString(j, "font", "", w);
  if (t.font.empty()) w.problem("text has no font");
  readNumber(j, "size", t.size, w);
  readNumber(j, "width", t.width, w);
  readNumber(j, "height", t.height, w);
  readBool(j, "wrap", t.wrap, w);
  if (j.contains("color")) {
    if (auto c = parseColor(j["color"])) t.color = *c;
    else w.problem("text colour is not #rrggbb");
  }
  if (j.contains("value")) {
    if (j["value"].is_string()) t.value = j["value"].get<std::string>();
    else w.problem("text value is not a string");
  }
  const std::string align = readString(j, "align", "left", w);
  if (align == "center") t.align = TextAlign::Center;
  else if (align == "right") t.align = TextAlign::Right;
  else if (align != "left") w.problem("unknown text align '" + align + "'");
  return t;
}

std::optional<ChildDef> readChild(const json& j, int frames, const Where& cw, std::size_t index) {
  Where w{cw.problems, cw.file, cw.entry + " child " + std::to_string(index)};
  if (!j.is_object()) {
    w.problem("is not an object");
    return std::nullopt;
  }
  ChildDef c;
  if (j.contains("name")) {
    if (!j["name"].is_string()) {
      w.problem("'name' is not a string");
      return std::nullopt;
    }
    c.name = j["name"].get<std::string>();
    w.entry = cw.entry + " child '" + c.name + "'";
  }
  const int kinds = static_cast<int>(j.contains("picture")) + static_cast<int>(j.contains("clip")) +
                    static_cast<int>(j.contains("text"));
  if (kinds != 1) {
    w.problem("needs exactly one of 'picture', 'clip' or 'text'");
    return std::nullopt;
  }
  if (j.contains("text")) {
    auto t = readTextDef(j["text"], w);
    if (!t) return std::nullopt;
    c.kind = ChildDef::Kind::Text;
    c.text = *t;
  } else {
    const char* key = j.contains("picture") ? "picture" : "clip";
    if (!j[key].is_string()) {
      w.problem(std::string("'") + key + "' is not a string");
      return std::nullopt;
    }
    c.kind = j.contains("picture") ? ChildDef::Kind::Picture : ChildDef::Kind::Clip;
    c.ref = j[key].get<std::string>();
  }
  c.from = 1;
  c.to = frames;
  readNumber(j, "from", c.from, w);
  readNumber(j, "to", c.to, w);
  if (c.from < 1 || c.to > frames || c.from > c.to) {
    w.problem("span " + std::to_string(c.from) + ".." + std::to_string(c.to) + " is outside frames 1.." +
              std::to_string(frames));
    c.from = std::clamp(c.from, 1, frames);
    c.to = std::clamp(c.to, c.from, frames);
  }
  readBool(j, "mouseEnabled", c.mouseEnabled, w);
  readBool(j, "mouseChildren", c.mouseChildren, w);
  if (j.contains("filters")) c.filters = readFilters(j["filters"], w);
  if (j.contains("clipInParent")) {
    Rect r;
    const json& k = j["clipInParent"];
    readNumber(k, "x", r.x, w);
    readNumber(k, "y", r.y, w);
    readNumber(k, "width", r.width, w);
    readNumber(k, "height", r.height, w);
    if (r.empty()) w.problem("'clipInParent' needs a width and a height");
    else c.clipInParent = r;
  }

  Placement base;
  readPlacement(j, base, w);
  if (j.contains("keys")) {
    if (!j["keys"].is_array() || j["keys"].empty()) {
      w.problem("'keys' is not a non-empty list");
    } else {
      std::vector<std::pair<int, const json*>> ordered;
      for (const json& k : j["keys"]) {
        if (!k.is_object() || !k.contains("frame") || !k["frame"].is_number_integer()) {
          w.problem("a key has no whole 'frame'");
          continue;
        }
        ordered.emplace_back(k["frame"].get<int>(), &k);
      }
      std::stable_sort(ordered.begin(), ordered.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      Placement running = base;
      for (const auto& [frame, k] : ordered) {
        if (!c.covers(frame)) {
          w.problem("key at frame " + std::to_string(frame) + " is outside its span");
          continue;
        }
        readPlacement(*k, running, w);
        Keyframe key{frame, running, false};
        readBool(*k, "tween", key.tween, w);
        c.keys.push_back(key);
      }
    }
  }
  if (c.keys.empty() || c.keys.front().frame != c.from) c.keys.insert(c.keys.begin(), Keyframe{c.from, base, false});
  return c;
}

void readClass(const std::string& name, const json& j, const Where& fw, Library& lib) {
  Where w{fw.problems, fw.file, "class '" + name + "'"};
  if (!j.is_object()) {
    w.problem("is not an object");
    return;
  }
  ClipClass cls;
  cls.name = name;
  cls.file = fw.file;
  readNumber(j, "frames", cls.frames, w);
  if (cls.frames < 1) {
    w.problem("needs at least one frame");
    cls.frames = 1;
  }
  readBool(j, "autoplay", cls.autoplay, w);
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) {
      w.problem("'labels' is not an object");
    } else {
      for (const auto& [label, frame] : j["labels"].items()) {
        if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > cls.frames) {
          w.problem("label '" + label + "' is not a frame of the clip");
          continue;
        }
        cls.labels[label] = frame.get<int>();
      }
    }
  }
  if (j.contains("stops")) {
    for (const json& s : j["stops"]) {
      if (s.is_number_integer() && s.get<int>() >= 1 && s.get<int>() <= cls.frames) cls.stops.push_back(s.get<int>());
      else w.problem("a stop is not a frame of the clip");
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      w.problem("'children' is not a list");
    } else {
      std::size_t i = 0;
      for (const json& c : j["children"])
        if (auto child = readChild(c, cls.frames, w, i++)) cls.children.push_back(std::move(*child));
    }
  }
  lib.addClass(std::move(cls));
}

std::vector<fs::path> sortedFiles(const fs::path& dir, const std::string& ext, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto add = [&](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
  };
  if (recursive) {
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
  } else {
    for (const auto& e : fs::directory_iterator(dir, ec)) add(e);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void checkReferences(const Library& lib, std::vector<std::string>& problems) {
  for (const auto& [name, cls] : lib.classes()) {
    for (const ChildDef& c : cls.children) {
      const std::string where = cls.file + ": class '" + name + "' child '" + c.name + "': ";
      if (c.kind == ChildDef::Kind::Clip && !lib.findClass(c.ref))
        problems.push_back(where + "unknown class '" + c.ref + "'");
      if (c.kind == ChildDef::Kind::Picture && !lib.findPicture(c.ref))
        problems.push_back(where + "missing picture '" + c.ref + "'");
      if (c.kind == ChildDef::Kind::Text && !lib.fontFile(c.text.font))
        problems.push_back(where + "missing font '" + c.text.font + "'");
    }
  }
}

}  // namespace

Placement ChildDef::placementAt(int frame) const {
  const Keyframe* before = &keys.front();
  const Keyframe* after = nullptr;
  for (const Keyframe& k : keys) {
    if (k.frame <= frame) {
      before = &k;
    } else {
      after = &k;
      break;
    }
  }
  if (!before->tween || !after) return before->placement;
  const double t = static_cast<double>(frame - before->frame) / (after->frame - before->frame);
  const Placement& a = before->placement;
  const Placement& b = after->placement;
  auto mix = [t](double u, double v) { return u + (v - u) * t; };
  return {mix(a.x, b.x),           mix(a.y, b.y),         mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY),
          mix(a.rotation, b.rotation), mix(a.alpha, b.alpha), a.visible};
}

std::optional<int> ClipClass::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

std::string ClipClass::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels) {
    if (f <= frame && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  }
  return best;
}

bool ClipClass::stopsAt(int frame) const { return std::find(stops.begin(), stops.end(), frame) != stops.end(); }

Library Library::load(const fs::path& assetsDir, std::vector<std::string>& problems) {
  Library lib;
  lib.dir_ = assetsDir;
  const fs::path rootFile = assetsDir / "library.json";
  if (auto text = readText(rootFile)) {
    const json root = json::parse(*text, nullptr, false);
    Where w{problems, rootFile.string(), ""};
    if (root.is_discarded() || !root.is_object()) {
      w.problem("is not a JSON object");
    } else {
      if (root.contains("stage")) {
        readNumber(root["stage"], "width", lib.stageWidth, w);
        readNumber(root["stage"], "height", lib.stageHeight, w);
      }
      readNumber(root, "frameRate", lib.frameRate, w);
      if (lib.frameRate < 1 || lib.stageWidth <= 0 || lib.stageHeight <= 0) {
        w.problem("stage size and frame rate must be positive");
        lib.frameRate = 30;
        lib.stageWidth = 800;
        lib.stageHeight = 480;
      }
    }
  } else {
    problems.push_back(rootFile.string() + ": cannot be read");
  }

  for (const fs::path& file : sortedFiles(assetsDir / "library", ".json", false)) {
    Where w{problems, file.string(), ""};
    auto text = readText(file);
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!text || doc.is_discarded() || !doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object()) {
      w.problem("is not a JSON object with 'classes'");
      continue;
    }
    for (const auto& [name, cls] : doc["classes"].items()) {
      if (const ClipClass* earlier = lib.findClass(name)) {
        w.problem("class '" + name + "' is already defined in " + earlier->file);
        continue;
      }
      readClass(name, cls, w, lib);
    }
  }

  const fs::path picturesDir = assetsDir / "pictures";
  for (const fs::path& file : sortedFiles(picturesDir, ".svg", true)) {
    std::string name = fs::relative(file, picturesDir).replace_extension().generic_string();
    auto svg = readText(file);
    auto box = svg ? svgViewBox(*svg) : std::nullopt;
    if (!box) {
      problems.push_back(file.string() + ": has no usable viewBox");
      continue;
    }
    lib.addPicture({name, std::move(*svg), *box});
  }
  checkReferences(lib, problems);
  return lib;
}

const ClipClass* Library::findClass(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

const PictureAsset* Library::findPicture(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::optional<std::string> Library::fontFile(const std::string& name) const {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  // The system's copy first, as an installed game has no other; the content's own copy
  // serves a game run from its source tree on a machine without it.
  for (const fs::path& folder : {fs::path(QS_SYSTEM_FONTS), dir_ / "fonts"}) {
    const fs::path p = folder / (name + ".ttf");
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

}  // namespace qs
