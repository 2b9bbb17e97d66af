#include "game/shell/navigation.hpp"

#include "game/state/my_var.hpp"

namespace qs::game {
namespace {

struct View {
  const char* label;
  std::array<const char*, 4> to;  // Left, Right, Up, Down
};

// The station's map: "main", "f1" and "f2" in a row; from "main" the way leads through
// "f3" to "f7", which opens to "f9" and on to "f8".
constexpr View kViews[] = {
    {"main", {"f3", "f1", nullptr, nullptr}}, {"f1", {"main", "f2", nullptr, nullptr}},
    {"f2", {"f1", nullptr, nullptr, nullptr}}, {"f3", {nullptr, "main", "f4", nullptr}},
    {"f4", {nullptr, "f5", nullptr, "f3"}},   {"f5", {"f4", nullptr, "f6", nullptr}},
    {"f6", {"f5", nullptr, "f7", nullptr}},   {"f7", {"f6", "f9", nullptr, nullptr}},
    {"f8", {"f9", nullptr, nullptr, nullptr}}, {"f9", {"f7", "f8", nullptr, nullptr}},
};

const View* find(const std::string& label) {
  for (const View& v : kViews)
    if (label == v.label) return &v;
  return nullptr;
}

}  // namespace

const char* arrowName(Arrow arrow) {
  static constexpr const char* names[] = {"Left_btn", "Right_btn", "Up_btn", "Down_btn"};
  return names[static_cast<int>(arrow)];
}

std::optional<std::string> destination(const std::string& viewLabel, Arrow arrow) {
  const View* v = find(viewLabel);
  if (!v || !v->to[static_cast<std::size_t>(arrow)]) return std::nullopt;
  return std::string(v->to[static_cast<std::size_t>(arrow)]);
}

std::array<bool, 4> arrivalArrows(const std::string& viewLabel, const MyVar& vars) {
  std::array<bool, 4> shown{};
  for (Arrow a : kArrows) shown[static_cast<std::size_t>(a)] = destination(viewLabel, a).has_value();
  // The two gated ways open only once their puzzles are solved.
  if (viewLabel == "f6") shown[static_cast<std::size_t>(Arrow::Up)] = vars.gate_clicked;
  if (viewLabel == "f7") shown[static_cast<std::size_t>(Arrow::Right)] = vars.gate_moved;
  return shown;
}

}  // namespace qs::game
