#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input.hpp"
#include "platform/sdl/sdl_graphics.hpp"
#include "platform/sdl/sdl_init.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace qs {

// A desktop window with an accelerated renderer (software when none is to be had). Mouse
// and touch arrive as one pointer.
class SdlWindow {
 public:
  SdlWindow(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Graphics& graphics() { return graphics_; }
  std::vector<InputEvent> poll();
  void setHandCursor(bool hand);
  void keepScreenOn(bool on);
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
};

// The per-user folder for saved data; empty (and logged by the caller) when the platform
// cannot give one.
std::string preferencesFolder();

}  // namespace qs
