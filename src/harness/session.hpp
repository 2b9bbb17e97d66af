#pragma once

#include <algorithm>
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

  Session(const Library& library, Rasterizer* rasterizer, const std::filesystem::path& storeFolder, Audio& audio,
          NetworkInfo& network, Services& services)
      : store(storeFolder, kStoreName), runtime(library, rasterizer), game(runtime, store, audio, network, services) {
    runtime.setImageLoader(&images);
    game.start();
  }

  // Pictures read from files are made for the window's size, as the library's are.
  void fitPicturesTo(PixelSize window) {
    images.setVectorScale(std::max(window.width / runtime.stageWidth(), window.height / runtime.stageHeight()));
  }

  SdlImageLoader images;  // outlives the runtime that reads through it
  LocalStore store;
  Runtime runtime;
  game::Game game;
};

}  // namespace qs
