#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace qs {

class Harness;

// A play script: one command a line, '#' starts a comment.
struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;  // the command and its arguments
  std::string rest;                // the text after the first words, for values
};

struct Script {
  std::vector<ScriptLine> lines;
  // Parses the text; problems name their line. A script with problems is not run.
  static Script parse(const std::string& text, std::vector<std::string>& problems);
  // Reads and parses a script file; nothing (and a problem saying so) when it cannot be read.
  static std::optional<Script> read(const std::filesystem::path& file, std::vector<std::string>& problems);
};

// Runs a script against the harness; stops at the first failure and reports it with its
// line number on `out`. Returns whether every line passed.
bool runScript(const Script& script, Harness& harness, std::ostream& out);

}  // namespace qs
