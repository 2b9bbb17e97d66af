/*
 * Turns the text of a play script into checked lines, then plays them in order against a harness.
 * Parsing tests each command and its word count against a table and gathers problems without
 * stopping, so one pass reports every bad line. The runner relies on those counts when it reads
 * words by index. In the runner an empty string means success, and the first other answer ends the
 * run, since later lines build on the state earlier ones left.
 */
#include "harness/script.hpp"

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "harness/finisher.hpp"
#include "harness/harness.hpp"
#include "runtime/text_field.hpp"

namespace qs {
namespace {

// Both bounds are inclusive. Runner::run reads words without testing the size, so a row's minimum
// must cover each word its branch reads unconditionally.
struct CommandRow {
  int minWords;  // including the command itself
  int maxWords;  // -1: the rest of the line is one value
};

// How many words each command takes; `expect` is checked per kind when it runs.
const std::map<std::string, CommandRow> kCommands = {
    {"tap", {2, 2}},    {"down", {2, 2}},       {"up", {1, 1}},       {"move", {3, 3}},
    {"drag", {4, 6}},   {"turn", {3, 3}},       {"wait", {2, 2}},     {"settle", {1, 1}},
    {"select", {2, 2}}, {"expect", {3, -1}},    {"app", {2, 2}},      {"network", {2, 2}},
    {"restart", {1, 1}}, {"screenshot", {2, 2}}, {"dump", {2, 2}},    {"finish", {1, 1}},
};

// The whole word must be a number: "12" is read to its end, while "12px" stops at the p and is
// refused. Use `out` only after true, as a failed read may have changed it.
bool parseNumber(const std::string& s, double& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.eof();
}

bool parseBool(const std::string& s, bool& out) {
  if (s == "true" || s == "false") {
    out = s == "true";
    return true;
  }
  return false;
}

// Keeps the blanks inside a value, which splitting into words loses: "value lives [1, 2]" with two
// words skipped gives "[1, 2]". Empty when nothing follows the words.
std::string textAfterWords(const std::string& line, int words) {
  std::size_t pos = 0;
  for (int i = 0; i < words; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    // No blank after this word means the line ended with it.
    if (pos == std::string::npos) return {};
  }
  const std::size_t start = line.find_first_not_of(" \t", pos);
  if (start == std::string::npos) return {};
  const std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(start, end - start + 1);
}

// Keeps only a reference, so the harness must outlive it.
class Runner {
 public:
  explicit Runner(Harness& h) : h_(h) {}

  // Empty on success, else what failed.
  std::string run(const ScriptLine& l) {
    // Needs at least one word; parse drops lines without any.
    const auto& w = l.words;
    const std::string& c = w[0];
    if (c == "tap") return h_.tap(w[1]);
    if (c == "down") return h_.down(w[1]);
    // The comma does the release first, then yields the empty string that stands for success.
    if (c == "up") return h_.up(), std::string();
    if (c == "move") {
      double x = 0, y = 0;
      if (!parseNumber(w[1], x) || !parseNumber(w[2], y)) return "move needs two numbers";
      h_.move({x, y});
      return {};
    }
    if (c == "drag") {
      // The table lets through four to six words, and five would be a "by" without its child.
      // "drag a to b by c" has six, so the child is w[5]; with four an empty child is passed.
      if (w[2] != "to" || (w.size() == 5) || (w.size() == 6 && w[4] != "by"))
        return "drag PATH to TARGET [by CHILD]";
      return h_.drag(w[1], w[3], w.size() == 6 ? w[5] : "");
    }
    if (c == "turn") {
      // A hundred turns is more than any wheel takes, and keeps a mistyped figure from
      // running for ever.
      constexpr double kMostDegrees = 36000;
      double degrees = 0;
      if (!parseNumber(w[2], degrees) || degrees < 0 || degrees > kMostDegrees)
        return "turn needs the degrees to sweep, 0 to 36000";
      return h_.turn(w[1], degrees);
    }
    if (c == "wait") {
      double ms = 0;
      if (!parseNumber(w[1], ms) || ms < 0) return "wait needs milliseconds";
      h_.advance(ms);
      return {};
    }
    if (c == "settle") return h_.settle() ? "" : "the game did not settle within 20 s of game time";
    if (c == "select") {
      double n = 0;
      if (!parseNumber(w[1], n)) return "select needs an item number";
      // The cast drops a fraction: 2.7 selects item 2.
      return h_.select(static_cast<int>(n));
    }
    if (c == "expect") return expect(l);
    if (c == "app") return app(w[1]);
    if (c == "network") {
      if (w[1] != "on" && w[1] != "off") return "network on|off";
      h_.setNetwork(w[1] == "on");
      return {};
    }
    if (c == "restart") return h_.restart(), std::string();
    if (c == "screenshot") return h_.screenshot(w[1]);
    if (c == "dump") {
      std::ofstream file(w[1]);
      file << h_.dump().dump(2) << '\n';
      // One test after the writing is enough to catch a failed open, because the stream stays
      // failed through the output.
      return file ? "" : "cannot write " + w[1];
    }
    if (c == "finish") {
      const FinishResult done = finishGame(h_);
      return done.finished ? "" : "the automatic player could not reach " + done.goal + ": " + done.why;
    }
    // A line from parse gets here only when its command has a table row but no branch above, so a
    // new command needs both.
    return "unknown command '" + c + "'";
  }

 private:
  std::string app(const std::string& what) {
    // The number goes along with the event: the key code for KeyDown, 0 for the others.
    static const std::map<std::string, std::pair<AppEvent, int>> events = {
        {"deactivate", {AppEvent::Deactivate, 0}},
        {"activate", {AppEvent::Activate, 0}},
        {"resume", {AppEvent::DisplayActivate, 0}},
        {"key", {AppEvent::KeyDown, ' '}},
        {"back", {AppEvent::KeyDown, kBackKey}},
        {"invoke", {AppEvent::Invoke, 0}},
    };
    auto it = events.find(what);
    if (it == events.end()) return "app deactivate|activate|resume|key|back|invoke";
    h_.runtime().app().raise(it->second.first, it->second.second);
    return {};
  }

  // Flag, value and label come first because they name no display object; the kinds after them
  // share one path lookup.
  std::string expect(const ScriptLine& l) {
    const auto& w = l.words;
    const std::string& kind = w[1];
    auto mismatch = [](const std::string& what, const std::string& want, const std::string& got) {
      return what + ": expected " + want + ", got " + got;
    };
    if (kind == "flag") {
      bool want = false;
      // The size is tested first so that w[3] is read only when it exists.
      if (w.size() != 4 || !parseBool(w[3], want)) return "expect flag NAME true|false";
      bool* flag = h_.game().vars.flag(w[2]);
      if (!flag) return "no flag '" + w[2] + "'";
      return *flag == want ? "" : mismatch("flag " + w[2], w[3], *flag ? "true" : "false");
    }
    if (kind == "value") {
      // `rest` already begins after "expect", so the two words skipped are the kind and the name.
      // With the exceptions turned off, bad JSON comes back as a discarded value.
      const std::string text = textAfterWords(l.rest, 2);
      const auto want = nlohmann::json::parse(text, nullptr, false);
      if (w.size() < 4 || want.is_discarded()) return "expect value NAME JSON";
      auto got = h_.value(w[2]);
      if (!got) return "no field '" + w[2] + "'";
      // Compared as JSON values, not as text, so spacing does not matter and 3 equals 3.0.
      return *got == want ? "" : mismatch(w[2], want.dump(), got->dump());
    }
    if (kind == "label") {
      if (w.size() != 3) return "expect label LABEL";
      const std::string got = h_.main().currentLabel();
      return got == w[2] ? "" : mismatch("label", w[2], got);
    }
    std::string error;
    // An unknown kind also comes through here, and is named as such only once its path has been
    // found.
    if (w.size() < 4) return "expect " + kind + " PATH VALUE";
    DisplayObject* o = h_.find(w[2], &error);
    if (!o) return error;
    if (kind == "frame") {
      double want = 0;
      auto* clip = o->as<Clip>();
      if (!clip) return "'" + w[2] + "' is not a clip";
      if (!parseNumber(w[3], want)) return "expect frame PATH N";
      return clip->currentFrame() == static_cast<int>(want)
                 ? ""
                 : mismatch("frame of " + w[2], w[3], std::to_string(clip->currentFrame()));
    }
    if (kind == "visible") {
      bool want = false;
      if (!parseBool(w[3], want)) return "expect visible PATH true|false";
      const bool got = o->shownOnStage();
      return got == want ? "" : mismatch(w[2] + " shown", w[3], got ? "true" : "false");
    }
    if (kind == "text") {
      auto* text = o->as<TextField>();
      if (!text) return "'" + w[2] + "' is not a text field";
      // The wanted text is written as a JSON string, so it can hold blanks, quotes and escapes
      // such as \n. A mismatch prints both sides the same way, which makes such characters
      // visible.
      const auto want = nlohmann::json::parse(textAfterWords(l.rest, 2), nullptr, false);
      if (want.is_discarded() || !want.is_string()) return "expect text PATH \"TEXT\"";
      return text->text() == want.get<std::string>() ? "" : mismatch("text of " + w[2], want.dump(), nlohmann::json(text->text()).dump());
    }
    return "unknown expectation '" + kind + "'";
  }

  Harness& h_;
};

}  // namespace

// Problems are added to the caller's list, which is not cleared first. A bad line is left out of
// the result, so look at the list before running the script.
Script Script::parse(const std::string& text, std::vector<std::string>& problems) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so that numbers match the file.
    ++number;
    ScriptLine line;
    line.number = number;
    std::istringstream words(raw);
    std::string word;
    while (words >> word) line.words.push_back(word);
    // Blank as the stream splits words, which also counts form feeds and vertical tabs.
    if (line.words.empty() || line.words[0][0] == '#') continue;
    auto row = kCommands.find(line.words[0]);
    if (row == kCommands.end()) {
      problems.push_back("line " + std::to_string(number) + ": unknown command '" + line.words[0] + "'");
      continue;
    }
    const int count = static_cast<int>(line.words.size());
    // The count includes the command: "drag a to b" is 4 and fits 4 to 6. A maximum of -1 switches
    // the upper test off.
    if (count < row->second.minWords || (row->second.maxWords >= 0 && count > row->second.maxWords)) {
      problems.push_back("line " + std::to_string(number) + ": wrong number of arguments for '" + line.words[0] + "'");
      continue;
    }
    // Taken from the raw line, since the split words no longer know their spacing.
    line.rest = textAfterWords(raw, 1);
    script.lines.push_back(std::move(line));
  }
  return script;
}

// Having a value means only that the file could be opened; lines with problems still give a
// script.
std::optional<Script> Script::read(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file);
  if (!in) {
    problems.push_back("cannot read " + file.string());
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file makes this output fail, but str() is then empty and parses to a script without
  // lines.
  text << in.rdbuf();
  return parse(text.str(), problems);
}

// A script without lines passes.
bool runScript(const Script& script, Harness& harness, std::ostream& out) {
  Runner runner(harness);
  for (const ScriptLine& line : script.lines) {
    const std::string error = runner.run(line);
    if (!error.empty()) {
      out << "line " << line.number << ": " << error << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace qs
