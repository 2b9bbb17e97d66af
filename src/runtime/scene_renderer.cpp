#include "runtime/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "runtime/bitmap.hpp"
#include "runtime/log.hpp"
#include "runtime/picture.hpp"
#include "runtime/text_field.hpp"

namespace qs {
namespace {

constexpr double kStepsPerDoubling = 4;
constexpr int kMaxRasterSide = 4096;
// Past the budget's reach, a texture unused this long in game time goes anyway: a screen left
// alone does not keep what it showed minutes ago. Counted in time, not in frames: a browser
// renders at its display's rate, 60 or 120 a second, and would let the view change's cover go
// between two view changes.
constexpr std::int64_t kKeepUnusedUs = 30'000'000;
constexpr double kWholePixelSlack = 1e-6;  // a size a rounding error above a whole pixel is that pixel
constexpr int kDeepestForeseen = 16;       // as deep as content may nest
constexpr double kSameScale = 1e-9;        // a relative difference in scale too small to tell

std::string filterKey(const FilterList& filters) {
  std::ostringstream s;
  for (const Filter& f : filters)
    s << '|' << static_cast<int>(f.kind) << ',' << int(f.color.r) << ',' << int(f.color.g) << ',' << int(f.color.b)
      << ',' << f.alpha << ',' << f.blurX << ',' << f.blurY << ',' << f.strength;
  return s.str();
}

Rect pixelArea(const PixelRect& r) { return {double(r.x), double(r.y), double(r.width), double(r.height)}; }

bool sameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

std::size_t pixelBytes(const Image& image) {
  return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

double rasterScaleFor(double shownScale) {
  const double s = std::clamp(shownScale, 1.0 / 64, 64.0);
  return std::exp2(std::ceil(std::log2(s) * kStepsPerDoubling - 1e-9) / kStepsPerDoubling);
}

SceneRenderer::SceneRenderer(Runtime& runtime, Graphics& graphics, Rasterizer& rasterizer, int rasterWorkers)
    : runtime_(runtime), graphics_(graphics), rasterizer_(rasterizer), pool_(rasterizer, rasterWorkers) {
  // Without workers a foreseen picture would only be made when it is needed anyway.
  if (pool_.workers() > 0)
    runtime_.setForesight(
        [this](const Clip& clip, int frame, const Runtime::Settling* settling) { foresee(clip, frame, settling); });
}

SceneRenderer::~SceneRenderer() {
  if (pool_.workers() > 0) runtime_.setForesight({});
}

bool SceneRenderer::render() {
  ++renders_;
  if (const std::uint64_t g = graphics_.textureGeneration(); g != textureGeneration_) {
    // The surface was made anew: what was uploaded before draws nothing any more.
    cache_.clear();
    compositions_.clear();
    textureBytes_ = 0;
    shownValid_ = false;
    textureGeneration_ = g;
  }
  for (RasterResult& r : pool_.takeFinished()) arrived_.push_back(std::move(r));
  adoptArrived();
  draws_.clear();
  awaited_ = 0;
  standInsShown_ = false;
  clip_.reset();
  if (Clip* root = runtime_.root(); root && measureSurface()) {
    const Affine toDevice = Affine::scaling(deviceScale_.x, deviceScale_.y);
    walk(*root, toDevice * root->localTransform(), 1.0, {});
  }
  if (awaited_ > 0) awaitOnlyAboveCover();
  evictUnused();
  if (awaited_ > 0) adoptArrivedAwaited();
  if (awaited_ > 0)
    pool_.finishUntil([this](RasterResult r) { adopt(std::move(r)); }, [this] { return awaited_ == 0; });
  compose();
  takeMadeDraws();
  if (showsRecorded()) {
    ++counters_.framesSkipped;
    return false;
  }
  drawRecorded(changedArea());
  ++counters_.framesDrawn;
  return true;
}

std::size_t SceneRenderer::picturesBeingMade() const {
  return static_cast<std::size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.pending; }));
}

bool SceneRenderer::measureSurface() {
  const PixelSize out = graphics_.outputSize();
  if (out.width <= 0 || out.height <= 0) return false;
  deviceScale_ = {out.width / runtime_.stageWidth(), out.height / runtime_.stageHeight()};
  return true;
}

void SceneRenderer::walk(DisplayObject& o, const Affine& toDevice, double alpha, const FilterList& inherited) {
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
  }
  walkContent(o, toDevice, alpha, *filters);
  clip_ = outerClip;
}

void SceneRenderer::walkContent(DisplayObject& o, const Affine& toDevice, double alpha, const FilterList& filters) {
  if (auto* shown = o.as<Picture>()) {
    // The parts of an object drawn as one are made by the workers alone, while it is drawn part by part.
    const auto need = partsLacking_ ? RasterPool::Need::Ahead : RasterPool::Need::Now;
    if (shown->asset()) record(picture(*shown->asset(), toDevice, filters, need), toDevice, alpha);
    return;
  }
  if (auto* shown = o.as<TextField>()) {
    if (!shown->text().empty() && shown->fontFile()) record(text(*shown, toDevice, filters), toDevice, alpha);
    return;
  }
  if (auto* shown = o.as<Bitmap>()) {
    if (shown->data() && !shown->data()->image().empty()) record(bitmap(*shown, filters), toDevice, alpha);
    return;
  }
  if (auto* container = o.as<Container>()) {
    if (o.drawnAsOne && walkAsOne(*container, toDevice, alpha, filters)) return;
    // Walking changes nothing on stage, so the children need no copy.
    for (const auto& c : container->children()) walk(*c, toDevice * c->localTransform(), alpha, filters);
  }
}

bool SceneRenderer::walkAsOne(const Container& o, const Affine& toDevice, double alpha, const FilterList& filters) {
  constexpr double kLeast = 1e-6;
  const bool atRest = alpha >= 1 && o.scaleX == 1 && o.scaleY == 1;
  if (atRest || !graphics_.drawsPictures() || std::abs(o.scaleX) < kLeast || std::abs(o.scaleY) < kLeast) return false;
  // The object at its own size, placed where it is.
  const Affine full = toDevice * Affine::scaling(1 / o.scaleX, 1 / o.scaleY);
  if (!full.axisAligned() || full.a <= 0 || full.d <= 0) return false;
  // Dividing the object's own scale out again leaves a rounding error that changes from frame to
  // frame, and would have the parts differ from those the picture was made of.
  const auto steady = [](double& kept, double now) {
    if (std::abs(now - kept) > kSameScale * now) kept = now;
  };
  Composition& c = compositions_[&o];
  c.usedIn = renders_;
  steady(c.scale.x, full.a);
  steady(c.scale.y, full.d);
  c.parts.clear();
  const Affine atOrigin = Affine::scaling(c.scale.x, c.scale.y);
  std::swap(draws_, c.parts);
  const std::optional<PixelRect> outerClip = clip_;
  clip_.reset();
  // Without workers, whatever a frame lacks is made while it waits.
  const std::optional<int> outerLacking =
      std::exchange(partsLacking_, pool_.workers() > 0 ? std::optional<int>(0) : std::nullopt);
  for (const auto& child : o.children()) walk(*child, atOrigin * child->localTransform(), 1.0, filters);
  const int lacking = std::exchange(partsLacking_, outerLacking).value_or(0);
  clip_ = outerClip;
  std::swap(draws_, c.parts);
  if (lacking > 0) {
    c.usedIn = 0;
    return false;
  }
  c.entry.lastUsed = renders_;
  draws_.push_back({&c.entry, toDevice, static_cast<float>(alpha), clip_});
  return true;
}

void SceneRenderer::compose() {
  for (auto it = compositions_.begin(); it != compositions_.end();) {
    Composition& c = it->second;
    // Made for a zoom or a fade, a picture is not kept past it.
    if (c.usedIn != renders_) {
      textureBytes_ -= c.entry.bytes;
      it = compositions_.erase(it);
      continue;
    }
    takeMade(c.parts);
    std::erase_if(c.parts, [](const Draw& d) { return !d.entry->texture; });
    if (!std::equal(c.parts.begin(), c.parts.end(), c.composed.begin(), c.composed.end(), sameDraw)) composeParts(c);
    ++it;
  }
}

void SceneRenderer::composeParts(Composition& c) {
  Rect box;
  for (const Draw& d : c.parts) box = box.united(d.bounds);
  const int left = static_cast<int>(std::floor(box.x)), top = static_cast<int>(std::floor(box.y));
  const int width = std::min(kMaxRasterSide, static_cast<int>(std::ceil(box.x + box.width)) - left);
  const int height = std::min(kMaxRasterSide, static_cast<int>(std::ceil(box.y + box.height)) - top);
  Entry& e = c.entry;
  textureBytes_ -= e.bytes;
  e.texture.reset();
  e.bytes = 0;
  e.fillSerial = ++fills_;
  c.composed = c.parts;
  if (c.parts.empty() || width <= 0 || height <= 0 || !graphics_.beginPicture({width, height})) return;
  ++counters_.groupsComposed;
  const Point shift{double(-left), double(-top)};
  std::optional<PixelRect> clip;
  for (const Draw& d : c.parts) {
    std::optional<PixelRect> within = d.clip;
    if (within) {
      within->x -= left;
      within->y -= top;
    }
    if (!sameClip(within, clip)) {
      clip = within;
      graphics_.setClip(clip ? &*clip : nullptr);
    }
    graphics_.drawQuad(*d.entry->texture, corners(d, shift), d.alpha);
  }
  if (clip) graphics_.setClip(nullptr);
  e.texture = graphics_.endPicture();
  if (!e.texture) return;
  e.local = {left / c.scale.x, top / c.scale.y, width / c.scale.x, height / c.scale.y};
  e.opaque = e.texture->opaque();
  e.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  textureBytes_ += e.bytes;
}

SceneRenderer::Entry& SceneRenderer::picture(const PictureAsset& asset, const Affine& toDevice,
                                             const FilterList& filters, RasterPool::Need need) {
  // Buckets count from the stage's own scale on each axis, so whatever is shown at its authored
  // size is rasterized pixel for pixel as the surface shows it.
  const double scaleX = deviceScale_.x * rasterScaleFor(toDevice.scaleX() / deviceScale_.x);
  const double scaleY = deviceScale_.y * rasterScaleFor(toDevice.scaleY() / deviceScale_.y);
  std::string filtersKey = filterKey(filters);
  std::string key = "P|" + asset.name + "|" + std::to_string(scaleX) + "," + std::to_string(scaleY) + filtersKey;
  auto [it, added] = cache_.try_emplace(key);
  Entry& e = it->second;
  if (added) {
    e.asset = &asset;
    e.filters = std::move(filtersKey);
    e.scale = scaleX;
  }
  // While a picture grows or shrinks through sizes not yet made, or the window takes a new size,
  // the nearest size made stands in. A zoom passes through a new size every frame: a size that a
  // larger one shows well enough, shrunk, is made only once a second frame in a row shows it, so
  // that the workers and uploads go to the sizes that stay, as at a zoom's end.
  Entry* standIn = need == RasterPool::Need::Now && !e.texture && pool_.workers() > 0 ? nearestMade(e) : nullptr;
  if (added) used(e);
  if (added && standIn && standIn->scale >= e.scale) {
    e.held = true;
  } else if (added || (e.held && (!standIn || e.wantedIn == renders_ - 1))) {
    make(e, std::move(key), {scaleX, scaleY}, filters, need);
  } else if (e.pending && e.foreseen && need == RasterPool::Need::Now) {
    pool_.hurry(it->first);
  } else if (e.pending && partsLacking_) {
    // A part of a group zooming now goes before what is only foreseen.
    pool_.bringForward(it->first);
  }
  e.wantedIn = renders_;
  if (standIn) standInsShown_ = true;
  return standIn ? *standIn : e;
}

void SceneRenderer::make(Entry& e, std::string key, Point scale, const FilterList& filters, RasterPool::Need need) {
  const Rect& box = e.asset->viewBox;
  const auto pixels = [](double length) {
    return std::clamp(static_cast<int>(std::ceil(length - kWholePixelSlack)), 1, kMaxRasterSide);
  };
  ++counters_.picturesRasterized;
  e.held = false;
  e.pending = true;
  pool_.submit({std::move(key), e.asset, pixels(box.width * scale.x), pixels(box.height * scale.y), filters,
                std::max(scale.x, scale.y), filters.empty() && !runtime_.hasHitMask(*e.asset)},
               need);
}

SceneRenderer::Entry* SceneRenderer::nearestMade(const Entry& wanted) {
  Entry* nearest = nullptr;
  double nearestStep = 0;
  for (auto& [key, e] : cache_) {
    if (!e.texture || e.asset != wanted.asset || e.filters != wanted.filters) continue;
    const double step = std::abs(std::log(e.scale / wanted.scale));
    if (!nearest || step < nearestStep) {
      nearest = &e;
      nearestStep = step;
    }
  }
  return nearest;
}

SceneRenderer::Entry& SceneRenderer::text(const TextField& text, const Affine& toDevice, const FilterList& filters) {
  const double scale = rasterScaleFor(toDevice.scaleY());
  const TextStyle style = text.styleAt(scale);
  std::ostringstream k;
  k << "T|" << style.fontFile << '|' << style.pixelSize << '|' << int(style.color.r) << ',' << int(style.color.g)
    << ',' << int(style.color.b) << ',' << int(style.color.a) << '|' << static_cast<int>(style.align) << '|'
    << style.wrapWidth << '|' << text.def().width << filterKey(filters) << '|' << text.text();
  auto [it, added] = cache_.try_emplace(k.str());
  if (!added) return it->second;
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
  fill(it->second, image ? &*image : nullptr, local, TextureUse::OneToOne);
  return it->second;
}

SceneRenderer::Entry& SceneRenderer::bitmap(const Bitmap& bitmap, const FilterList& filters) {
  const auto& data = bitmap.data();
  // Every frame draws many bitmaps: build the filter part of the key only when there is one.
  std::string key = "B|" + std::to_string(data->serial());
  if (!filters.empty()) key += filterKey(filters);
  auto [it, added] = cache_.try_emplace(std::move(key));
  if (!added) return it->second;
  ++counters_.bitmapsUploaded;
  const Point density = data->pixelsPerUnit();
  // Filtered pixels are made anew; unfiltered ones are uploaded as they are, uncopied.
  const std::optional<Image> filtered =
      filters.empty() ? std::nullopt : std::optional<Image>(applyFilters(data->image(), filters, density.x));
  const Image& image = filtered ? *filtered : data->image();
  const double padX = (image.width - data->image().width) / 2.0, padY = (image.height - data->image().height) / 2.0;
  const Rect local{-padX / density.x, -padY / density.y, image.width / density.x, image.height / density.y};
  // Pixels made at the surface's density land on it one to one.
  const auto whole = [](double shown, int made) { return std::abs(shown - made) < 1; };
  const bool oneToOne = whole(data->width() * deviceScale_.x, data->image().width) &&
                        whole(data->height() * deviceScale_.y, data->image().height);
  fill(it->second, &image, local, oneToOne ? TextureUse::OneToOne : TextureUse::Resampled);
  return it->second;
}

void SceneRenderer::used(Entry& e) const {
  e.lastUsed = renders_;
  e.lastUsedUs = runtime_.nowUs();
}

void SceneRenderer::record(Entry& e, const Affine& toDevice, double alpha) {
  used(e);
  e.foreseen = false;
  if (e.pending && partsLacking_) {
    ++*partsLacking_;
    return;
  }
  if (e.pending) {
    if (e.awaitedIn != renders_) ++awaited_;
    e.awaitedIn = renders_;
  } else if (!e.texture) {
    return;
  }
  draws_.push_back({&e, toDevice, static_cast<float>(alpha), clip_});
}

void SceneRenderer::fill(Entry& e, const Image* image, Rect local, TextureUse use) {
  e.pending = false;
  e.local = local;
  used(e);
  e.fillSerial = ++fills_;
  if (image && !image->empty()) {
    e.texture = graphics_.upload(*image, use);
    e.opaque = e.texture->opaque();
    e.bytes = pixelBytes(*image);
    textureBytes_ += e.bytes;
  }
}

void SceneRenderer::adopt(RasterResult r) {
  if (r.hitMask) runtime_.offerHitMask(*r.asset, std::move(*r.hitMask));
  const auto it = cache_.find(r.key);
  // A picture dropped meanwhile with the surface it was made for, or made twice.
  if (it == cache_.end() || !it->second.pending) return;
  if (it->second.awaitedIn == renders_) --awaited_;
  if (!r.image) logWarning("picture " + runtime_.library().pictureFile(*r.asset).string() + " cannot be drawn: " + r.error);
  fill(it->second, r.image ? &*r.image : nullptr, r.local, TextureUse::OneToOne);
}

void SceneRenderer::adoptArrived() {
  const PixelSize size = graphics_.outputSize();
  const std::size_t budget = static_cast<std::size_t>(std::max(size.width, 1)) * static_cast<std::size_t>(std::max(size.height, 1)) * 4;
  std::size_t taken = 0;
  for (std::size_t bytes = 0; taken < arrived_.size() && (taken == 0 || bytes < budget); ++taken)
    if (arrived_[taken].image) bytes += pixelBytes(*arrived_[taken].image);
  std::vector<RasterResult> now(std::make_move_iterator(arrived_.begin()), std::make_move_iterator(arrived_.begin() + static_cast<std::ptrdiff_t>(taken)));
  arrived_.erase(arrived_.begin(), arrived_.begin() + static_cast<std::ptrdiff_t>(taken));
  for (RasterResult& r : now) adopt(std::move(r));
}

void SceneRenderer::adoptArrivedAwaited() {
  const auto awaited = [this](const RasterResult& r) {
    const auto it = cache_.find(r.key);
    return it != cache_.end() && it->second.pending && it->second.awaitedIn == renders_;
  };
  const auto later = std::stable_partition(arrived_.begin(), arrived_.end(), [&](const RasterResult& r) { return !awaited(r); });
  std::vector<RasterResult> now(std::make_move_iterator(later), std::make_move_iterator(arrived_.end()));
  arrived_.erase(later, arrived_.end());
  for (RasterResult& r : now) adopt(std::move(r));
}

void SceneRenderer::awaitOnlyAboveCover() {
  const std::optional<std::size_t> cover = lastCover();
  if (!cover) return;
  // A picture of an object drawn as one waits for its parts.
  const auto eachDrawn = [this](const Draw& d, const auto& use) {
    use(*d.entry);
    for (auto& [object, c] : compositions_)
      if (&c.entry == d.entry)
        for (const Draw& part : c.parts) use(*part.entry);
  };
  for (const Draw& d : draws_) eachDrawn(d, [](Entry& e) { e.awaitedIn = 0; });
  awaited_ = 0;
  for (std::size_t i = *cover; i < draws_.size(); ++i)
    eachDrawn(draws_[i], [this](Entry& e) {
      if (e.pending && e.awaitedIn != renders_) {
        e.awaitedIn = renders_;
        ++awaited_;
      }
    });
}

void SceneRenderer::foresee(const Clip& clip, int frame, const Runtime::Settling* settling) {
  if (!clip.onStage() || !measureSurface()) return;
  FilterList filters;
  for (const DisplayObject* o = &clip; o; o = o->parent())
    filters.insert(filters.begin(), o->filters.begin(), o->filters.end());
  const Affine toDevice = Affine::scaling(deviceScale_.x, deviceScale_.y) * clip.stageTransform();
  foreseeClass(clip.clipClass(), frame, clip.currentFrame(), toDevice, filters, 0, settling);
}

void SceneRenderer::foreseeClass(const ClipClass& cls, int frame, int shownFrame, const Affine& toDevice,
                                 const FilterList& filters, int depth, const Runtime::Settling* settling) {
  if (depth > kDeepestForeseen) return;
  for (const ChildDef& c : cls.children) {
    // What the clip shows on both frames stays as it is, already drawn.
    if (!c.covers(frame) || (shownFrame > 0 && c.covers(shownFrame))) continue;
    Placement p = c.placementAt(frame);
    if (settling && c.name == settling->child) {
      p.x = settling->at.x;
      p.y = settling->at.y;
      p.scaleX = p.scaleY = p.alpha = 1;
      p.visible = true;
    }
    if (!p.visible || p.alpha <= 0.002) continue;
    const Affine at = toDevice * Affine::fromPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
    FilterList own = filters;
    own.insert(own.end(), c.filters.begin(), c.filters.end());
    if (c.kind == ChildDef::Kind::Picture) {
      if (const PictureAsset* asset = runtime_.library().findPicture(c.ref)) {
        Entry& e = picture(*asset, at, own, RasterPool::Need::Ahead);
        if (e.pending) e.foreseen = true;
      }
    } else if (c.kind == ChildDef::Kind::Clip) {
      if (const ClipClass* child = runtime_.library().findClass(c.ref)) foreseeClass(*child, 1, 0, at, own, depth + 1);
    }
  }
}

void SceneRenderer::evictUnused() {
  // A picture made ahead waits for its frame however long the player looks first; once it has
  // waited long, it stays only within the budget.
  const auto stale = [this](const Entry& e) { return runtime_.nowUs() - e.lastUsedUs > kKeepUnusedUs; };
  const auto budgeted = [&](const Entry& e) {
    return !e.pending && e.lastUsed != renders_ && (!e.foreseen || stale(e));
  };
  std::size_t unusedBytes = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Entry& e = it->second;
    if (!e.pending && !e.foreseen && stale(e)) {
      textureBytes_ -= e.bytes;
      it = cache_.erase(it);
      continue;
    }
    if (budgeted(e)) unusedBytes += e.bytes;
    ++it;
  }
  // Most frames end here: the oldest are sorted out only when there is too much to keep.
  if (unusedBytes <= kUnusedBudgetBytes) return;
  std::vector<std::pair<std::int64_t, const std::string*>> unused;
  for (const auto& [key, e] : cache_)
    if (budgeted(e)) unused.emplace_back(e.lastUsed, &key);
  std::sort(unused.begin(), unused.end());
  for (const auto& [lastUsed, key] : unused) {
    if (unusedBytes <= kUnusedBudgetBytes) break;
    const auto it = cache_.find(*key);
    unusedBytes -= it->second.bytes;
    textureBytes_ -= it->second.bytes;
    cache_.erase(it);
  }
}

bool SceneRenderer::coversSurface(const Draw& d) const {
  if (!d.entry->texture || !d.entry->opaque || d.alpha < 1 || d.clip || !d.toDevice.axisAligned()) return false;
  const Rect at = d.toDevice.mapRect(d.entry->local);
  const PixelSize size = graphics_.outputSize();
  return at.x <= kWholePixelSlack && at.y <= kWholePixelSlack && at.x + at.width >= size.width - kWholePixelSlack &&
         at.y + at.height >= size.height - kWholePixelSlack;
}

bool SceneRenderer::sameDraw(const Draw& a, const Draw& b) {
  const Affine& m = a.toDevice;
  const Affine& n = b.toDevice;
  return a.entry == b.entry && a.fillSerial == b.fillSerial && a.alpha == b.alpha && m.a == n.a && m.b == n.b &&
         m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty && sameClip(a.clip, b.clip);
}

void SceneRenderer::takeMade(std::vector<Draw>& draws) {
  for (Draw& d : draws) {
    d.fillSerial = d.entry->fillSerial;
    d.bounds = d.toDevice.mapRect(d.entry->local);
    if (d.clip) d.bounds = d.bounds.intersected(pixelArea(*d.clip));
  }
}

void SceneRenderer::takeMadeDraws() {
  const PixelSize size = graphics_.outputSize();
  const Rect surface{0, 0, double(size.width), double(size.height)};
  takeMade(draws_);
  // A panel waiting above the stage or an item scrolled out of its bar draws nothing, and its
  // changes change nothing shown.
  std::erase_if(draws_, [&surface](const Draw& d) { return !d.bounds.intersects(surface); });
}

std::optional<std::size_t> SceneRenderer::lastCover() const {
  for (std::size_t i = draws_.size(); i-- > 0;)
    if (coversSurface(draws_[i])) return i;
  return std::nullopt;
}

bool SceneRenderer::showsRecorded() const {
  const PixelSize size = graphics_.outputSize();
  if (!shownValid_ || size.width != shownSize_.width || size.height != shownSize_.height ||
      draws_.size() != shown_.size())
    return false;
  for (std::size_t i = 0; i < draws_.size(); ++i)
    if (!sameDraw(draws_[i], shown_[i])) return false;
  return true;
}

std::optional<PixelRect> SceneRenderer::changedArea() const {
  const PixelSize size = graphics_.outputSize();
  if (!graphics_.keepsLastFrame() || !shownValid_ || size.width != shownSize_.width ||
      size.height != shownSize_.height || draws_.size() != shown_.size())
    return std::nullopt;
  const std::optional<std::size_t> cover = lastCover();
  if (!cover || !sameDraw(draws_[*cover], shown_[*cover])) return std::nullopt;
  Rect changed;
  for (std::size_t i = *cover + 1; i < draws_.size(); ++i)
    if (!sameDraw(draws_[i], shown_[i])) changed = changed.united(draws_[i].bounds).united(shown_[i].bounds);
  // A pixel more on each side for the soft edges; past a quarter of the surface, drawing it all
  // costs no more.
  const int left = std::max(0, static_cast<int>(std::floor(changed.x)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(changed.y)) - 1);
  const int right = std::min(size.width, static_cast<int>(std::ceil(changed.x + changed.width)) + 1);
  const int bottom = std::min(size.height, static_cast<int>(std::ceil(changed.y + changed.height)) + 1);
  if (right <= left || bottom <= top || 4L * (right - left) * (bottom - top) > long(size.width) * size.height)
    return std::nullopt;
  return PixelRect{left, top, right - left, bottom - top};
}

void SceneRenderer::drawRecorded(const std::optional<PixelRect>& only) {
  shown_ = draws_;
  shownSize_ = graphics_.outputSize();
  shownValid_ = true;
  if (only) ++counters_.framesDrawnInPart;
  graphics_.beginFrame();
  // What lies wholly under an opaque picture covering the whole surface is not drawn, nor cleared.
  const std::optional<std::size_t> cover = lastCover();
  if (!only && !cover) graphics_.clear({0, 0, 0, 255});
  std::optional<PixelRect> clip;
  for (std::size_t i = cover.value_or(0); i < draws_.size(); ++i) {
    const Draw& d = draws_[i];
    if (!d.entry->texture) continue;
    std::optional<PixelRect> within = d.clip;
    if (only) {
      const Rect area = pixelArea(*only).intersected(d.clip ? pixelArea(*d.clip) : pixelArea(*only));
      if (!area.intersects(d.bounds)) continue;
      within = PixelRect{int(area.x), int(area.y), int(area.width), int(area.height)};
    }
    if (!sameClip(within, clip)) {
      clip = within;
      graphics_.setClip(clip ? &*clip : nullptr);
    }
    graphics_.drawQuad(*d.entry->texture, corners(d), d.alpha);
  }
  if (clip) graphics_.setClip(nullptr);
}

std::array<Point, 4> SceneRenderer::corners(const Draw& d, Point shift) {
  const Rect& r = d.entry->local;
  const auto at = [&](double x, double y) {
    const Point p = d.toDevice.apply({x, y});
    return Point{p.x + shift.x, p.y + shift.y};
  };
  return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height), at(r.x, r.y + r.height)};
}

}  // namespace qs
