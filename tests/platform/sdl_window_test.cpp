/*
 * Feeds made-up key presses to a real SdlWindow and checks which ones it keeps for itself to
 * switch fullscreen and which it passes on to the game. Keys go into SDL's event queue and take
 * effect only when poll() runs, so each press needs a poll before the window's state is checked.
 */
#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace qs {
namespace {

// SDL_PushEvent copies the event, so a local one will do. The tests create their window first, so
// that SDL's queue is running.
void pressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

long keysForTheGame(const std::vector<InputEvent>& events) {
  return std::count_if(events.begin(), events.end(),
                       [](const InputEvent& e) { return e.type == InputEvent::Type::Key; });
}

struct Toggle {
  const char* name;
  SDL_Keycode key;
  Uint16 mod;
};

// GoogleTest finds this by its name and prints the key's name instead of the raw bytes of the
// struct.
void PrintTo(const Toggle& t, std::ostream* os) { *os << t.name; }

class FullscreenToggle : public ::testing::TestWithParam<Toggle> {};

TEST_P(FullscreenToggle, SwitchesToTheWholeScreenAndBackKeepingTheWindowedSize) {
  SdlWindow window("test", 1000, 600);
  ASSERT_FALSE(window.fullscreen());
  pressKey(GetParam().key, GetParam().mod);
  EXPECT_EQ(keysForTheGame(window.poll()), 0) << "the window's own key is not the game's";
  EXPECT_TRUE(window.fullscreen());
  // The windowed size must stay the one to return to, not become the size of the screen.
  EXPECT_EQ(window.windowedSize().width, 1000);
  EXPECT_EQ(window.windowedSize().height, 600);
  pressKey(GetParam().key, GetParam().mod);
  window.poll();
  EXPECT_FALSE(window.fullscreen());
}

INSTANTIATE_TEST_SUITE_P(Keys, FullscreenToggle,
                         ::testing::Values(Toggle{"F11", SDLK_F11, KMOD_NONE},
                                           Toggle{"AltEnter", SDLK_RETURN, KMOD_LALT},
                                           Toggle{"AltKeypadEnter", SDLK_KP_ENTER, KMOD_RALT}),
                         [](const ::testing::TestParamInfo<Toggle>& key) { return std::string(key.param.name); });

TEST(SdlWindow, EnterAloneAndOtherKeysGoToTheGame) {
  SdlWindow window("test", 800, 480);
  pressKey(SDLK_RETURN);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(keysForTheGame(window.poll()), 2);
  EXPECT_FALSE(window.fullscreen());
}

TEST(SdlWindow, OpensOnTheWholeScreenWhenAsked) {
  SdlWindow window("test", 900, 540, true);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_EQ(window.windowedSize().width, 900) << "leaving the whole screen returns to the remembered size";
}

}  // namespace
}  // namespace qs
