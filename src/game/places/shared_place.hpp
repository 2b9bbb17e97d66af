#pragma once

#include "game/places/place_parts.hpp"
#include "game/places/place_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// One of the places that share the screws or the knife: the item stays in the bar, hidden
// while a use plays, until its group function finds every place of the item done.
class SharedPlace : public Behaviour {
 public:
  SharedPlace(Clip& clip, Game& game, const SharedPlaceRow& row);

  void clickfun();
  void w1_fun1();

 private:
  void arrive();
  void arriveResult();
  void spendIfLast();
  // Sets the group's flag when every place of it is done; flags only.
  bool completeGroup() const;
  void testGroup();
  [[nodiscard]] bool allOf(const char* stem) const;

  Clip& clip_;
  Game& game_;
  const SharedPlaceRow& row_;
  PlaceParts parts_;
};

void registerSharedPlaces(Game& game);

}  // namespace qs::game
