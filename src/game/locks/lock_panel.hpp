#pragma once

#include <string>

#include "runtime/clip.hpp"

namespace qs::game {

class CloseUp;

// The close-up whose panel this lock is; a warning and nothing when it stands elsewhere.
CloseUp* closeUpHolding(const Clip& panel);

// A named child clip of the panel; a warning and nothing when the content lacks it.
Clip* panelPart(const Clip& panel, const std::string& name);

}  // namespace qs::game
