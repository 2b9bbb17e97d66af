#pragma once

#include <array>
#include <optional>
#include <string>

namespace qs::game {

struct MyVar;

enum class Arrow { Left, Right, Up, Down };
inline constexpr std::array<Arrow, 4> kArrows = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};
// The main timeline's instance name of each arrow.
const char* arrowName(Arrow arrow);

// Where an arrow leads from a view; nothing where the view has no such way.
std::optional<std::string> destination(const std::string& viewLabel, Arrow arrow);

// Which arrows a view shows on arrival, with its gates applied.
std::array<bool, 4> arrivalArrows(const std::string& viewLabel, const MyVar& vars);

}  // namespace qs::game
