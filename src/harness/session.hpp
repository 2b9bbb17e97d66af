#pragma once

#include <filesystem>

#include "game/game.hpp"
#include "platform/graphics.hpp"
#include "platform/sdl/sdl_image_loader.hpp"
#include "runtime/runtime.hpp"
#include "runtime/store/local_store.hpp"

namespace qs {

// One run of the game process: its store, runtime and game, on a library loaded once.
// Ending a session and making a new one on the same folder is what a restart is.
class Session {
 public:
  static constexpr const char* kStoreName = "quarvel";

  // `files` is how the store reaches the device: a page's storage needs telling of each change.
  Session(const Library& library, Rasterizer* rasterizer, const std::filesystem::path& storeFolder, Audio& audio,
          NetworkInfo& network, Services& services, FileOps& files = posixFileOps())
      : store(storeFolder, kStoreName, files), runtime(library, rasterizer), game(runtime, store, audio, network, services) {
    runtime.setImageLoader(&images);
    game.start();
  }

  // Pixels the game makes (pictures read from files, snowflakes) are made for the window's size,
  // as the library's pictures are.
  void fitPicturesTo(PixelSize window) {
    if (window.width <= 0 || window.height <= 0) return;
    runtime.setPixelsPerUnit({window.width / runtime.stageWidth(), window.height / runtime.stageHeight()});
    images.setVectorScale(runtime.pixelsPerUnit());
  }

  SdlImageLoader images;  // outlives the runtime that reads through it
  LocalStore store;
  Runtime runtime;
  game::Game game;
};

}  // namespace qs
