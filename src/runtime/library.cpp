/*
 * Turns an assets folder into clip classes and pictures in memory, and answers what a clip's
 * timeline holds at a given frame. Library::load takes the root settings first, then the class
 * files, then the pictures, and checks the references between them last, when the names are all
 * known. Class data runs down through readers for class, child, text, filters and placement. A
 * reader that meets a bad value adds a line to one shared list of problems, then keeps the default
 * or drops the entry. placementAt relies on the key order that readChild sets up.
 */
#include "runtime/library.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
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
  // Held by reference, so a Where made for a child or class still adds to the list the caller of
  // load() passed in.
  std::vector<std::string>& problems;
  std::string file;
  std::string entry;
  void problem(const std::string& what) const {
    problems.push_back(file + ": " + (entry.empty() ? "" : entry + ": ") + what);
  }
};

// Takes #rrggbb or #rrggbbaa in either case of letter: "#ff8000" gives 255, 128, 0 with alpha 255,
// and "#ff800080" the same colour with alpha 128.
std::optional<Color> parseColor(const json& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string s = j.get<std::string>();
  // The length is tested first, so that s[0] and the pairs at 1, 3, 5 and 7 are known to exist.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  auto hex = [&](std::size_t i) -> int {
    return std::stoi(s.substr(i, 2), nullptr, 16);
  };
  // Has to come before the first call of hex: std::stoi throws on "zz" and would accept a pair
  // such as "+f".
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
// Matched by key alone, whatever object the key stands in: "width" has the same range for the
// stage, a text field and clipInParent. Both ends are allowed, so a width or a frame count of 0
// passes here and is left to the caller to refuse.
constexpr NumberBounds kNumberBounds[] = {
    {"x", -1e4, 1e4},        {"y", -1e4, 1e4},       {"scaleX", -16, 16},   {"scaleY", -16, 16},
    {"rotation", -1e5, 1e5}, {"alpha", 0, 1},        {"blurX", 0, 255},     {"blurY", 0, 255},
    {"strength", 0, 255},    {"size", 1, 500},       {"width", 0, 1e4},     {"height", 0, 1e4},
    {"from", 1, 1e4},        {"to", 1, 1e4},         {"frames", 0, 1e4},    {"frameRate", 1, 240},
};

// The member of an object under that key, or null (also when it is no object): one lookup where
// a test for it and reads of it would each look it up again.
const json* member(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(std::string_view(key));
  return it == j.end() ? nullptr : &*it;
}

// Overwrites `out` only with a number that passes. A missing key leaves it untouched in silence, a
// bad one leaves it untouched with a problem, so the caller puts the default in `out` beforehand.
template <class T>
void readNumber(const json& j, const char* key, T& out, const Where& w) {
  const json* value = member(j, key);
  if (!value) return;
  if (!value->is_number()) {
    w.problem(std::string("'") + key + "' is not a number");
    return;
  }
  // The range starts as that of T and is then narrowed by the table; a key the table does not list
  // keeps the full range of T.
  double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
  if constexpr (std::is_integral_v<T>) {
    lo = static_cast<double>(std::numeric_limits<T>::min());
    hi = static_cast<double>(std::numeric_limits<T>::max());
  }
  for (const NumberBounds& b : kNumberBounds)
    if (std::string_view(b.key) == key) lo = std::max(lo, b.lo), hi = std::min(hi, b.hi);
  // Converting a number beyond the type's range is undefined, not merely wrong.
  const double v = value->get<double>();
  // Written as a negated "inside" so that a NaN, which fails every comparison, would be refused as
  // well.
  if (!(v >= lo && v <= hi)) {
    std::ostringstream said;
    said << "'" << key << "' " << v << " is outside " << lo << ".." << hi << "; left at " << out;
    w.problem(said.str());
    return;
  }
  // For an integral T a fraction is cut off: 12.7 read into an int becomes 12.
  out = value->get<T>();
}

// A text entry, or the fallback when it is missing; an entry of another kind is a problem.
std::string readString(const json& j, const char* key, const std::string& fallback, const Where& w) {
  const json* value = member(j, key);
  if (!value) return fallback;
  if (!value->is_string()) {
    w.problem(std::string("'") + key + "' is not a string");
    return fallback;
  }
  return value->get<std::string>();
}

void readBool(const json& j, const char* key, bool& out, const Where& w) {
  const json* value = member(j, key);
  if (!value) return;
  if (!value->is_boolean()) {
    w.problem(std::string("'") + key + "' is not true or false");
    return;
  }
  out = value->get<bool>();
}

// Changes just the members that `j` names, which lets a key frame state only what differs from the
// placement already in `p`.
void readPlacement(const json& j, Placement& p, const Where& w) {
  readNumber(j, "x", p.x, w);
  readNumber(j, "y", p.y, w);
  readNumber(j, "scaleX", p.scaleX, w);
  readNumber(j, "scaleY", p.scaleY, w);
  readNumber(j, "rotation", p.rotation, w);
  readNumber(j, "alpha", p.alpha, w);
  readBool(j, "visible", p.visible, w);
}

// A filter that is no object or has an unknown type is dropped, while a bad number or colour costs
// only that member, which keeps the default of Filter. The order of the list is kept.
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
    if (const json* color = member(f, "color")) {
      if (auto c = parseColor(*color)) filter.color = *c;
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

// Gives nothing only when `j` is no object. With any lesser fault, a missing font included, the
// text is kept with defaults in place of what was wrong.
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
  if (const json* color = member(j, "color")) {
    if (auto c = parseColor(*color)) t.color = *c;
    else w.problem("text colour is not #rrggbb");
  }
  if (const json* value = member(j, "value")) {
    if (value->is_string()) t.value = value->get<std::string>();
    else w.problem("text value is not a string");
  }
  // "left" is both the fallback and what TextDef starts with, so it needs no assignment below; an
  // unknown word ends up left-aligned too.
  const std::string align = readString(j, "align", "left", w);
  if (align == "center") t.align = TextAlign::Center;
  else if (align == "right") t.align = TextAlign::Right;
  else if (align != "left") w.problem("unknown text align '" + align + "'");
  return t;
}

// Gives nothing when the child cannot be identified: no object, a name that is no string, not
// exactly one kind of content, or content of the wrong type. Other faults are repaired and the
// child stays. `frames` must be at least 1, which readClass sees to, since the clamps below need a
// lower bound no greater than the upper.
std::optional<ChildDef> readChild(const json& j, int frames, const Where& cw, std::size_t index) {
  Where w{cw.problems, cw.file, cw.entry + " child " + std::to_string(index)};
  if (!j.is_object()) {
    w.problem("is not an object");
    return std::nullopt;
  }
  ChildDef c;
  if (const json* name = member(j, "name")) {
    if (!name->is_string()) {
      w.problem("'name' is not a string");
      return std::nullopt;
    }
    c.name = name->get<std::string>();
    // Built anew from the parent's entry, so the name takes the place of the number in later
    // messages.
    w.entry = cw.entry + " child '" + c.name + "'";
  }
  const json* picture = member(j, "picture");
  const json* clip = member(j, "clip");
  const json* text = member(j, "text");
  // Counts the members present, whatever their type. Past this test exactly one of the three
  // pointers is set, so without a text either picture or clip can be dereferenced.
  if (int(picture != nullptr) + int(clip != nullptr) + int(text != nullptr) != 1) {
    w.problem("needs exactly one of 'picture', 'clip' or 'text'");
    return std::nullopt;
  }
  if (text) {
    auto t = readTextDef(*text, w);
    if (!t) return std::nullopt;
    c.kind = ChildDef::Kind::Text;
    c.text = *t;
  } else {
    const json& ref = picture ? *picture : *clip;
    if (!ref.is_string()) {
      w.problem(std::string("'") + (picture ? "picture" : "clip") + "' is not a string");
      return std::nullopt;
    }
    c.kind = picture ? ChildDef::Kind::Picture : ChildDef::Kind::Clip;
    c.ref = ref.get<std::string>();
  }
  // A child that gives no span is there for the clip's whole length.
  c.from = 1;
  c.to = frames;
  readNumber(j, "from", c.from, w);
  readNumber(j, "to", c.to, w);
  if (c.from < 1 || c.to > frames || c.from > c.to) {
    w.problem("span " + std::to_string(c.from) + ".." + std::to_string(c.to) + " is outside frames 1.." +
              std::to_string(frames));
    // `from` is settled first because it is the lower bound for `to`. In a clip of 10 frames,
    // 5..20 becomes 5..10, 12..15 becomes 10..10 and 8..3 becomes 8..8.
    c.from = std::clamp(c.from, 1, frames);
    c.to = std::clamp(c.to, c.from, frames);
  }
  readBool(j, "mouseEnabled", c.mouseEnabled, w);
  readBool(j, "mouseChildren", c.mouseChildren, w);
  if (const json* filters = member(j, "filters")) c.filters = readFilters(*filters, w);
  if (const json* clipInParent = member(j, "clipInParent")) {
    Rect r;
    const json& k = *clipInParent;
    readNumber(k, "x", r.x, w);
    readNumber(k, "y", r.y, w);
    readNumber(k, "width", r.width, w);
    readNumber(k, "height", r.height, w);
    if (r.empty()) w.problem("'clipInParent' needs a width and a height");
    else c.clipInParent = r;
  }

  // The child's own placement serves twice: as the start that the keys build on, and as the key
  // put in front when none stands at `from`.
  Placement base;
  readPlacement(j, base, w);
  if (const json* keys = member(j, "keys")) {
    if (!keys->is_array() || keys->empty()) {
      w.problem("'keys' is not a non-empty list");
    } else {
      // Keys may be written in any order. The pointers lead into `j`, which outlives this list, so
      // sorting moves no JSON.
      std::vector<std::pair<int, const json*>> ordered;
      for (const json& k : *keys) {
        const json* frame = member(k, "frame");
        if (!frame || !frame->is_number_integer()) {
          w.problem("a key has no whole 'frame'");
          continue;
        }
        ordered.emplace_back(frame->get<int>(), &k);
      }
      // Stable, so two keys on one frame keep their order in the file; placementAt then settles on
      // the later one, which also carries the changes of the earlier.
      std::stable_sort(ordered.begin(), ordered.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      // Each key inherits from the one before it: with x 20 at frame 1 and only y 30 at frame 5,
      // the key at 5 holds x 20 and y 30.
      Placement running = base;
      for (const auto& [frame, k] : ordered) {
        // Skipped before it is read, so the values of a key outside the span do not leak into the
        // keys after it.
        if (!c.covers(frame)) {
          w.problem("key at frame " + std::to_string(frame) + " is outside its span");
          continue;
        }
        readPlacement(*k, running, w);
        // Unlike the placement, the tween flag is not inherited: a key that does not state it
        // holds still until the next one.
        Keyframe key{frame, running, false};
        readBool(*k, "tween", key.tween, w);
        c.keys.push_back(key);
      }
    }
  }
  // Keeps the rule that there is at least one key and that the first stands at `from`. With a span
  // from 1 and a first key at 5, frames 1 to 4 show the base placement without a tween, then frame
  // 5 jumps to its key.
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
  // The frame count comes before labels, stops and children, as all three are checked against it.
  if (cls.frames < 1) {
    w.problem("needs at least one frame");
    cls.frames = 1;
  }
  readBool(j, "autoplay", cls.autoplay, w);
  if (const json* labels = member(j, "labels")) {
    if (!labels->is_object()) {
      w.problem("'labels' is not an object");
    } else {
      for (const auto& [label, frame] : labels->items()) {
        // The type is tested first, since get<int>() throws on a string or an object.
        if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > cls.frames) {
          w.problem("label '" + label + "' is not a frame of the clip");
          continue;
        }
        cls.labels[label] = frame.get<int>();
      }
    }
  }
  if (const json* stops = member(j, "stops")) {
    for (const json& s : *stops) {
      if (s.is_number_integer() && s.get<int>() >= 1 && s.get<int>() <= cls.frames) cls.stops.push_back(s.get<int>());
      else w.problem("a stop is not a frame of the clip");
    }
  }
  if (const json* children = member(j, "children")) {
    if (!children->is_array()) {
      w.problem("'children' is not a list");
    } else {
      std::size_t i = 0;
      // The index rises for dropped children too, so the number in a message is the place in the
      // file's list, counted from 0.
      for (const json& c : *children)
        if (auto child = readChild(c, cls.frames, w, i++)) cls.children.push_back(std::move(*child));
    }
  }
  lib.addClass(std::move(cls));
}

// A folder that does not exist gives an empty list and no problem, so content without a library or
// pictures folder still loads.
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
  // The file system promises no order. Sorting makes the same file win on every machine when two
  // define the same class.
  std::sort(out.begin(), out.end());
  return out;
}

// Only reports: a child with a broken reference stays in its class. It needs the full library,
// because a class may use one from a file that sorts later.
void checkReferences(const Library& lib, std::vector<std::string>& problems) {
  // Whether a font is there is asked of the file system once per font, not once per text.
  std::map<std::string, bool> fontFound;
  const auto hasFont = [&](const std::string& font) {
    // try_emplace tells in one lookup whether the font is new; the false it puts in stands only
    // until the next line asks fontFile.
    const auto [at, added] = fontFound.try_emplace(font, false);
    if (added) at->second = lib.fontFile(font).has_value();
    return at->second;
  };
  // Named, not bound: the browser's clang 14 lets no lambda capture a structured binding.
  for (const auto& entry : lib.classes()) {
    const std::string& name = entry.first;
    const ClipClass& cls = entry.second;
    for (const ChildDef& c : cls.children) {
      const auto problem = [&](const std::string& what) {
        problems.push_back(cls.file + ": class '" + name + "' child '" + c.name + "': " + what);
      };
      if (c.kind == ChildDef::Kind::Clip && !lib.findClass(c.ref)) problem("unknown class '" + c.ref + "'");
      if (c.kind == ChildDef::Kind::Picture && !lib.findPicture(c.ref)) problem("missing picture '" + c.ref + "'");
      if (c.kind == ChildDef::Kind::Text && !hasFont(c.text.font)) problem("missing font '" + c.text.font + "'");
    }
  }
}

}  // namespace

// Finds the last key at or before the frame and the first one after it. This needs `keys` sorted
// and not empty, as readChild leaves them; content built in code must keep to the same.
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
  // Without a tween, or past the last key, the placement simply holds.
  if (!before->tween || !after) return before->placement;
  // The share of the way from one key to the next: between keys at 1 and 5, frame 2 gives 0.25, so
  // x going from 0 to 100 stands at 25.
  const double t = static_cast<double>(frame - before->frame) / (after->frame - before->frame);
  const Placement& a = before->placement;
  const Placement& b = after->placement;
  auto mix = [t](double u, double v) { return u + (v - u) * t; };
  // Visibility cannot be mixed, so it stays that of the earlier key until the next key is reached.
  // Rotation is mixed as a plain number: halfway from 350 to 10 is 180, not 0.
  return {mix(a.x, b.x),           mix(a.y, b.y),         mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY),
          mix(a.rotation, b.rotation), mix(a.alpha, b.alpha), a.visible};
}

std::optional<int> ClipClass::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

// Looks at every label, since the map is sorted by name and not by frame. With "open" at 1 and
// "shut" at 10, frame 7 gives "open"; a frame before the first label gives an empty string. If two
// labels share a frame, the first by name wins.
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
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // below.
    const json root = json::parse(*text, nullptr, false);
    Where w{problems, rootFile.string(), ""};
    if (root.is_discarded() || !root.is_object()) {
      w.problem("is not a JSON object");
    } else {
      // Asked first because operator[] on a const json must not be given a key that is missing.
      if (root.contains("stage")) {
        readNumber(root["stage"], "width", lib.stageWidth, w);
        readNumber(root["stage"], "height", lib.stageHeight, w);
      }
      readNumber(root, "frameRate", lib.frameRate, w);
      // A width or height of 0 passes the bounds table but makes no stage. One bad value puts all
      // three back, so the size is never half default and half read.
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
    // Each test guards the one after it: the text must exist, parse and be an object before
    // "classes" can be looked up.
    if (!text || doc.is_discarded() || !doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object()) {
      w.problem("is not a JSON object with 'classes'");
      continue;
    }
    for (const auto& [name, cls] : doc["classes"].items()) {
      // The first definition wins. Without this test addClass would silently replace the earlier
      // class.
      if (const ClipClass* earlier = lib.findClass(name)) {
        w.problem("class '" + name + "' is already defined in " + earlier->file);
        continue;
      }
      readClass(name, cls, w, lib);
    }
  }

  const fs::path picturesDir = assetsDir / "pictures";
  // Subfolders are searched as well and become part of the name: pictures/ui/button.svg is called
  // "ui/button", with forward slashes on every platform.
  for (const fs::path& file : sortedFiles(picturesDir, ".svg", true)) {
    // Listed under the folder, so its name there is a matter of the path's text alone.
    std::string name = file.lexically_relative(picturesDir).replace_extension().generic_string();
    auto svg = readText(file);
    // An unreadable file gives no box either, so the one test below covers both, and `svg` can be
    // dereferenced after it.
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

// Null for an unknown name. The pointer leads into the map itself: adding other classes leaves it
// valid, while adding one of the same name overwrites what it points to.
const ClipClass* Library::findClass(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

const PictureAsset* Library::findPicture(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::optional<std::string> Library::fontFile(const std::string& name) const {
  // A name with a slash would lead out of the two font folders, so it counts as not found, as does
  // an empty one.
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
