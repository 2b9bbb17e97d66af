#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/display_object.hpp"

namespace qs {

// One element of a background list. The attributes are kept as written and read as numbers
// only when the entry comes up, so a bad one costs that entry no more than its own setting.
struct SnowBackground {
  std::string url;       // a local image file or a file: address
  std::string duration;  // seconds to show it; not a number, or 3 or less, shows it for 10
  std::string wind;      // new values for the snow, kept until changed; not a number leaves them
  std::string gravity;
};

// Falling snow in 32 depth layers, the nearer ones larger, blurrier and faster, drifting with
// a wind and falling with a gravity that ease to new values when written; under the snow, an
// optional slideshow of background images, each cross-faded in over the one before. It takes
// no pointer input. Make it with make_shared: it hears the frame tick through its own weak
// pointer.
class SnowEffect : public Container {
 public:
  static constexpr int kLayers = 32;
  // Layers from here on move every other frame, twice as far: the same speed at half the cost.
  static constexpr int kFirstSlowLayer = 8;
  static constexpr int kEasingFrames = 72;
  static constexpr double kReentry = -16;  // where a flake that left comes back, and the left edge
  static constexpr double kDefaultRadius = 5;

  // Starts at the stage's size. The seed makes the flakes' places and drifts repeatable.
  explicit SnowEffect(Runtime& runtime, std::uint32_t seed = 1);

  // Flakes wanted in all; the build replaces it by the number per layer.
  [[nodiscard]] int numOfFlakes() const { return numOfFlakes_; }
  void setNumOfFlakes(int n) { numOfFlakes_ = n; }
  [[nodiscard]] double blurCoeff() const { return blurCoeff_; }
  void setBlurCoeff(double k) { blurCoeff_ = k; }
  // Seconds a background takes to fade in.
  [[nodiscard]] double transitionDuration() const { return transitionDuration_; }
  void setTransitionDuration(double seconds) { transitionDuration_ = seconds; }
  // Names of library pictures or clip classes to draw the flakes with; empty for white discs.
  [[nodiscard]] const std::vector<std::string>& flakeSamples() const { return flakeSamples_; }
  void setFlakeSamples(std::vector<std::string> names) { flakeSamples_ = std::move(names); }

  // Reading gives the value in effect; writing sets the target and restarts the easing.
  [[nodiscard]] double wind() const { return wind_.now; }
  void setWind(double target);
  [[nodiscard]] double gravity() const { return gravity_.now; }
  void setGravity(double target);

  // Reading gives the size in effect; a new size is taken on the next frame.
  [[nodiscard]] double width() const { return size_.width; }
  void setWidth(double w) { askedSize_.width = w; }
  [[nodiscard]] double height() const { return size_.height; }
  void setHeight(double h) { askedSize_.height = h; }

  // Whoever configures the component writes true before setting it up and false after,
  // which builds it; true does nothing.
  void setComponentInspectorSetting(bool configuring);

  // Shows the next background of the kept list; a given list replaces the kept one.
  void load();
  void load(std::vector<SnowBackground> list);

  // The depth table.
  [[nodiscard]] static double flakeSize(int depth);
  [[nodiscard]] static double flakeBlur(int depth, double blurCoeff);

  // What the frame update works on, for tests and measurements.
  [[nodiscard]] bool built() const { return flakes_ != nullptr; }
  [[nodiscard]] Container& layer(int depth) const { return *layers_.at(static_cast<std::size_t>(depth)).flakes; }
  [[nodiscard]] int framesToNextBackground() const { return countdown_; }
  [[nodiscard]] int fadeCounter() const { return fade_; }
  [[nodiscard]] const Bitmap* shownImage() const { return image_.get(); }  // null before the first load
  [[nodiscard]] const Bitmap* backgroundBitmap() const { return backgroundBitmap_.get(); }

 private:
  struct Eased {
    double now, from, target;
  };
  struct Size {
    double width, height;
    bool operator==(const Size&) const = default;
  };
  struct Layer {
    std::shared_ptr<Container> flakes;
    double size = 0;
    std::vector<double> drifts;  // one a flake
  };
  struct Shape {
    std::shared_ptr<DisplayObject> object;  // null for the default disc
    Rect bounds;
  };

  void build();
  [[nodiscard]] std::vector<Shape> resolveShapes();
  // Every layer's flakes drawn anew at the surface's density.
  void makeFlakePictures();
  [[nodiscard]] std::shared_ptr<const BitmapData> flakePicture(const Shape& shape, double size, double blur,
                                                               Point density) const;
  void update();
  void moveFlakes(double rx, double ry);
  void keepShownImageAsBackground();
  // The next picture hinted to the loader, and the shown one too while it is made for another
  // density than the surface's; the shown one is replaced once made anew.
  void lookAhead();
  void coverFit(Bitmap& bitmap) const;
  void restartEasing();

  std::mt19937 random_;
  int numOfFlakes_ = 1000;
  double blurCoeff_ = 0.4;
  double transitionDuration_ = 2;
  std::vector<std::string> flakeSamples_;
  Eased wind_{0, 0, 0};
  Eased gravity_{0.4, 0.4, 0.4};
  int easedFrames_ = kEasingFrames;
  Size size_, askedSize_;
  bool parity_ = false;
  int countdown_ = -1;
  int fade_ = -1;
  std::vector<SnowBackground> list_;
  std::size_t next_ = 0;
  std::shared_ptr<Container> backgroundHolder_;
  std::shared_ptr<Bitmap> backgroundBitmap_;
  std::shared_ptr<Bitmap> image_;
  std::string shownUrl_;      // where the shown image came from
  Point shownMadeFor_{0, 0};  // the surface density it was made for, when drawn from vectors; 0 otherwise
  std::shared_ptr<Container> flakes_;
  std::vector<Layer> layers_;
  std::vector<Shape> shapes_;
  Point flakesMadeAt_{0, 0};  // the density of the flakes' pictures
};

}  // namespace qs
