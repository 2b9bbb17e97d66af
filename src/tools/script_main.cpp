// quarvel-script: plays a script against the real library, headless or in a window.
#include <iostream>
#include <sstream>
#include <string>

#include "harness/harness.hpp"
#include "harness/script.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

int usage() {
  std::cerr << "usage: quarvel-script [--window] [--assets DIR] [--store DIR] [--size WxH] SCRIPT\n";
  return 2;
}

}  // namespace

// Exits with 0 when every command passed, 1 when the script has problems or a command failed, and
// 2 for bad arguments, no usable store folder or an unreadable script.
int main(int argc, char** argv) {
  qs::Harness::Options options;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Steps i past the value it returns, so the loop does not see it again as an argument; null
    // when the option came last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--window") {
      options.window = true;
    } else if (arg == "--assets" || arg == "--store" || arg == "--size") {
      const char* v = value();
      if (!v) return usage();
      // A size needs both numbers, each at least 1: "800x600" passes, "800" and "0x600" do not.
      if (arg == "--assets") options.assets = v;
      else if (arg == "--store") options.store = v;
      else if (std::sscanf(v, "%dx%d", &options.width, &options.height) != 2 || options.width < 1 || options.height < 1)
        return usage();
    } else if (!arg.empty() && arg[0] != '-' && scriptPath.empty()) {
      scriptPath = arg;
    } else {
      return usage();
    }
  }
  if (scriptPath.empty()) return usage();
  // Without --store the script plays on the preferences folder, so its saves land there.
  if (options.store.empty()) options.store = qs::preferencesFolder();
  if (options.store.empty()) {
    std::cerr << "quarvel-script: no preferences folder; give --store DIR\n";
    return 2;
  }

  std::vector<std::string> problems;
  const std::optional<qs::Script> read = qs::Script::read(scriptPath, problems);
  for (const auto& p : problems) std::cerr << (read ? scriptPath + ": " : "quarvel-script: ") << p << '\n';
  if (!read) return 2;
  if (!problems.empty()) return 1;
  const qs::Script& script = *read;

  qs::Harness harness(options);
  // Library problems are printed but do not stop the script.
  for (const auto& p : harness.libraryProblems()) std::cerr << "library: " << p << '\n';
  // The report is collected here and shown only if the script fails.
  std::ostringstream report;
  if (!qs::runScript(script, harness, report)) {
    std::cerr << scriptPath << ": " << report.str();
    return 1;
  }
  std::cout << scriptPath << ": " << script.lines.size() << " commands passed\n";
  return 0;
}
