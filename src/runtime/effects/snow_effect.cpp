#include "runtime/effects/snow_effect.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "runtime/draw_to_image.hpp"
#include "runtime/filter.hpp"
#include "runtime/log.hpp"
#include "runtime/picture.hpp"
#include "runtime/runtime.hpp"

namespace qs {
namespace {

constexpr int kDiscSamples = 4;  // a side: 16 samples a pixel smooth the disc's edge

// An attribute read as a number: nothing for an empty or partly numeric text.
std::optional<double> number(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  if (end == start) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A disc of the stage is an ellipse on a surface stretched more on one axis than the other.
void drawDisc(Image& img, double cx, double cy, double radiusX, double radiusY) {
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      int inside = 0;
      for (int j = 0; j < kDiscSamples; ++j)
        for (int i = 0; i < kDiscSamples; ++i) {
          const double dx = (x + (i + 0.5) / kDiscSamples - cx) / radiusX;
          const double dy = (y + (j + 0.5) / kDiscSamples - cy) / radiusY;
          inside += dx * dx + dy * dy <= 1;
        }
      if (inside == 0) continue;
      std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(inside * 255 / (kDiscSamples * kDiscSamples));
    }
  }
}

// The middle of a padded image, cut back to the size it had before the padding.
Image cropCentre(const Image& padded, int width, int height) {
  Image out(width, height);
  const int ox = (padded.width - width) / 2, oy = (padded.height - height) / 2;
  for (int y = 0; y < height; ++y)
    std::copy_n(&padded.rgba[(static_cast<std::size_t>(y + oy) * padded.width + ox) * 4],
                static_cast<std::size_t>(width) * 4, &out.rgba[static_cast<std::size_t>(y) * width * 4]);
  return out;
}

// Whole frames in a span, kept within what a counter holds whatever the content asks for.
int frameCount(double frames) {
  return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

Image opaqueWhite(int width, int height) {
  Image img(std::max(width, 0), std::max(height, 0));
  std::fill(img.rgba.begin(), img.rgba.end(), std::uint8_t{255});
  return img;
}

}  // namespace

SnowEffect::SnowEffect(Runtime& runtime, std::uint32_t seed)
    : Container(runtime), random_(seed), size_{runtime.stageWidth(), runtime.stageHeight()}, askedSize_(size_) {
  mouseEnabled = false;
  mouseChildren = false;
}

double SnowEffect::flakeSize(int depth) { return 330.0 / (55 + 20 * depth); }

double SnowEffect::flakeBlur(int depth, double blurCoeff) {
  return depth <= 6 ? blurCoeff * (14 - 2 * depth) : 2 * blurCoeff;
}

void SnowEffect::setWind(double target) {
  wind_.target = target;
  restartEasing();
}

void SnowEffect::setGravity(double target) {
  gravity_.target = target;
  restartEasing();
}

void SnowEffect::restartEasing() {
  wind_.from = wind_.now;
  gravity_.from = gravity_.now;
  easedFrames_ = 0;
}

void SnowEffect::setComponentInspectorSetting(bool configuring) {
  if (!configuring) build();
}

void SnowEffect::build() {
  if (built()) return;
  backgroundHolder_ = std::make_shared<Container>(runtime());
  backgroundBitmap_ = std::make_shared<Bitmap>(runtime());
  backgroundHolder_->addChild(backgroundBitmap_);
  addChild(backgroundHolder_);
  numOfFlakes_ = 1 + std::max(numOfFlakes_, 0) / kLayers;
  shapes_ = resolveShapes();
  flakes_ = std::make_shared<Container>(runtime());
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  layers_.resize(kLayers);
  for (int d = 0; d < kLayers; ++d) {
    Layer& layer = layers_[static_cast<std::size_t>(d)];
    layer.flakes = std::make_shared<Container>(runtime());
    // Nearer layers cover farther ones.
    flakes_->addChildAt(layer.flakes, 0);
    layer.size = flakeSize(d);
    for (int i = 0; i < numOfFlakes_; ++i) {
      auto flake = std::make_shared<Bitmap>(runtime());
      flake->x = unit(random_) * size_.width;
      flake->y = unit(random_) * size_.height;
      layer.drifts.push_back(layer.size * (2 * unit(random_) - 1));
      layer.flakes->addChild(std::move(flake));
    }
  }
  makeFlakePictures();
  flakes_->mouseEnabled = false;
  flakes_->mouseChildren = false;
  addChild(flakes_);
  runtime().onEnterFrame(*this, [this] { update(); });
}

void SnowEffect::makeFlakePictures() {
  flakesMadeAt_ = runtime().pixelsPerUnit();
  for (int d = 0; d < kLayers; ++d) {
    const Layer& layer = layers_[static_cast<std::size_t>(d)];
    const double blur = flakeBlur(d, blurCoeff_);
    std::vector<std::shared_ptr<const BitmapData>> pictures;
    for (const Shape& shape : shapes_) pictures.push_back(flakePicture(shape, layer.size, blur, flakesMadeAt_));
    const auto& flakes = layer.flakes->children();
    for (std::size_t i = 0; i < flakes.size(); ++i) flakes[i]->as<Bitmap>()->setData(pictures[i % pictures.size()]);
  }
}

std::vector<SnowEffect::Shape> SnowEffect::resolveShapes() {
  const Shape disc{nullptr, {-kDefaultRadius, -kDefaultRadius, 2 * kDefaultRadius, 2 * kDefaultRadius}};
  if (flakeSamples_.empty()) return {disc};
  std::vector<Shape> shapes(flakeSamples_.size(), disc);
  const Library& library = runtime().library();
  for (std::size_t i = flakeSamples_.size(); i-- > 0;) {
    const std::string& sample = flakeSamples_[i];
    Shape shape;
    if (const PictureAsset* asset = library.findPicture(sample)) {
      shape = {std::make_shared<Picture>(runtime(), asset), asset->viewBox};
    } else if (library.findClass(sample)) {
      auto clip = runtime().createClip(sample);
      clip->enterFirstFrame();
      shape = {clip, clip->localBounds()};
    }
    if (shape.object && !shape.bounds.empty()) shapes[i] = shape;
    else logWarning("snow: no picture or class '" + sample + "' to draw flakes with; a white disc stands in");
  }
  return shapes;
}

// A flake's picture covers the same units at every density, and whole pixels of it, so that it
// lands on the surface one to one.
std::shared_ptr<const BitmapData> SnowEffect::flakePicture(const Shape& shape, double size, double blur,
                                                           Point density) const {
  const double w = shape.bounds.width, h = shape.bounds.height, scale = size / 6;
  const int unitsWide = 1 + static_cast<int>(2 * blur + w), unitsHigh = 1 + static_cast<int>(2 * blur + h);
  const int pw = std::max(1, static_cast<int>(std::lround(unitsWide * density.x)));
  const int ph = std::max(1, static_cast<int>(std::lround(unitsHigh * density.y)));
  const Point exact{double(pw) / unitsWide, double(ph) / unitsHigh};
  Image img(pw, ph);
  const double ox = (blur + w / 2) * exact.x, oy = (blur + h / 2) * exact.y;
  if (shape.object) {
    drawToImage(img, *shape.object, {scale * exact.x, 0, 0, scale * exact.y, ox, oy}, runtime().rasterizer());
  } else {
    drawDisc(img, ox, oy, kDefaultRadius * scale * exact.x, kDefaultRadius * scale * exact.y);
  }
  const Filter soften = Filter::blur(blur, blur * exact.y / exact.x);
  return std::make_shared<BitmapData>(cropCentre(applyFilters(img, {soften}, exact.x), pw, ph), exact);
}

void SnowEffect::update() {
  if (easedFrames_ < kEasingFrames) {
    ++easedFrames_;
    const double t = static_cast<double>(easedFrames_) / kEasingFrames;
    for (Eased* e : {&wind_, &gravity_}) e->now = e->from + (e->target - e->from) * t;
  }
  if (const Point density = runtime().pixelsPerUnit(); density.x != flakesMadeAt_.x || density.y != flakesMadeAt_.y)
    makeFlakePictures();
  double rx = 1, ry = 1;
  if (askedSize_ != size_) {
    rx = size_.width > 0 ? askedSize_.width / size_.width : 1;
    ry = size_.height > 0 ? askedSize_.height / size_.height : 1;
    size_ = askedSize_;
    if (image_) coverFit(*image_);
    coverFit(*backgroundBitmap_);
    parity_ = false;  // so every layer moves, and every flake is rescaled
  }
  if (fade_ >= 0) {
    const double frames = runtime().library().frameRate * transitionDuration_;
    image_->alpha = frames > 0 ? 1 - fade_ / frames : 1;
    --fade_;
  }
  if (flakes_->parent() != this || !flakes_->onStage()) return;
  parity_ = !parity_;
  moveFlakes(rx, ry);
  lookAhead();
  if (countdown_ < 0 && !list_.empty()) load();
  if (countdown_ >= 0) --countdown_;
}

void SnowEffect::moveFlakes(double rx, double ry) {
  for (int d = 0; d < kLayers; ++d) {
    const bool slow = d >= kFirstSlowLayer;
    if (slow && !parity_) continue;
    const Layer& layer = layers_[static_cast<std::size_t>(d)];
    const double dy = layer.size * gravity_.now;
    const auto& flakes = layer.flakes->children();
    for (std::size_t i = 0; i < flakes.size(); ++i) {
      DisplayObject& flake = *flakes[i];
      const double dx = layer.drifts[i] + layer.size * wind_.now;
      double nx = flake.x + dx, ny = flake.y + dy;
      if (slow) {
        nx += dx;
        ny += dy;
      }
      if (ny > size_.height) ny = kReentry;
      if (nx > size_.width) nx = kReentry;
      else if (nx < kReentry) nx = size_.width;
      flake.x = nx * rx;
      flake.y = ny * ry;
    }
  }
}

void SnowEffect::load(std::vector<SnowBackground> list) {
  list_ = std::move(list);
  next_ = 0;
  load();
}

void SnowEffect::load() {
  build();
  if (list_.empty()) return;
  if (next_ >= list_.size()) next_ = 0;
  const SnowBackground entry = list_[next_];
  next_ = (next_ + 1) % list_.size();
  const int fps = runtime().library().frameRate;
  const double duration = number(entry.duration).value_or(0);
  countdown_ = frameCount((duration > 3 ? duration : 10) * fps);
  if (const auto w = number(entry.wind)) setWind(*w);
  if (const auto g = number(entry.gravity)) setGravity(*g);
  if (image_) {
    keepShownImageAsBackground();
  } else {
    image_ = std::make_shared<Bitmap>(runtime());
    backgroundHolder_->addChild(image_);
  }
  // Local files load at once, so the load finishes before this call returns; the next one may
  // be made ahead meanwhile, so that its turn costs the frame nothing.
  ImageLoader* images = runtime().imageLoader();
  auto loaded = images ? images->load(entry.url) : std::nullopt;
  if (images) images->prefetch(list_[next_].url);
  if (!loaded) {
    // The background bitmap keeps the last image until the next entry comes up.
    logWarning("snow: background '" + entry.url + "' cannot be loaded: " +
               (images ? images->error() : std::string("nothing loads images here")));
    return;
  }
  if (flakes_->parent() != this) addChild(flakes_);
  shownUrl_ = entry.url;
  shownMadeFor_ = images->scalable() ? runtime().pixelsPerUnit() : Point{0, 0};
  image_->setData(std::make_shared<BitmapData>(std::move(*loaded), images->pixelsPerUnit()));
  image_->alpha = 0;
  fade_ = frameCount(fps * transitionDuration_);
  coverFit(*image_);
}

// A hint costs nothing when the picture is on its way already, and starts it again after the
// window's size changed. A shown picture drawn from vectors for another size is made anew in the
// background, so that a resized window shows it one to one again, and swapped in once made.
void SnowEffect::lookAhead() {
  ImageLoader* images = runtime().imageLoader();
  if (!images || list_.empty()) return;
  images->prefetch(list_[next_ % list_.size()].url);
  const Point density = runtime().pixelsPerUnit();
  if (shownMadeFor_.x == 0 || !image_ || !image_->data() || (shownMadeFor_.x == density.x && shownMadeFor_.y == density.y))
    return;
  images->prefetch(shownUrl_);
  if (!images->madeAhead(shownUrl_)) return;
  auto remade = images->load(shownUrl_);
  shownMadeFor_ = density;
  if (!remade) {
    // The one made before stays.
    logWarning("snow: background '" + shownUrl_ + "' cannot be made again for the new size: " + images->error());
    return;
  }
  image_->setData(std::make_shared<BitmapData>(std::move(*remade), images->pixelsPerUnit()));
  coverFit(*image_);
}

// The next image fades in over this one, which also stays in place if it fails. An opaque one
// covers all that was under it and is kept as it is; one that lets the background through is
// flattened onto it, at the surface's density.
void SnowEffect::keepShownImageAsBackground() {
  const std::shared_ptr<const BitmapData> shown = image_->data();
  if (!shown) return;
  if (shown->image().opaque()) {
    backgroundBitmap_->setData(shown);
    coverFit(*backgroundBitmap_);
  } else {
    const Point density = runtime().pixelsPerUnit();
    const int w = std::max(1, static_cast<int>(std::lround(size_.width * density.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size_.height * density.y)));
    const Point exact{w / std::max(size_.width, 1.0), h / std::max(size_.height, 1.0)};
    Image pixels = opaqueWhite(w, h);
    for (const Bitmap* layer : {backgroundBitmap_.get(), image_.get()})
      drawToImage(pixels, *layer, Affine{exact.x, 0, 0, exact.y, 0, 0} * layer->localTransform(), nullptr);
    backgroundBitmap_->setData(std::make_shared<BitmapData>(std::move(pixels), exact));
    backgroundBitmap_->x = backgroundBitmap_->y = 0;
    backgroundBitmap_->scaleX = backgroundBitmap_->scaleY = 1;
  }
  image_->setData(nullptr);
}

// Scaled alike on both axes to cover the whole effect, and centred.
void SnowEffect::coverFit(Bitmap& bitmap) const {
  const auto& data = bitmap.data();
  if (!data || data->width() <= 0 || data->height() <= 0) return;
  const double w = data->width(), h = data->height();
  const double scale = std::max(size_.width / w, size_.height / h);
  bitmap.scaleX = bitmap.scaleY = scale;
  bitmap.x = (size_.width - w * scale) / 2;
  bitmap.y = (size_.height - h * scale) / 2;
}

}  // namespace qs
