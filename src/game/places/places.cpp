/*
 * Connects the place classes to the runtime: the three table-driven kinds add their own rows, and
 * the needle display and switch feedback are added by class name. The factories hold the game by
 * reference, so it must outlive them.
 */
#include "game/places/places.hpp"

#include "game/game.hpp"
#include "game/places/needle_place.hpp"
#include "game/places/place_table.hpp"
#include "game/places/shared_place.hpp"
#include "game/places/single_use_place.hpp"
#include "game/places/slot_board.hpp"
#include "game/places/switch_box.hpp"

namespace qs::game {

void registerPlaceBehaviours(Game& game) {
  registerSingleUsePlaces(game);
  registerSharedPlaces(game);
  registerSlotBoards(game);
  game.runtime.behaviours().add(kNeedleDisplay, [&game](Clip& c) { return std::make_unique<NeedleDisplay>(c, game); });
  game.runtime.behaviours().add(kSwitchFeedback,
                                [&game](Clip& c) { return std::make_unique<SwitchFeedback>(c, game); });
}

}  // namespace qs::game
