/*
 * Keeps a list of holds, each identified by its name and object address together. The const
 * queries only pass over lapsed holds, while refresh erases them.
 */
#include "game/shell/input_lock.hpp"

#include <algorithm>

#include "runtime/display_object.hpp"

namespace qs::game {

bool InputLock::Hold::lapsed() const {
  // A hold on no object never lapses; it lasts until release or releaseAll.
  if (!key) return false;
  const std::shared_ptr<const DisplayObject> o = object.lock();
  return !o || !o->onStage();
}

void InputLock::hold(const std::string& holder, const DisplayObject* playsOn, Presses presses) {
  // Taken again, a hold follows the object now at that address.
  std::erase_if(holds_, [&](const Hold& h) { return h.is(holder, playsOn); });
  // Added at the end, so a hold taken again counts as the newest and takes the new `presses`
  // value.
  holds_.push_back(
      {holder, playsOn, playsOn ? playsOn->weak_from_this() : std::weak_ptr<const DisplayObject>{}, presses});
}

void InputLock::release(const std::string& holder, const DisplayObject* playsOn) {
  std::erase_if(holds_, [&](const Hold& h) { return h.is(holder, playsOn); });
}

bool InputLock::refresh() {
  std::erase_if(holds_, [](const Hold& h) { return h.lapsed(); });
  return !holds_.empty();
}

bool InputLock::held() const {
  return std::any_of(holds_.begin(), holds_.end(), [](const Hold& h) { return !h.lapsed(); });
}

bool InputLock::dropsPresses() const {
  return std::any_of(holds_.begin(), holds_.end(),
                     [](const Hold& h) { return h.presses == Presses::Drop && !h.lapsed(); });
}

std::vector<std::string> InputLock::holders() const {
  std::vector<std::string> names;
  // A hold with a key that has not lapsed still has its object, which is why the result of lock()
  // is used unchecked.
  for (const Hold& h : holds_)
    if (!h.lapsed()) names.push_back(h.key ? h.name + " on " + h.object.lock()->path() : h.name);
  return names;
}

}  // namespace qs::game
