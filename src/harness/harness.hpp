#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/app_core.hpp"
#include "platform/headless/recording_audio.hpp"
#include "runtime/services/service_doubles.hpp"

namespace qs {

class OffscreenGraphics;
class SdlRasterizer;
class SdlWindow;
class Graphics;

// Plays the real game the way a player does: every press goes through the hit test at a
// point where the control is drawn. Headless by default, on a virtual clock.
class Harness {
 public:
  struct Options {
    std::filesystem::path assets = QS_DEFAULT_ASSETS;
    // A library loaded beforehand, for many harnesses on the same content; when empty the
    // harness loads `assets` itself.
    std::shared_ptr<const Library> library = nullptr;
    // The hit masks of that library's pictures, shared the same way; a harness makes its own,
    // kept from one start to the next, when none are given.
    std::shared_ptr<HitMasks> hitMasks = nullptr;
    std::filesystem::path store;  // required: the folder of the saved game
    int width = 800;              // screenshot size
    int height = 480;
    bool window = false;  // show the play in a desktop window, in real time

    // Loads the library from `assets` and makes its hit masks where none are given yet, so that
    // every harness started on these options afterwards (each seed's, each finisher's) shares
    // them; what was wrong with the library.
    std::vector<std::string> shareContent();
  };

  explicit Harness(Options options);
  ~Harness();

  [[nodiscard]] const std::vector<std::string>& libraryProblems() const { return problems_; }
  // The options it was started on, with the library and hit masks it plays on filled in: a
  // harness started on a copy shares them.
  [[nodiscard]] const Options& options() const { return options_; }
  Runtime& runtime() { return session_->runtime; }
  game::Game& game() { return session_->game; }
  LocalStore& store() { return session_->store; }
  Session& session() { return *session_; }
  // The front ends' frame step, on the harness's own canvas or window.
  AppCore& app() { return *app_; }
  RecordingAudio& audio() { return audio_; }
  ScriptedVideo& video() { return video_; }
  ScriptedRating& rating() { return rating_; }
  RecordingBrowser& browser() { return browser_; }
  Clip& main() { return *session_->runtime.root(); }

  // Finds an object by a dotted path of instance names from the main timeline; a segment
  // "@Class" is the first instance of that class found depth-first from there.
  DisplayObject* find(const std::string& path, std::string* error);
  // The path `find` leads back to the object by: its instance names, or its class where it has
  // no name that finds it; empty when neither does.
  std::string pathOf(DisplayObject& object);

  // Each returns an empty string on success, or what went wrong.
  std::string tap(const std::string& path);
  std::string down(const std::string& path);
  void up();
  void move(Point p);
  std::string drag(const std::string& path, const std::string& target, const std::string& by);
  // Presses the object and sweeps the pointer clockwise round its origin by `degrees`.
  std::string turn(const std::string& path, double degrees);
  std::string select(int item);

  void advance(double ms);
  // Advances until input is unlocked and nothing tweens or plays; false after `limitMs`.
  bool settle(double limitMs = 20000);

  std::string screenshot(const std::filesystem::path& file);
  // Every registry field and the main timeline's fields.
  nlohmann::json dump();
  // A main timeline field or a registry field by name, as JSON.
  std::optional<nlohmann::json> value(const std::string& name);

  // Ends the process as if killed and starts a new one on the same store.
  void restart();
  // The folder the next start reads and writes; the running process keeps the one it opened.
  void moveStore(std::filesystem::path folder) { options_.store = std::move(folder); }
  void setNetwork(bool up);
  // A point where a press reaches the object through the hit test; nothing when it is covered.
  std::optional<Point> reachablePoint(DisplayObject& object);
  [[nodiscard]] bool networkUp() const { return network_.up; }
  ManualNetwork& network() { return network_; }

 private:
  void stepFrame();
  Graphics& graphics();
  // A new process on the store: its session, its renderer, its frame step, and the launch told.
  void launch();

  Options options_;
  std::vector<std::string> problems_;
  std::unique_ptr<SdlRasterizer> rasterizer_;
  std::unique_ptr<OffscreenGraphics> offscreen_;
  std::unique_ptr<SdlWindow> window_;
  RecordingAudio audio_;
  ScriptedVideo video_;
  ScriptedRating rating_;
  RecordingBrowser browser_;
  Services services_{video_, rating_, browser_};
  std::unique_ptr<Session> session_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<AppCore> app_;
  ManualNetwork network_;
};

}  // namespace qs
