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

void drawDisc(Image& img, double cx, double cy, double radius) {
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      int inside = 0;
      for (int j = 0; j < kDiscSamples; ++j)
        for (int i = 0; i < kDiscSamples; ++i) {
          const double dx = x + (i + 0.5) / kDiscSamples - cx, dy = y + (j + 0.5) / kDiscSamples - cy;
          inside += dx * dx + dy * dy <= radius * radius;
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
  const std::vector<Shape> shapes = resolveShapes();
  flakes_ = std::make_shared<Container>(runtime());
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  layers_.resize(kLayers);
  for (int d = 0; d < kLayers; ++d) {
    Layer& layer = layers_[static_cast<std::size_t>(d)];
    layer.flakes = std::make_shared<Container>(runtime());
    // Nearer layers cover farther ones.
    flakes_->addChildAt(layer.flakes, 0);
    layer.size = flakeSize(d);
    const double blur = flakeBlur(d, blurCoeff_);
    std::vector<std::shared_ptr<const BitmapData>> pictures;
    for (const Shape& shape : shapes) pictures.push_back(flakePicture(shape, layer.size, blur));
    for (int i = 0; i < numOfFlakes_; ++i) {
      auto flake = std::make_shared<Bitmap>(runtime(), pictures[static_cast<std::size_t>(i) % pictures.size()]);
      flake->x = unit(random_) * size_.width;
      flake->y = unit(random_) * size_.height;
      layer.drifts.push_back(layer.size * (2 * unit(random_) - 1));
      layer.flakes->addChild(std::move(flake));
    }
  }
  flakes_->mouseEnabled = false;
  flakes_->mouseChildren = false;
  addChild(flakes_);
  runtime().onEnterFrame(*this, [this] { update(); });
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

std::shared_ptr<const BitmapData> SnowEffect::flakePicture(const Shape& shape, double size, double blur) const {
  const double w = shape.bounds.width, h = shape.bounds.height, scale = size / 6;
  const int pw = 1 + static_cast<int>(2 * blur + w), ph = 1 + static_cast<int>(2 * blur + h);
  Image img(pw, ph);
  const double ox = blur + w / 2, oy = blur + h / 2;
  if (shape.object) drawToImage(img, *shape.object, {scale, 0, 0, scale, ox, oy}, runtime().rasterizer());
  else drawDisc(img, ox, oy, kDefaultRadius * scale);
  return std::make_shared<BitmapData>(cropCentre(applyFilters(img, {Filter::blur(blur, blur)}, 1.0), pw, ph));
}

void SnowEffect::update() {
  if (easedFrames_ < kEasingFrames) {
    ++easedFrames_;
    const double t = static_cast<double>(easedFrames_) / kEasingFrames;
    for (Eased* e : {&wind_, &gravity_}) e->now = e->from + (e->target - e->from) * t;
  }
  double rx = 1, ry = 1;
  if (askedSize_ != size_) {
    rx = size_.width > 0 ? askedSize_.width / size_.width : 1;
    ry = size_.height > 0 ? askedSize_.height / size_.height : 1;
    size_ = askedSize_;
    coverFit();
    if (fade_ >= 0 && backgroundBitmap_->data() && backgroundBitmap_->data()->width() > 0) {
      backgroundBitmap_->scaleX = size_.width / backgroundBitmap_->data()->width();
      backgroundBitmap_->scaleY = size_.height / backgroundBitmap_->data()->height();
    }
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
  image_->setData(std::make_shared<BitmapData>(std::move(*loaded)));
  image_->alpha = 0;
  fade_ = frameCount(fps * transitionDuration_);
  coverFit();
}

// The next image fades in over a copy of this one, which also stays in place if it fails.
void SnowEffect::keepShownImageAsBackground() {
  const int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
  const auto& kept = backgroundBitmap_->data();
  Image pixels = kept && kept->width() == w && kept->height() == h ? kept->image() : opaqueWhite(w, h);
  if (const auto& shown = image_->data()) {
    const double sx = image_->scaleX, sy = image_->scaleY;
    drawImage(pixels, shown->image(),
              {sx, 0, 0, sy, (size_.width - shown->width() * sx) / 2, (size_.height - shown->height() * sy) / 2});
  }
  backgroundBitmap_->setData(std::make_shared<BitmapData>(std::move(pixels)));
  backgroundBitmap_->scaleX = backgroundBitmap_->scaleY = 1;
  image_->setData(nullptr);
}

void SnowEffect::coverFit() {
  if (!image_ || !image_->data() || image_->data()->width() <= 0 || image_->data()->height() <= 0) return;
  const double w = image_->data()->width(), h = image_->data()->height();
  const double scale = std::max(size_.width / w, size_.height / h);
  image_->scaleX = image_->scaleY = scale;
  image_->x = (size_.width - w * scale) / 2;
  image_->y = (size_.height - h * scale) / 2;
}

}  // namespace qs
