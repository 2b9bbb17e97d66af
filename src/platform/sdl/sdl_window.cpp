#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl/renderer_choice.hpp"
#include "runtime/log.hpp"

namespace qs {
namespace {

constexpr const char* kOrganisation = "QuarvelStation";
constexpr const char* kApplication = "quarvel";

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  const SDL_Keycode k = key.keysym.sym;
  return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

// The OpenGL driver behind an OpenGL renderer, as it names itself; empty for any other renderer.
std::string openGlDriver(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Straight to the window's own memory, not through OpenGL again.
SDL_Renderer* makeSoftwareRenderer(SDL_Window* window, const std::string& why) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (r) logInfo("drawing with SDL's software renderer: " + why);
  return r;
}

// A Linux desktop without a graphics device has no OpenGL but one on the processor.
bool onADesktopWithoutGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view video = driver ? driver : "";
  return (video == "x11" || video == "wayland") && !hasGraphicsDevice();
#else
  return false;
#endif
}

// The accelerated renderer, unless its OpenGL runs on the processor: SDL's software renderer
// then draws the same frames for a fraction of the work. A renderer asked for by name
// (SDL_RENDER_DRIVER) is the one the player wants.
SDL_Renderer* makeRenderer(SDL_Window* window) {
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!named && onADesktopWithoutGraphicsDevice())
    return makeSoftwareRenderer(window, "this machine has no graphics device, so OpenGL would draw on the processor");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  const std::string driver = openGlDriver(r);
  if (!isSoftwareOpenGl(driver) || named) return r;
  SDL_DestroyRenderer(r);
  return makeSoftwareRenderer(window, "OpenGL here is " + driver + ", which draws on the processor");
}

// SDL falls back to drawing into memory when it finds no display at all; a game nobody can see
// would then run on, so that counts as no display unless the player asked for it by name.
void requireADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string chosen = driver ? driver : "";
  if (chosen != "offscreen" && chosen != "dummy") return;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && chosen == asked) return;
  throw std::runtime_error(
      "no display to open the window on (DISPLAY and WAYLAND_DISPLAY name no running desktop); start the game "
      "from a desktop session, or set SDL_VIDEODRIVER=offscreen to run it unseen");
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool fullscreen)
    : libraries_(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS), graphics_(nullptr), windowed_{width, height} {
  requireADisplay();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The click that brings the window to the front is also the player's first tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  renderer_ = makeRenderer(window_);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  graphics_.setRenderer(renderer_, SDL_GetWindowPixelFormat(window_));
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlWindow::~SdlWindow() {
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  graphics_.setRenderer(nullptr);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

std::vector<InputEvent> SdlWindow::wait(std::optional<double> ms) {
  std::vector<InputEvent> out;
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  auto at = [&](InputEvent::Type type, int x, int y) {
    out.push_back({type, static_cast<double>(x) / std::max(1, w), static_cast<double>(y) / std::max(1, h), 0});
  };
  SDL_Event e;
  // Whole milliseconds up, so that what is due is due when the wait ends.
  const int timeout = !ms ? -1 : *ms <= 0 ? 0 : static_cast<int>(std::min(std::ceil(*ms), 1e9));
  bool got = timeout == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
  for (; got; got = SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: out.push_back({InputEvent::Type::Quit}); break;
      // Touches come as mouse events too (SDL makes them), so one pointer serves both.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) at(InputEvent::Type::PointerDown, e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) at(InputEvent::Type::PointerUp, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION: at(InputEvent::Type::PointerMove, e.motion.x, e.motion.y); break;
      case SDL_KEYDOWN: {
        if (isFullscreenToggle(e.key)) {
          setFullscreen(!fullscreen());
          break;
        }
        InputEvent k{InputEvent::Type::Key};
        k.key = e.key.keysym.sym;
        out.push_back(k);
        break;
      }
      // Going to the background, in any of the ways a desktop or a phone says it.
      case SDL_APP_WILLENTERBACKGROUND:
        inBackground_ = true;
        out.push_back({InputEvent::Type::FocusLost});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        inBackground_ = false;
        out.push_back({InputEvent::Type::FocusGained});
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          out.push_back({InputEvent::Type::FocusGained});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          out.push_back({InputEvent::Type::FocusLost});
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          if (!fullscreen()) windowed_ = {e.window.data1, e.window.data2};
          out.push_back({InputEvent::Type::Resized});
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.push_back({InputEvent::Type::Exposed});
        break;
      default: break;
    }
  }
  return out;
}

std::uint32_t SdlWindow::pixelFormat() const { return SDL_GetWindowPixelFormat(window_); }

bool SdlWindow::shown() const {
  return !inBackground_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlWindow::setHandCursor(bool hand) {
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_SetCursor(hand ? hand_ : arrow_);
}

void SdlWindow::keepScreenOn(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::setIcon(const Image& icon) {
  if (icon.empty()) return;
  // SDL only reads the pixels while it copies them into the window's icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (on) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

PixelSize SdlWindow::usableDisplaySize() {
  SdlLibraries video(SDL_INIT_VIDEO);
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
  return {r.w, r.h};
}

double SdlWindow::ticksMs() { return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()); }

void SdlWindow::sleepMs(double ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

std::string preferencesFolder() {
  char* path = SDL_GetPrefPath(kOrganisation, kApplication);
  if (!path) return {};
  std::string out(path);
  SDL_free(path);
  return out;
}

std::string programFolder() {
  char* path = SDL_GetBasePath();
  if (!path) return {};
  std::string out(path);
  SDL_free(path);
  return out;
}

}  // namespace qs
