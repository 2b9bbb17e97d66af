#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.hpp"
#include "platform/input.hpp"
#include "platform/sdl/sdl_graphics.hpp"
#include "platform/sdl/sdl_init.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace qs {

// A desktop window with an accelerated renderer (software when none is to be had). Mouse
// and touch arrive as one pointer. F11 and Alt+Enter switch between the window and the whole
// screen; those keys are the window's own and never reach the game.
class SdlWindow {
 public:
  SdlWindow(const std::string& title, int width, int height, bool fullscreen = false);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Graphics& graphics() { return graphics_; }
  // For a reference loop that draws straight through SDL beside the game.
  [[nodiscard]] SDL_Renderer* sdlRenderer() const { return renderer_; }
  [[nodiscard]] std::uint32_t pixelFormat() const;
  std::vector<InputEvent> poll() { return wait(0); }
  // Waits up to `ms` (without end when none) for the first event, then takes every one there is.
  std::vector<InputEvent> wait(std::optional<double> ms);
  // Whether the window can be seen: not minimised, hidden or sent to the background.
  [[nodiscard]] bool shown() const;
  void setHandCursor(bool hand);
  void keepScreenOn(bool on);
  void setIcon(const Image& icon);
  void setTitle(const std::string& title);
  void setFullscreen(bool on);
  [[nodiscard]] bool fullscreen() const;
  // The size the window has, or had before it went to the whole screen: the one to reopen at.
  [[nodiscard]] PixelSize windowedSize() const { return windowed_; }
  // The part of the main display that windows may cover; {0, 0} when it cannot be told.
  [[nodiscard]] static PixelSize usableDisplaySize();
  // Milliseconds since the libraries started, for pacing.
  [[nodiscard]] static double ticksMs();
  static void sleepMs(double ms);

 private:
  SdlLibraries libraries_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlGraphics graphics_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool inBackground_ = false;
  PixelSize windowed_;
};

// The per-user folder for saved data; empty (and logged by the caller) when the platform
// cannot give one.
std::string preferencesFolder();
// The folder the running program was started from; empty when the platform cannot tell.
std::string programFolder();

}  // namespace qs
