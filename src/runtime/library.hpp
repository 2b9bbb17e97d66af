#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rasterizer.hpp"
#include "runtime/filter.hpp"
#include "runtime/geometry.hpp"

namespace qs {

struct Placement {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

struct Keyframe {
  int frame = 1;
  Placement placement;
  bool tween = false;
};

struct TextDef {
  std::string font;
  double size = 16;
  Color color{255, 255, 255, 255};
  double width = 100, height = 24;
  TextAlign align = TextAlign::Left;
  std::string value;
  bool wrap = false;
};

// One child placed on a clip class's timeline.
struct ChildDef {
  enum class Kind { Picture, Clip, Text };
  std::string name;
  Kind kind = Kind::Picture;
  std::string ref;  // picture path or class name
  TextDef text;
  int from = 1, to = 1;
  std::vector<Keyframe> keys;  // at least one; the first at `from`
  FilterList filters;
  std::optional<Rect> clipInParent;
  bool mouseEnabled = true, mouseChildren = true;

  [[nodiscard]] bool covers(int frame) const { return frame >= from && frame <= to; }
  [[nodiscard]] bool animated() const { return keys.size() > 1; }
  [[nodiscard]] Placement placementAt(int frame) const;
};

struct ClipClass {
  std::string name;
  std::string file;  // the library file that defines it, for messages
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<int> stops;  // frames on which the timeline stops by itself
  bool autoplay = false;
  std::vector<ChildDef> children;

  [[nodiscard]] std::optional<int> frameOf(const std::string& label) const;
  // The label of that frame, or of the nearest labelled frame before it.
  [[nodiscard]] std::string labelAt(int frame) const;
  [[nodiscard]] bool stopsAt(int frame) const;
};

struct PictureAsset {
  std::string name;  // path under pictures/ without .svg
  std::string svg;
  Rect viewBox;  // in the picture's own units; its origin is the registration point
};

// The authored content: clip classes, pictures and fonts, read from an assets folder.
class Library {
 public:
  // Loads everything it can. Every problem is appended to `problems` naming the file and
  // the entry; what is wrong is left out, so a damaged library still starts.
  static Library load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

  [[nodiscard]] const ClipClass* findClass(const std::string& name) const;
  [[nodiscard]] const PictureAsset* findPicture(const std::string& name) const;
  [[nodiscard]] std::optional<std::string> fontFile(const std::string& name) const;
  [[nodiscard]] const std::map<std::string, ClipClass>& classes() const { return classes_; }
  [[nodiscard]] const std::map<std::string, PictureAsset>& pictures() const { return pictures_; }
  [[nodiscard]] const std::filesystem::path& assetsDir() const { return dir_; }

  double stageWidth = 800;
  double stageHeight = 480;
  int frameRate = 30;

  // Adds or replaces a class: for tests that build content in code.
  void addClass(ClipClass cls) { classes_[cls.name] = std::move(cls); }
  void addPicture(PictureAsset p) { pictures_[p.name] = std::move(p); }
  // The file a picture of the library was read from, to name it to the player.
  [[nodiscard]] std::filesystem::path pictureFile(const PictureAsset& p) const {
    return dir_ / "pictures" / (p.name + ".svg");
  }

 private:
  std::filesystem::path dir_;
  std::map<std::string, ClipClass> classes_;
  std::map<std::string, PictureAsset> pictures_;
};

}  // namespace qs
