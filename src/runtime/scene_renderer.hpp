#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/rasterizer.hpp"
#include "runtime/raster_pool.hpp"
#include "runtime/runtime.hpp"

namespace qs {

class Bitmap;
class Picture;
class TextField;

// Draws the display tree onto a backend's surface. The stage fills the surface exactly,
// stretched on each axis. Pictures and texts are rasterized at the size they are shown and
// kept while they stay in use, so a still screen costs no rasterizing.
//
// A frame is walked first and drawn after: the pictures it lacks are rasterized together on the
// pool's workers in between, and textures it no longer uses are let go before new ones are made.
// With workers, a frame the game foresees (a view about to be entered) has its pictures made
// in the background while the present one still shows.
//
// A frame that would draw exactly what the surface shows already (the same textures at the same
// places, alphas and clips, on a surface of the same size) is not drawn again: a still screen
// costs a walk of the tree and nothing more.
class SceneRenderer {
 public:
  SceneRenderer(Runtime& runtime, Graphics& graphics, Rasterizer& rasterizer,
                int rasterWorkers = RasterPool::defaultWorkers());
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // True when it drew; false when the surface already shows this very picture, which then
  // needs no present either.
  bool render();
  // The surface lost what it showed (a window uncovered, say): the next render draws whatever it holds.
  void redrawNextTime() { shownValid_ = false; }
  // Whether the last render drew a stand-in for a picture still being made, or left finished
  // pictures for the next frames to take in: render again soon.
  [[nodiscard]] bool showsStandIns() const { return standInsShown_ || !arrived_.empty(); }

  struct Counters {
    std::uint64_t picturesRasterized = 0;
    std::uint64_t textsLaidOut = 0;
    std::uint64_t bitmapsUploaded = 0;
    std::uint64_t framesDrawn = 0;
    std::uint64_t framesDrawnInPart = 0;  // of those drawn, the ones drawn only where they changed
    std::uint64_t framesSkipped = 0;
    std::uint64_t groupsComposed = 0;  // pictures made of an object drawn as one
  };
  [[nodiscard]] const Counters& counters() const { return counters_; }
  // Pictures on the pool, for a frame or one foreseen.
  [[nodiscard]] std::size_t picturesBeingMade() const;
  // What the textures kept take, in bytes of pixels.
  [[nodiscard]] std::size_t textureBytes() const { return textureBytes_; }

  // Textures no frame uses are kept, most recently used first, up to this many bytes: enough
  // for a close-up shut and opened again, not for a whole view left behind at full-HD size.
  static constexpr std::size_t kUnusedBudgetBytes = 24u << 20;

 private:
  struct Entry {
    std::unique_ptr<Texture> texture;  // null when it could not be made, or while it is being made
    Rect local;                        // the area it covers, in the object's coordinates
    std::size_t bytes = 0;
    std::uint64_t fillSerial = 0;  // which filling of the entry, so that a draw of an older one differs
    bool opaque = false;           // its texture has no see-through pixel
    std::int64_t lastUsed = 0;    // the render that last used it
    std::int64_t lastUsedUs = 0;  // and the game's time then
    bool pending = false;   // its picture is on the pool
    std::int64_t awaitedIn = 0;  // the render that waits for it to be made
    bool foreseen = false;  // made for a coming frame: kept until drawn once, past the budget while fresh
    bool held = false;      // shown for one frame so far, shrunk from a larger size: made if the next frame shows it
    std::int64_t wantedIn = 0;  // the last render that asked for it
    // For pictures: which it is, through which filters, at which scale.
    const PictureAsset* asset = nullptr;
    std::string filters;
    double scale = 0;
  };
  struct Draw {
    Entry* entry;
    Affine toDevice;
    float alpha;
    std::optional<PixelRect> clip;
    // Taken once the frame's pictures are made (a pending entry is filled after it is recorded):
    std::uint64_t fillSerial = 0;
    Rect bounds = {};  // where on the surface it draws
  };
  // An object drawn as one: its parts as walked this render, at its own size and with its
  // origin at (0, 0), and the picture made of them.
  struct Composition {
    Entry entry;
    std::vector<Draw> parts;
    std::vector<Draw> composed;  // the parts the picture was made of
    Point scale;                 // surface pixels per unit of the object at its own size
    std::int64_t usedIn = 0;
  };
  // Takes the surface's size and the stage-to-surface scale; false when there is nothing to draw on.
  bool measureSurface();
  void walk(DisplayObject& object, const Affine& toDevice, double alpha, const FilterList& filters);
  void walkContent(DisplayObject& object, const Affine& toDevice, double alpha, const FilterList& filters);
  // Walks a container drawn as one into its composition; false where it is drawn part by part.
  bool walkAsOne(const Container& container, const Affine& toDevice, double alpha, const FilterList& filters);
  // Makes the picture of each composition whose parts changed; lets go of those no longer drawn.
  void compose();
  void composeParts(Composition& composition);
  Entry& picture(const PictureAsset& asset, const Affine& toDevice, const FilterList& filters,
                 RasterPool::Need need = RasterPool::Need::Now);
  // Another size of the same picture through the same filters, already made; null if none.
  Entry* nearestMade(const Entry& wanted);
  // Puts the picture on the pool at that raster scale on each axis.
  void make(Entry& entry, std::string key, Point scale, const FilterList& filters, RasterPool::Need need);
  Entry& text(const TextField& text, const Affine& toDevice, const FilterList& filters);
  Entry& bitmap(const Bitmap& bitmap, const FilterList& filters);
  void used(Entry& entry) const;
  void record(Entry& entry, const Affine& toDevice, double alpha);
  // Null, or an empty image, for a picture that could not be made.
  void fill(Entry& entry, const Image* image, Rect local, TextureUse use);
  void adopt(RasterResult result);
  // A frame takes in about a surface's worth of the pictures finished meanwhile, the earliest
  // first, and leaves the rest to the next frames: a view made ahead under a cover then reaches
  // the graphics card over the cover's frames, not all in the one that first shows it.
  void adoptArrived();
  // The frame just walked takes in at once every finished picture it waits for.
  void adoptArrivedAwaited();
  // A frame waits only for pictures it shows: what lies under an opaque picture covering the
  // whole surface is drawn over anyway.
  void awaitOnlyAboveCover();
  void foresee(const Clip& clip, int frame, const Runtime::Settling* settling);
  // `shownFrame` is the frame the clip shows now (0 for a clip yet to be made).
  void foreseeClass(const ClipClass& cls, int frame, int shownFrame, const Affine& toDevice, const FilterList& filters,
                    int depth, const Runtime::Settling* settling = nullptr);
  void evictUnused();
  // Whether a draw hides the whole surface under it.
  [[nodiscard]] bool coversSurface(const Draw& draw) const;
  // The topmost draw of the frame just walked that covers the whole surface.
  [[nodiscard]] std::optional<std::size_t> lastCover() const;
  // The same texture drawn the same way: an entry filled anew differs by its serial.
  [[nodiscard]] static bool sameDraw(const Draw& a, const Draw& b);
  // Notes, once the frame's pictures are made, what each draw draws and where.
  static void takeMade(std::vector<Draw>& draws);
  // The same, for the frame's draws; drops what falls off the surface.
  void takeMadeDraws();
  [[nodiscard]] static std::array<Point, 4> corners(const Draw& draw, Point shift = {});
  // Whether the frame just walked is the one the surface shows.
  [[nodiscard]] bool showsRecorded() const;
  // Where the frame just walked differs from the one shown, when that is a small part of a
  // surface that keeps its last frame, under an opaque cover of the whole surface that stays;
  // none when all of it is to be drawn.
  [[nodiscard]] std::optional<PixelRect> changedArea() const;
  void drawRecorded(const std::optional<PixelRect>& only);

  Runtime& runtime_;
  Graphics& graphics_;
  Rasterizer& rasterizer_;
  std::unordered_map<std::string, Entry> cache_;  // entries stay put as others come and go
  std::unordered_map<const DisplayObject*, Composition> compositions_;  // the same
  std::size_t textureBytes_ = 0;
  std::int64_t renders_ = 0;
  std::uint64_t textureGeneration_ = 0;
  std::vector<Draw> draws_;
  std::vector<Draw> shown_;  // what the surface shows, as drawn
  PixelSize shownSize_;
  bool shownValid_ = false;
  bool standInsShown_ = false;
  std::uint64_t fills_ = 0;
  int awaited_ = 0;  // pictures the present render waits for
  std::optional<PixelRect> clip_;
  // While the parts of an object drawn as one are walked: how many are still being made.
  std::optional<int> partsLacking_;
  Point deviceScale_{1, 1};  // surface pixels per stage unit, on each axis
  Counters counters_;
  std::vector<RasterResult> arrived_;  // finished, not yet taken in
  RasterPool pool_;  // last: its workers stop before what they fill goes
};

// The raster scale actually used for a shown scale: a few steps per doubling, so a tween
// through many sizes reuses a handful of bitmaps.
double rasterScaleFor(double shownScale);

}  // namespace qs
