#include "game/scenes/layer_extras.hpp"

#include "game/game.hpp"
#include "game/scenes/scene_layer.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

SceneLayer* layerOf(Clip& clip) {
  auto* parent = clip.parent() ? clip.parent()->as<Clip>() : nullptr;
  return parent ? parent->behaviourAs<SceneLayer>() : nullptr;
}

// `Symbol130_704`: the lamp bank of "f9", lit once the placed switch has been clicked.
class Lights : public Behaviour {
 public:
  static constexpr int kLitFrame = 9;
  Lights(Clip& clip, Game& game) {
    clip.addFrameScript(1, [&clip, &game] {
      clip.stop();
      if (game.vars.lights_on) clip.gotoAndStop(clip.totalFrames());
      else if (game.vars.switch_clicked) clip.play();
    });
    clip.addFrameScript(2, [&clip, &game] {
      game.main().DisabledFunc("lamp bank", &clip);
      game.vars.lights_on = true;
    });
    clip.addFrameScript(8, [&clip, &game] {
      game.main().EnabledFunc("lamp bank", &clip);
      if (SceneLayer* layer = layerOf(clip)) layer->clipFuns1();
    });
    clip.addFrameScript(kLitFrame, [&clip] { clip.stop(); });
  }
};

// `Symbol53_328`: the flooded floor of "f1", drained once the valve is turned.
class WaterDrain : public Behaviour {
 public:
  static constexpr int kLastFrame = 38;
  WaterDrain(Clip& clip, Game& game) {
    clip.addFrameScript(1, [&clip, &game] {
      clip.stop();
      // The turned valve drains the floor: a game saved before the valve's sequence played
      // the drain shows it drained.
      if (game.vars.valve_rotate) game.vars.water_drain = true;
      if (game.vars.water_drain) clip.gotoAndStop("s1");
    });
    clip.addFrameScript(2, [&clip, &game] {
      game.main().DisabledFunc("floor drain", &clip);
      game.vars.water_drain = true;
    });
    clip.addFrameScript(37, [&clip, &game] { game.main().EnabledFunc("floor drain", &clip); });
    clip.addFrameScript(kLastFrame, [&clip] { clip.stop(); });
  }
};

}  // namespace

void registerLayerExtras(Game& game) {
  BehaviourRegistry& r = game.runtime.behaviours();
  r.add("Symbol130_704", [&game](Clip& c) { return std::make_unique<Lights>(c, game); });
  r.add("Symbol53_328", [&game](Clip& c) { return std::make_unique<WaterDrain>(c, game); });
}

}  // namespace qs::game
