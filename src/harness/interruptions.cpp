/*
 * Plays a script twice: the first walk notes at which states something is pending, and the second
 * forks the process at moments chosen from those notes. Moments are state numbers counted by
 * Walker, so both walks must pass through the same states in the same order. A forked copy
 * interrupts the game, lets the automatic player finish it and sends any failure text back through
 * a pipe. The parent's memory is untouched by this, but the disk is shared, so the parent puts the
 * saved files back after each copy and then walks on.
 */
#include "harness/interruptions.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "game/shell/main_timeline.hpp"
#include "harness/finisher.hpp"

namespace qs {
namespace {

constexpr double kSettleLimitMs = 20000;  // as the script runner's settle
constexpr double kNetworkGoneMs = 2500;   // long enough for the lost-network popup to show

// Turns microseconds into exact milliseconds text without going through floating point. Adding
// 1000 and dropping the first digit keeps leading zeros: 33005 gives 33, then 1005 cut to "005",
// so "33.005".
std::string millis(std::int64_t us) {
  std::ostringstream out;
  out << us / 1000;
  if (us % 1000) out << '.' << std::to_string(1000 + us % 1000).substr(1);
  return out.str();
}

bool armed(const DisplayObject& o) {
  return o.hasListener(PointerEventType::Down) || o.hasListener(PointerEventType::Up) ||
         o.hasListener(PointerEventType::Click);
}

// Lists a parent before its children. An invisible object ends the descent, so nothing below it is
// listed even if its own visible flag is set.
void collectControls(DisplayObject& from, std::vector<DisplayObject*>& out) {
  if (!from.visible) return;
  if (armed(from)) out.push_back(&from);
  if (auto* container = from.as<Container>())
    for (const auto& c : container->children()) collectControls(*c, out);
}

// Gives an empty string on success, otherwise the first parse problem or the runner's report.
// Nothing is run if a line does not parse.
std::string runLines(Harness& h, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  std::vector<std::string> problems;
  const Script script = Script::parse(text, problems);
  if (!problems.empty()) return problems.front();
  std::ostringstream report;
  return runScript(script, h, report) ? "" : report.str();
}

// The saved-game folder's files, to put back what a forked copy wrote there.
using FolderFiles = std::map<std::filesystem::path, std::string>;

// Reads the top level alone and keys the contents by bare file name. A folder that cannot be
// opened gives an empty map.
FolderFiles readFolder(const std::filesystem::path& folder) {
  FolderFiles files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void restoreFolder(const std::filesystem::path& folder, const FolderFiles& files) {
  std::error_code ec;
  // Paths are gathered first and removed afterwards, because what a directory iterator shows is
  // unspecified once entries vanish under it.
  std::vector<std::filesystem::path> extra;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file() && !files.contains(e.path().filename())) extra.push_back(e.path());
  for (const auto& p : extra) std::filesystem::remove(p, ec);
  // Opening for output truncates, so a file that the copy made longer keeps no tail of the newer
  // contents.
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

struct Interruption {
  std::string name;
  std::vector<std::string> lines;  // as the script runner plays them
  bool kill = false;               // the lines end with the process killed and started again
};

// Drives the harness through script lines and reports each state to the callback. Commands go into
// record_ as text while passing time gathers in waitUs_, so many single frames are written out as
// one wait line.
class Walker {
 public:
  // `onPoint` hears each state's number and whether a command (not a frame) led to it.
  Walker(Harness& h, std::function<void(long, bool)> onPoint) : h_(h), onPoint_(std::move(onPoint)) {
    // A whole number of microseconds, 33333 at 30 frames a second, so that summed waits stay exact
    // and can be printed by millis().
    frameUs_ = std::llround(1000.0 / h.runtime().library().frameRate * 1000);
  }

  // Plays one line as the script runner does, stopping at every frame of a wait or a settle.
  std::string play(const ScriptLine& line) {
    const std::string& c = line.words[0];
    if (c == "settle") {
      const double frameMs = 1000.0 / h_.runtime().library().frameRate;
      for (double waited = 0; waited <= kSettleLimitMs; waited += frameMs) {
        if (!h_.game().main().inputLocked() && !h_.runtime().tweens().active() && !h_.runtime().anythingPlaying()) {
          // Timers that remain in a settled game become the baseline, and pending() counts only
          // those above it: with 2 left here, a third makes the game pending. Before the first
          // settle the baseline is 0.
          quietTimers_ = h_.runtime().timers().size();
          return {};
        }
        step(frameUs_);
      }
      return "the game did not settle";
    }
    if (c == "wait") {
      // The last step is cut to what is left. At 30 frames a second "wait 100" makes three steps
      // of 33333 us and one of 1 us, which is four states.
      for (std::int64_t left = std::llround(std::stod(line.words[1]) * 1000); left > 0; left -= frameUs_)
        step(std::min(left, frameUs_));
      return {};
    }
    // Time passed since the last command must enter the record before this command, or a replay
    // would run them in the wrong order.
    flushWait();
    const std::string text = line.words[0] + (line.rest.empty() ? "" : " " + line.rest);
    if (std::string e = runLines(h_, {text}); !e.empty()) return "line " + std::to_string(line.number) + ": " + e;
    // Recorded only once it has succeeded, and before point(), because the callback may call
    // reached() and needs this command in it.
    record_.push_back(text);
    point(true);
    return {};
  }

  [[nodiscard]] bool pending() const {
    return h_.game().main().inputLocked() || h_.runtime().tweens().active() || h_.runtime().anythingPlaying() ||
           h_.runtime().timers().size() > quietTimers_;
  }

  // The script that reaches this moment from a clean store.
  [[nodiscard]] std::vector<std::string> reached() const {
    // Works on a copy, so the unfinished wait can be added without splitting it in the walk's own
    // record.
    std::vector<std::string> lines = record_;
    if (waitUs_) lines.push_back("wait " + millis(waitUs_));
    return lines;
  }

 private:
  void step(std::int64_t us) {
    h_.advance(static_cast<double>(us) / 1000);
    // Added before point(), so that a script taken inside the callback includes the frame just
    // played.
    waitUs_ += us;
    point(false);
  }
  void flushWait() {
    if (waitUs_) record_.push_back("wait " + millis(waitUs_));
    waitUs_ = 0;
  }
  // Numbers start at 0 and rise by one, which lets them serve as indexes into pendingAt.
  void point(bool command) { onPoint_(points_++, command); }

  Harness& h_;
  std::function<void(long, bool)> onPoint_;
  std::int64_t frameUs_ = 0;
  std::int64_t waitUs_ = 0;
  std::size_t quietTimers_ = 0;
  long points_ = 0;
  std::vector<std::string> record_;
};

// The ways a phone interrupts the game that can be tried at this moment.
std::vector<Interruption> interruptionsAt(Harness& h, int controlsEach) {
  std::vector<Interruption> out = {
      {"background, kill, continue", {"app deactivate", "restart"}, true},
      {"the back key", {"app back"}},
      {"network off then on", {"network off", "wait " + std::to_string(static_cast<int>(kNetworkGoneMs)), "network on"}},
  };
  // A panel parked beyond the right edge or above the top counts as closed, even when it is shown
  // on stage.
  auto shown = [&](const std::string& path) {
    DisplayObject* o = h.find(path, nullptr);
    return o && o->shownOnStage() && o->stageBounds().x < h.runtime().stageWidth() && o->stageBounds().y >= 0;
  };
  // Whatever panel is open, closed by its own close button.
  std::string close;
  // The first match in this chain decides. Among the children of "layer" the loop does not stop
  // early, so the last one with a shown "mc" and a path gives the button.
  if (shown("watch_vid")) close = "watch_vid.vidNo_Btn";
  else if (shown("backpop")) close = "backpop.no";
  else if (h.game().main().mutStart) close = "mute_bg.cls";
  else if (shown("panel")) close = "panel.btn";
  else if (auto* layer = h.find("layer", nullptr); layer && layer->as<Container>())
    for (const auto& c : layer->as<Container>()->children())
      if (auto* mc = c->as<Container>() ? c->as<Container>()->child("mc") : nullptr; mc && mc->shownOnStage())
        if (std::string p = h.pathOf(*c); !p.empty()) close = p + ".mc.cls";
  if (!close.empty() && h.find(close, nullptr)) out.push_back({"close what is open", {"tap " + close}});
  for (const char* button : {"walk_btn", "mute_btn"})
    if (DisplayObject* b = h.find(button, nullptr); b && b->shownOnStage() && h.reachablePoint(*b))
      out.push_back({std::string("the ") + (button[0] == 'w' ? "hint" : "sound") + " button", {std::string("tap ") + button}});
  std::vector<DisplayObject*> controls;
  collectControls(h.main(), controls);
  int taken = 0;
  for (DisplayObject* c : controls) {
    // A negative limit means no limit. Controls skipped below do not use it up, since `taken`
    // rises only when a tap is added.
    if (controlsEach >= 0 && taken >= controlsEach) break;
    const std::string path = h.pathOf(*c);
    if (path.empty() || path == "walk_btn" || path == "mute_btn" || path == close || !h.reachablePoint(*c)) continue;
    out.push_back({"a tap on " + path, {"tap " + path}});
    ++taken;
  }
  return out;
}

// In the forked copy: interrupts, then finishes; empty when the game was finished.
std::string interruptAndFinish(Harness& h, const Interruption& i, const std::filesystem::path& spare) {
  std::vector<std::string> lines = i.lines;
  if (i.kill) {
    // The closing "restart" is dropped here and done by hand below, after the store has moved. It
    // stays in i.lines so that the failure script still contains it.
    lines.pop_back();
    if (std::string e = runLines(h, lines); !e.empty()) return e;
    // The new process starts on a copy of the device's folder, so this copy's writes leave the
    // walk's own folder as the walk left it.
    std::error_code ec;
    // An earlier copy may have left its folder here, and copying without an overwrite option
    // reports an error on files that already exist.
    std::filesystem::remove_all(spare, ec);
    std::filesystem::copy(h.store().filePath().parent_path(), spare, std::filesystem::copy_options::recursive, ec);
    h.moveStore(spare);
    h.restart();
  } else if (std::string e = runLines(h, lines); !e.empty()) {
    return {};  // the control went away meanwhile: nothing was interrupted
  }
  const FinishResult done = finishGame(h);
  return done.finished ? "" : "could not reach " + done.goal + ": " + done.why;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Runs one interruption in a forked copy of this process; what the copy reports, or empty.
std::string forked(Harness& h, const Interruption& i, const std::filesystem::path& spare) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe to a forked copy";
  // fork() carries over only the calling thread, so work left to another thread would never
  // complete in the copy.
  h.session().images.finishDecoding();
  // Buffered text would be inherited by the copy and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    const std::string failure = interruptAndFinish(h, i, spare);
    // The text goes out before _exit(), which ends the copy without running the destructors of
    // objects it shares by inheritance with the parent.
    if (!failure.empty()) (void)!::write(pipeFds[1], failure.data(), failure.size());
    ::close(pipeFds[1]);
    ::_exit(failure.empty() ? 0 : 1);
  }
  ::close(pipeFds[1]);
  if (pid < 0) {
    ::close(pipeFds[0]);
    return "the process could not be forked";
  }
  // The parent's write end is closed by now, so reading stops when the copy ends. Reading comes
  // before waitpid() because a report larger than the pipe's buffer would otherwise leave both
  // processes waiting for each other.
  std::string report = readAll(pipeFds[0]);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A copy that crashes sends no text, so its exit status is what reveals the failure. The number
  // shown is the raw waitpid() status, not the exit code.
  if (report.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    report = "the forked copy ended with status " + std::to_string(status);
  return report;
}

}  // namespace

// The folder in options.store is deleted with everything in it before each walk and again after
// the second, so it must hold nothing worth keeping.
InterruptionRun runInterruptions(const Script& walk, Harness::Options options, const InterruptionSample& sample,
                                 std::ostream& out) {
  InterruptionRun run;
  const std::filesystem::path root = options.store;
  std::error_code ec;

  // First the walk alone, to find where each pending stretch starts, is halfway and ends.
  std::vector<bool> pendingAt;
  std::set<long> commands;
  {
    std::filesystem::remove_all(root, ec);
    options.store = root / "walk";
    Harness h(options);
    // The callback needs the walker that is still being constructed, so it reaches it through this
    // pointer. It must be set before the first play(); the constructor itself makes no callback.
    Walker* probe = nullptr;
    Walker w(h, [&](long point, bool command) {
      pendingAt.push_back(probe->pending());
      if (command) commands.insert(point);
    });
    probe = &w;
    for (const ScriptLine& line : walk.lines)
      if (std::string e = w.play(line); !e.empty()) {
        run.failures.push_back("the walk itself failed: " + e);
        return run;
      }
  }
  std::set<long> moments;
  for (std::size_t i = 0; i < pendingAt.size();) {
    if (!pendingAt[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < pendingAt.size() && pendingAt[end + 1]) ++end;
    // A stretch over states 10 to 15 gives 10, 12 and 15. A stretch of one state gives the same
    // number three times, which the set keeps once.
    for (std::size_t m : {i, (i + end) / 2, end}) moments.insert(static_cast<long>(m));
    i = end + 1;
  }
  if (sample.steps) moments = commands;
  run.points = static_cast<long>(pendingAt.size());
  run.moments = static_cast<long>(moments.size());
  std::set<long> chosen;
  long index = 0;
  for (long m : moments) {
    // Counts positions in the list of moments, not state numbers. With first 2, every 3 and most
    // 2, positions 2 and 5 are taken and 8 is refused. An `every` of 0 is treated as 1, which
    // avoids a division by zero.
    if (index >= sample.first && (index - sample.first) % std::max(1L, sample.every) == 0 &&
        (sample.most < 0 || static_cast<long>(chosen.size()) < sample.most))
      chosen.insert(m);
    ++index;
  }

  // Then the walk again, forking at each chosen moment.
  std::filesystem::remove_all(root, ec);
  options.store = root / "walk";
  const std::filesystem::path spare = root / "continued";
  Harness h(options);
  Walker* walker = nullptr;
  const std::vector<Interruption> handOn = {{"nothing", {}}, {"the saved game in a new process", {"restart"}, true}};
  Walker w(h, [&](long point, bool) {
    if (!chosen.contains(point)) return;
    ++run.explored;
    const FolderFiles saved = readFolder(options.store);
    for (const Interruption& i : sample.steps ? handOn : interruptionsAt(h, sample.controlsEach)) {
      ++run.interruptions;
      const std::string failure = forked(h, i, spare);
      // Without this the next interruption, and the walk itself, would go on with files written by
      // the copy.
      restoreFolder(options.store, saved);
      if (failure.empty()) continue;
      std::string script = "# " + i.name + " at moment " + std::to_string(point) + ": " + failure + "\n";
      for (const std::string& l : walker->reached()) script += l + "\n";
      for (const std::string& l : i.lines) script += l + "\n";
      script += "finish\n";
      out << "FAILED " << script << std::flush;
      run.failures.push_back(std::move(script));
    }
    if (run.explored % 25 == 0) out << run.explored << " moments, " << run.interruptions << " interruptions\n" << std::flush;
  });
  walker = &w;
  for (const ScriptLine& line : walk.lines)
    if (std::string e = w.play(line); !e.empty()) {
      // Failures found so far are kept, and the folder is still removed below.
      run.failures.push_back("the walk itself failed: " + e);
      break;
    }
  std::filesystem::remove_all(root, ec);
  return run;
}

}  // namespace qs
