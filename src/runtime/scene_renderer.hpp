#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics.hpp"
#include "platform/rasterizer.hpp"
#include "runtime/runtime.hpp"

namespace qs {

class Bitmap;
class Picture;
class TextField;

// Draws the display tree onto a backend's surface. The stage fills the surface exactly,
// stretched on each axis. Pictures and texts are rasterized at the size they are shown and
// kept while they stay in use, so a still screen costs no rasterizing.
class SceneRenderer {
 public:
  SceneRenderer(Runtime& runtime, Graphics& graphics, Rasterizer& rasterizer);

  void render();
  // Forgets every texture, as after the surface was made anew.
  void dropTextures() { cache_.clear(); }

  struct Counters {
    std::uint64_t picturesRasterized = 0;
    std::uint64_t textsLaidOut = 0;
    std::uint64_t bitmapsUploaded = 0;
  };
  [[nodiscard]] const Counters& counters() const { return counters_; }

 private:
  struct Entry {
    std::unique_ptr<Texture> texture;  // null when it could not be made
    Rect local;                        // the area it covers, in the object's coordinates
    std::int64_t lastUsed = 0;
  };
  void draw(DisplayObject& object, const Affine& toDevice, double alpha, const FilterList& filters);
  void drawContent(DisplayObject& object, const Affine& toDevice, double alpha, const FilterList& filters);
  void drawPicture(const Picture& picture, const Affine& toDevice, double alpha, const FilterList& filters);
  void drawText(const TextField& text, const Affine& toDevice, double alpha, const FilterList& filters);
  void drawBitmap(const Bitmap& bitmap, const Affine& toDevice, double alpha, const FilterList& filters);
  void drawEntry(const Entry& entry, const Affine& toDevice, double alpha);
  Entry& remember(const std::string& key, std::optional<Image> image, Rect local);
  void evictUnused();

  Runtime& runtime_;
  Graphics& graphics_;
  Rasterizer& rasterizer_;
  std::unordered_map<std::string, Entry> cache_;
  std::int64_t renders_ = 0;
  std::optional<PixelRect> clip_;
  Point deviceScale_{1, 1};  // surface pixels per stage unit, on each axis
  Counters counters_;
};

// The raster scale actually used for a shown scale: a few steps per doubling, so a tween
// through many sizes reuses a handful of bitmaps.
double rasterScaleFor(double shownScale);

}  // namespace qs
