#include "runtime/scene_renderer.hpp"

#include <cmath>
#include <sstream>

#include "runtime/bitmap.hpp"
#include "runtime/log.hpp"
#include "runtime/picture.hpp"
#include "runtime/text_field.hpp"

namespace qs {
namespace {

constexpr double kStepsPerDoubling = 4;
constexpr int kMaxRasterSide = 4096;
// Long enough to outlast a view change's cover and a close-up shut and opened again; at full-HD
// size every frame of the old view's pictures held longer is tens of megabytes.
constexpr std::int64_t kKeepUnusedRenders = 20;
constexpr double kWholePixelSlack = 1e-6;  // a size a rounding error above a whole pixel is that pixel

std::string filterKey(const FilterList& filters) {
  std::ostringstream s;
  for (const Filter& f : filters)
    s << '|' << static_cast<int>(f.kind) << ',' << int(f.color.r) << ',' << int(f.color.g) << ',' << int(f.color.b)
      << ',' << f.alpha << ',' << f.blurX << ',' << f.blurY << ',' << f.strength;
  return s.str();
}

}  // namespace

double rasterScaleFor(double shownScale) {
  const double s = std::clamp(shownScale, 1.0 / 64, 64.0);
  return std::exp2(std::ceil(std::log2(s) * kStepsPerDoubling - 1e-9) / kStepsPerDoubling);
}

SceneRenderer::SceneRenderer(Runtime& runtime, Graphics& graphics, Rasterizer& rasterizer)
    : runtime_(runtime), graphics_(graphics), rasterizer_(rasterizer) {}

void SceneRenderer::render() {
  ++renders_;
  graphics_.clear({0, 0, 0, 255});
  const PixelSize out = graphics_.outputSize();
  if (Clip* root = runtime_.root(); root && out.width > 0 && out.height > 0) {
    deviceScale_ = {out.width / runtime_.stageWidth(), out.height / runtime_.stageHeight()};
    const Affine toDevice = Affine::scaling(deviceScale_.x, deviceScale_.y);
    draw(*root, toDevice * root->localTransform(), 1.0, {});
  }
  evictUnused();
}

void SceneRenderer::draw(DisplayObject& o, const Affine& toDevice, double alpha, const FilterList& inherited) {
  if (!o.visible) return;
  alpha *= o.alpha;
  if (alpha <= 0.002) return;
  const FilterList* filters = &inherited;
  FilterList combined;
  if (!o.filters.empty()) {
    combined = inherited;
    combined.insert(combined.end(), o.filters.begin(), o.filters.end());
    filters = &combined;
  }
  const std::optional<PixelRect> outerClip = clip_;
  if (o.clipInParent) {
    const Rect r = (toDevice * o.localTransform().inverse()).mapRect(*o.clipInParent);
    const Rect within = clip_ ? r.intersected({double(clip_->x), double(clip_->y), double(clip_->width),
                                               double(clip_->height)})
                              : r;
    if (within.empty()) return;
    const int left = static_cast<int>(std::floor(within.x)), top = static_cast<int>(std::floor(within.y));
    clip_ = PixelRect{left, top, static_cast<int>(std::ceil(within.x + within.width)) - left,
                      static_cast<int>(std::ceil(within.y + within.height)) - top};
    graphics_.setClip(&*clip_);
  }
  drawContent(o, toDevice, alpha, *filters);
  if (o.clipInParent) {
    clip_ = outerClip;
    graphics_.setClip(clip_ ? &*clip_ : nullptr);
  }
}

void SceneRenderer::drawContent(DisplayObject& o, const Affine& toDevice, double alpha, const FilterList& filters) {
  if (auto* picture = o.as<Picture>()) return drawPicture(*picture, toDevice, alpha, filters);
  if (auto* text = o.as<TextField>()) return drawText(*text, toDevice, alpha, filters);
  if (auto* bitmap = o.as<Bitmap>()) return drawBitmap(*bitmap, toDevice, alpha, filters);
  if (auto* container = o.as<Container>()) {
    const auto kids = container->children();
    for (const auto& c : kids) draw(*c, toDevice * c->localTransform(), alpha, filters);
  }
}

SceneRenderer::Entry& SceneRenderer::remember(const std::string& key, std::optional<Image> image, Rect local) {
  Entry& e = cache_[key];
  if (image && !image->empty()) e.texture = graphics_.upload(*image);
  e.local = local;
  return e;
}

void SceneRenderer::drawPicture(const Picture& picture, const Affine& toDevice, double alpha, const FilterList& filters) {
  const PictureAsset* asset = picture.asset();
  if (!asset) return;
  // Buckets count from the stage's own scale on each axis, so whatever is shown at its authored
  // size is rasterized pixel for pixel as the surface shows it.
  const double scaleX = deviceScale_.x * rasterScaleFor(toDevice.scaleX() / deviceScale_.x);
  const double scaleY = deviceScale_.y * rasterScaleFor(toDevice.scaleY() / deviceScale_.y);
  const double scale = std::max(scaleX, scaleY);
  std::string key = "P|" + asset->name + "|" + std::to_string(scaleX) + "," + std::to_string(scaleY) + filterKey(filters);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const Rect& box = asset->viewBox;
    const auto pixels = [](double length) {
      return std::clamp(static_cast<int>(std::ceil(length - kWholePixelSlack)), 1, kMaxRasterSide);
    };
    const int w = pixels(box.width * scaleX), h = pixels(box.height * scaleY);
    ++counters_.picturesRasterized;
    auto image = rasterizer_.rasterizeSvg(asset->svg, w, h);
    if (!image) logWarning("picture '" + asset->name + "' cannot be drawn: " + rasterizer_.error());
    Rect local = box;
    if (image && !filters.empty()) {
      const double sx = image->width / box.width, sy = image->height / box.height;
      image = applyFilters(*image, filters, scale);
      const double padX = (image->width / sx - box.width) / 2, padY = (image->height / sy - box.height) / 2;
      local = {box.x - padX, box.y - padY, box.width + 2 * padX, box.height + 2 * padY};
    }
    it = cache_.find(key);
    Entry& e = remember(key, std::move(image), local);
    e.lastUsed = renders_;
    return drawEntry(e, toDevice, alpha);
  }
  it->second.lastUsed = renders_;
  drawEntry(it->second, toDevice, alpha);
}

void SceneRenderer::drawText(const TextField& text, const Affine& toDevice, double alpha, const FilterList& filters) {
  if (text.text().empty() || !text.fontFile()) return;
  const double scale = rasterScaleFor(toDevice.scaleY());
  const TextStyle style = text.styleAt(scale);
  std::ostringstream k;
  k << "T|" << style.fontFile << '|' << style.pixelSize << '|' << int(style.color.r) << ',' << int(style.color.g)
    << ',' << int(style.color.b) << ',' << int(style.color.a) << '|' << static_cast<int>(style.align) << '|'
    << style.wrapWidth << '|' << text.def().width << filterKey(filters) << '|' << text.text();
  const std::string key = k.str();
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    ++counters_.textsLaidOut;
    auto image = rasterizer_.renderText(text.text(), style);
    if (!image) logWarning("text of '" + text.path() + "' cannot be drawn: " + rasterizer_.error());
    Rect local;
    if (image && !image->empty()) {
      if (!filters.empty()) image = applyFilters(*image, filters, scale);
      const double w = image->width / scale, h = image->height / scale;
      const double box = text.def().width;
      const double left = text.def().align == TextAlign::Left    ? 0
                          : text.def().align == TextAlign::Right ? box - w
                                                                  : (box - w) / 2;
      const double pad = filters.empty() ? 0 : filterPadding(filters);
      local = {left - (filters.empty() ? 0 : (w - (w - 2 * pad)) / 2), -pad, w, h};
    }
    Entry& e = remember(key, std::move(image), local);
    e.lastUsed = renders_;
    return drawEntry(e, toDevice, alpha);
  }
  it->second.lastUsed = renders_;
  drawEntry(it->second, toDevice, alpha);
}

void SceneRenderer::drawBitmap(const Bitmap& bitmap, const Affine& toDevice, double alpha, const FilterList& filters) {
  const auto& data = bitmap.data();
  if (!data || data->image().empty()) return;
  // Every frame draws many bitmaps: build the filter part of the key only when there is one.
  std::string key = "B|" + std::to_string(data->serial());
  if (!filters.empty()) key += filterKey(filters);
  auto it = cache_.find(key);
  Entry* entry = it == cache_.end() ? nullptr : &it->second;
  if (!entry) {
    ++counters_.bitmapsUploaded;
    Image image = filters.empty() ? data->image() : applyFilters(data->image(), filters, 1.0);
    const double padX = (image.width - data->width()) / 2.0, padY = (image.height - data->height()) / 2.0;
    const Rect local{-padX, -padY, double(image.width), double(image.height)};
    entry = &remember(key, std::move(image), local);
  }
  entry->lastUsed = renders_;
  drawEntry(*entry, toDevice, alpha);
}

void SceneRenderer::drawEntry(const Entry& e, const Affine& toDevice, double alpha) {
  if (!e.texture) return;
  const Rect& r = e.local;
  graphics_.drawQuad(*e.texture,
                     {toDevice.apply({r.x, r.y}), toDevice.apply({r.x + r.width, r.y}),
                      toDevice.apply({r.x + r.width, r.y + r.height}), toDevice.apply({r.x, r.y + r.height})},
                     static_cast<float>(alpha));
}

void SceneRenderer::evictUnused() {
  std::erase_if(cache_, [&](const auto& kv) { return renders_ - kv.second.lastUsed > kKeepUnusedRenders; });
}

}  // namespace qs
