#pragma once

#include <future>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_loader.hpp"

namespace qs {

// Any picture SDL_image reads (PNG, JPEG, SVG), for the window and for headless runs alike: it
// needs no display. A picture drawn from vectors is made once, at its own size (its view box)
// times the vector scale on each axis, so that a large window shows it sharp and unstretched.
// A prefetched picture is decoded on a thread of its own, and its load takes the result; a few
// are made ahead at once (the one shown, made anew for a resized window, and the next).
class SdlImageLoader final : public ImageLoader {
 public:
  SdlImageLoader() = default;
  ~SdlImageLoader() override { finishDecoding(); }
  SdlImageLoader(const SdlImageLoader&) = delete;
  SdlImageLoader& operator=(const SdlImageLoader&) = delete;

  std::optional<Image> load(const std::string& address) override;
  void prefetch(const std::string& address) override;
  [[nodiscard]] bool madeAhead(const std::string& address) const override;
  [[nodiscard]] std::string error() const override { return error_; }
  [[nodiscard]] Point pixelsPerUnit() const override { return pixelsPerUnit_; }
  [[nodiscard]] bool scalable() const override { return scalable_; }
  // Waits until every picture decoded ahead is done, so that no decoding is under way: a copy of
  // the process made by fork has no thread to finish it.
  void finishDecoding();
  // Pixels a vector picture gets per unit of its own size, on each axis; 1 until set. A picture
  // made ahead at another scale is started again when it is next hinted.
  void setVectorScale(Point scale);

  // Pictures made ahead at once; a hint beyond lets the oldest go.
  static constexpr std::size_t kMostAhead = 2;

 private:
  struct Decoded {
    std::optional<Image> image;
    Point pixelsPerUnit{1, 1};
    std::string error;
    bool vector = false;
  };
  struct Ahead {
    std::string address;
    Point scale;
    std::future<Decoded> decoded;
  };
  static Decoded decode(const std::string& address, Point scale);
  [[nodiscard]] bool atThisScale(const Ahead& a) const { return a.scale.x == vectorScale_.x && a.scale.y == vectorScale_.y; }
  [[nodiscard]] std::vector<Ahead>::iterator aheadOf(const std::string& address);
  [[nodiscard]] std::vector<Ahead>::const_iterator aheadOf(const std::string& address) const;
  // A decode no load will take still runs to its end (a thread cannot be stopped): kept until then.
  void letGo(std::vector<Ahead>::iterator it);
  void dropFinishedLetGo();
  [[nodiscard]] bool stillDecoding(const std::string& address) const;

  Point vectorScale_{1, 1};
  std::string error_;
  Point pixelsPerUnit_{1, 1};
  bool scalable_ = false;
  std::vector<Ahead> ahead_;   // oldest first
  std::vector<Ahead> letGo_;  // decodes superseded, running to their end
};

}  // namespace qs
