#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/library.hpp"

namespace qs::test {

// What the content draws of each lock's code, read back from the drawings and not from the
// table of codes: the art scripts mark every step of a clue they draw "LOCK POSITION FACE" (the
// attribute data-code in a picture, the key "code" on a child of a clip class), and every dial
// face picture says what it shows (data-face). Lock -> position from 1 -> the faces drawn there.
using DrawnCodes = std::map<std::string, std::map<int, std::set<std::string>>>;

inline std::vector<std::string> attributeValues(const std::string& svg, const std::string& attribute) {
  std::vector<std::string> out;
  const std::string key = " " + attribute + "=\"";
  for (auto at = svg.find(key); at != std::string::npos; at = svg.find(key, at)) {
    at += key.size();
    const auto end = svg.find('"', at);
    if (end == std::string::npos) break;
    out.push_back(svg.substr(at, end - at));
  }
  return out;
}

inline void addCodeMark(DrawnCodes& codes, const std::string& mark) {
  std::istringstream in(mark);
  std::string lock, face;
  int position = 0;
  if (in >> lock >> position >> face && position >= 1) codes[lock][position].insert(face);
  else ADD_FAILURE() << "a clue mark that does not read as LOCK POSITION FACE: '" << mark << "'";
}

inline void addClassMarks(DrawnCodes& codes, const nlohmann::json& node) {
  if (node.is_array()) {
    for (const auto& element : node) addClassMarks(codes, element);
  } else if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key != "code") addClassMarks(codes, value);
      else if (value.is_string()) addCodeMark(codes, value.get<std::string>());
      else
        for (const auto& mark : value) addCodeMark(codes, mark.get<std::string>());
    }
  }
}

// Every clip class file of the library as written, with the keys the loader does not keep.
inline std::vector<nlohmann::json> classFiles(const Library& library) {
  std::vector<nlohmann::json> files;
  for (const auto& entry : std::filesystem::directory_iterator(library.assetsDir() / "library")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    files.push_back(nlohmann::json::parse(in, nullptr, false));
  }
  return files;
}

inline DrawnCodes drawnCodes(const Library& library) {
  DrawnCodes codes;
  for (const auto& [name, picture] : library.pictures())
    for (const auto& mark : attributeValues(picture.svg, "data-code")) addCodeMark(codes, mark);
  for (const auto& file : classFiles(library)) addClassMarks(codes, file);
  return codes;
}

// The face a dial of class `dial` shows on each frame: the children shown on that frame alone,
// a text as it reads or a face picture as it says.
inline std::map<int, std::string> dialFaces(const Library& library, const ClipClass& dial) {
  std::map<int, std::string> faces;
  for (const ChildDef& child : dial.children) {
    if (child.from != child.to) continue;
    if (child.kind == ChildDef::Kind::Text) faces[child.from] = child.text.value;
    else if (const PictureAsset* p = child.kind == ChildDef::Kind::Picture ? library.findPicture(child.ref) : nullptr)
      for (const auto& face : attributeValues(p->svg, "data-face")) faces[child.from] = face;
  }
  return faces;
}

// The frames the dials d1, d2, ... of `lock` must show to match what its clues draw, found
// by looking at the faces; every dial must be drawn in the clues, once, with a face the dial has.
inline std::vector<int> codeAsDrawn(const Library& library, const DrawnCodes& drawn, const std::string& lock) {
  std::vector<int> frames;
  const ClipClass* panel = library.findClass(lock);
  if (!panel) {
    ADD_FAILURE() << "no class " << lock;
    return frames;
  }
  const auto marks = drawn.find(lock);
  if (marks == drawn.end()) {
    ADD_FAILURE() << "no clue draws the code of " << lock;
    return frames;
  }
  std::size_t dials = 0;
  for (const ChildDef& child : panel->children) {
    if (child.name != "d" + std::to_string(dials + 1)) continue;
    ++dials;
    const auto step = marks->second.find(static_cast<int>(dials));
    const ClipClass* dial = library.findClass(child.ref);
    if (step == marks->second.end() || step->second.size() != 1 || !dial) {
      ADD_FAILURE() << lock << " d" << dials << ": the clues draw "
                    << (step == marks->second.end() ? 0 : step->second.size()) << " faces for it, not one";
      continue;
    }
    std::optional<int> frame;
    for (const auto& [f, face] : dialFaces(library, *dial))
      if (face == *step->second.begin()) frame = f;
    if (!frame) ADD_FAILURE() << lock << " d" << dials << " has no face '" << *step->second.begin() << "'";
    frames.push_back(frame.value_or(0));
  }
  EXPECT_EQ(marks->second.size(), dials) << lock << ": the clues draw steps its dials lack";
  return frames;
}

// The buttons of sequence lock `lock` to press, in order, to match what its clue draws: each
// step's face is the one a button of the panel carries ("face" on its child in the clip class),
// told apart by colour and shape or by place where the buttons look alike.
inline std::vector<std::string> pressesAsDrawn(const Library& library, const DrawnCodes& drawn,
                                               const std::string& lock) {
  std::vector<std::string> presses;
  std::map<std::string, std::vector<std::string>> buttons;  // face -> the buttons that carry it
  for (const auto& file : classFiles(library)) {
    if (!file.is_object() || !file.contains("classes") || !file["classes"].contains(lock)) continue;
    for (const auto& child : file["classes"][lock].value("children", nlohmann::json::array()))
      if (child.contains("face") && child.contains("name"))
        buttons[child["face"].get<std::string>()].push_back(child["name"].get<std::string>());
  }
  const auto marks = drawn.find(lock);
  if (buttons.empty() || marks == drawn.end()) {
    ADD_FAILURE() << lock << (buttons.empty() ? ": no button says what it looks like" : ": no clue draws its order");
    return presses;
  }
  for (const auto& [position, faces] : marks->second) {
    if (position != static_cast<int>(presses.size()) + 1 || faces.size() != 1) {
      ADD_FAILURE() << lock << " press " << position << ": the clues draw " << faces.size()
                    << " buttons for it, or skip a press before it";
      return presses;
    }
    const auto named = buttons.find(*faces.begin());
    if (named == buttons.end() || named->second.size() != 1) {
      ADD_FAILURE() << lock << " press " << position << ": no one button looks like '" << *faces.begin() << "'";
      return presses;
    }
    presses.push_back(named->second.front());
  }
  return presses;
}

}  // namespace qs::test
