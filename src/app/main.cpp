// quarvel: the game in a desktop window.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/services/rating_prompt.hpp"
#include "game/services/service_settings.hpp"
#include "harness/desktop_loop.hpp"
#include "harness/session.hpp"
#include "harness/window_placement.hpp"
#include "platform/linux_network.hpp"
#include "platform/pixel_memory.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "runtime/log.hpp"
#include "runtime/scene_renderer.hpp"
#include "runtime/services/launch_rating.hpp"
#include "runtime/services/stage_rating_dialog.hpp"

namespace {

constexpr int kIconSide = 64;
constexpr const char* kTitle = "Quarvel Station";
constexpr const char* kLogLevelVariable = "QUARVEL_LOG";
constexpr const char* kUsage =
    "usage: quarvel [--assets DIR] [--verbose] [--quit-after MS] | --version | --help\n"
    "  --assets DIR     play the content in DIR instead of the installed one\n"
    "  --verbose        log debug lines too (as QUARVEL_LOG=debug does)\n"
    "  --quit-after MS  close the game by itself after MS milliseconds, as a smoke test\n"
    "  --version        print the game's version\n"
    "  --help           print this text\n";

// What the command line asked for. An empty assets or quitAfterMs means that option was not given,
// and a null answer means the game is to be played.
struct Options {
  std::optional<std::filesystem::path> assets;
  bool verbose = false;
  std::optional<double> quitAfterMs;
  const char* answer = nullptr;  // printed instead of playing
};

// Returns nothing when an argument is unknown, and also when --assets or --quit-after comes last:
// hasValue is then false, so the argument falls through to the final branch. Parsing goes on after
// --version or --help, so a later bad argument still fails the whole line, and the later of the
// two decides the answer.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--version") {
      o.answer = "quarvel " QS_VERSION "\n";
    } else if (arg == "--help") {
      o.answer = kUsage;
    } else if (arg == "--assets" && hasValue) {
      o.assets = argv[++i];
    } else if (arg == "--quit-after" && hasValue) {
      char* end = nullptr;
      const double ms = std::strtod(argv[++i], &end);
      // The whole argument has to be a number: "1500" leaves end at the terminator, while "15s"
      // leaves it at the s and is refused. Writing the test as !(ms >= 0) turns away NaN along
      // with negatives, since NaN compares false with everything.
      if (*end != '\0' || !(ms >= 0)) return std::nullopt;
      o.quitAfterMs = ms;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// The --verbose option wins over the environment variable. An unset or empty variable leaves the
// threshold as it was, and so does an unknown name, which is logged as a warning.
void chooseLogLevel(bool verbose) {
  if (verbose) return qs::setLogThreshold(qs::LogLevel::Debug);
  const char* named = std::getenv(kLogLevelVariable);
  if (!named || !*named) return;
  if (const auto level = qs::logLevelNamed(named)) return qs::setLogThreshold(*level);
  qs::logWarning(std::string(kLogLevelVariable) + "=" + named + " is not debug, info, warning or error");
}

// Falls back to a folder under the system's temporary directory when there is no per-user one, so
// the rest of main has a path to work with either way.
std::filesystem::path storeFolder() {
  std::string prefs = qs::preferencesFolder();
  if (!prefs.empty()) return prefs;
  const auto fallback = std::filesystem::temp_directory_path() / "quarvel";
  // Passing an error code picks the overload that reports failure instead of throwing; a folder
  // that cannot be made shows up later, when the log file cannot be written.
  std::error_code ignored;
  std::filesystem::create_directories(fallback, ignored);
  qs::logError("no per-user preferences folder; the saved game goes to " + fallback.string());
  return fallback;
}

// An installed game keeps its content at a fixed place beside the program; one run from its
// build folder plays the source tree's.
std::filesystem::path defaultAssets() {
  const std::string program = qs::programFolder();
  if (!program.empty()) {
    // lexically_normal folds ".." steps by text alone, without looking at the disk, so the path
    // reads plainly in the log.
    const auto installed = (std::filesystem::path(program) / QS_ASSETS_FROM_PROGRAM).lexically_normal();
    std::error_code ignored;
    // The folder counts as installed content only if library.json is in it; an error while looking
    // counts as absent and leads to the default below.
    if (std::filesystem::exists(installed / "library.json", ignored)) return installed;
  }
  return QS_DEFAULT_ASSETS;
}

// The icon is optional: a missing picture is only logged, and a picture that yields no image
// leaves the window as it was.
void showIcon(qs::SdlWindow& window, qs::Rasterizer& rasterizer, const qs::Library& library) {
  const qs::PictureAsset* icon = library.findPicture("app/icon");
  if (!icon) return qs::logWarning("the window has no icon: picture app/icon is missing");
  if (const auto image = rasterizer.rasterizeSvg(icon->svg, kIconSide, kIconSide)) window.setIcon(*image);
}

}  // namespace

int main(int argc, char** argv) {
  qs::returnLargeBuffersToTheSystem();
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    // Exit status 2 marks a bad command line, apart from the 1 returned when the game itself
    // fails.
    return 2;
  }
  // Answered before the store folder and log file are touched, so asking for the version or the
  // help leaves nothing on the disk.
  if (options->answer) {
    std::cout << options->answer;
    return 0;
  }
  chooseLogLevel(options->verbose);
  const std::filesystem::path folder = storeFolder();
  if (!qs::setLogFile(folder / "quarvel.log")) qs::logWarning("cannot write the log file in " + folder.string());
  const std::filesystem::path assets = options->assets.value_or(defaultAssets());
  qs::logInfo("playing the content in " + assets.string());
  try {
    std::vector<std::string> problems;
    const qs::Library library = qs::Library::load(assets, problems);
    // Problems in the content are logged but do not stop the game; only a library without a single
    // class does.
    for (const auto& p : problems) qs::logError("library: " + p);
    if (library.classes().empty())
      throw std::runtime_error("no game content in " + assets.string() + "; name the game's assets folder with --assets DIR");
    // From here the order of the declarations matters: locals are destroyed in reverse, so the
    // renderer and session go before the window, audio, network and services that were handed to
    // them.
    qs::LocalStore windowStore(folder, qs::kWindowStoreName);
    const qs::WindowPlacement placement =
        qs::openingPlacement(windowStore, qs::SdlWindow::usableDisplaySize(),
                             {static_cast<int>(library.stageWidth), static_cast<int>(library.stageHeight)});
    qs::SdlWindow window(kTitle, placement.size.width, placement.size.height, placement.fullscreen);
    qs::SdlRasterizer rasterizer;
    showIcon(window, rasterizer, library);
    qs::SdlAudio audio(assets / "sounds");
    qs::LinuxNetwork network;
    qs::SdlBrowser browser;
    qs::NoRewardedVideo video;
    qs::StageRatingDialog ratingDialog;
    qs::LocalStore ratingCounts(folder, "rating");
    qs::LaunchRating rating(ratingCounts, ratingDialog, browser, network,
                            qs::game::pageAddress(assets, qs::game::serviceSettings().storePage, "{id}"), [] {
      return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    });
    qs::Services services{video, rating, browser};
    qs::Session session(library, &rasterizer, folder, audio, network, services);
    qs::Runtime& runtime = session.runtime;
    // The dialog is made before the session because the rating needs it, so it can be given its
    // runtime only now. The callback refers to the session and asks at call time whether a prompt
    // fits.
    ratingDialog.showOn(runtime, [&session] { return qs::game::ratingPromptFits(session.game); });
    qs::SceneRenderer renderer(runtime, window.graphics(), rasterizer);
    if (!session.store.saving()) window.setTitle(std::string(kTitle) + " (not saving: another copy is running)");

    qs::AppCore app({.session = session, .renderer = renderer, .graphics = window.graphics(), .watchedNetwork = &network});
    qs::runDesktopLoop(window, app, options->quitAfterMs);
    // However the game ends, it leaves the way going to the background does: saved.
    runtime.app().raise(qs::AppEvent::Deactivate);
    // Reached only when the loop returns normally; an exception skips both the Deactivate event
    // and this. The window still exists here, so its size and state can be read.
    qs::rememberPlacement(windowStore, {window.windowedSize(), window.fullscreen()});
  } catch (const std::exception& e) {
    // By now the locals of the try block, window included, have been destroyed, so the message
    // goes to the log only.
    qs::logError(e.what());
    return 1;
  }
  return 0;
}
