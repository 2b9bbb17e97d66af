#pragma once

#include <optional>

#include "game/places/needle_place.hpp"
#include "game/places/place_parts.hpp"
#include "game/places/place_table.hpp"
#include "game/places/switch_box.hpp"
#include "game/places/torch.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// A place that takes one item once: it waits with its click area, spends the item when it is
// tapped with that item selected, plays its use and rests on its result with what it reveals.
class SingleUsePlace : public Behaviour {
 public:
  SingleUsePlace(Clip& clip, Game& game, const SingleUseRow& row);

  void clickfun();
  void w1_fun1();

 private:
  void arriveWaiting();
  void arriveResult();
  void showUsed();
  void fitChild();

  Clip& clip_;
  Game& game_;
  const SingleUseRow& row_;
  PlaceParts parts_;
  std::optional<SwitchBox> switchBox_;
  std::optional<Torch> torch_;
};

void registerSingleUsePlaces(Game& game);

}  // namespace qs::game
