#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qs {
class DisplayObject;
}

namespace qs::game {

// Keeps the player's input out while any sequence that needs it out is under way. Each
// sequence holds the lock under its own name, and the object it plays on if it plays on one,
// and lets go of only its own hold, so one sequence's end cannot free input while another still
// plays. A hold on an object lapses when that object leaves the stage: its end cannot come then.
class InputLock {
 public:
  // What becomes of a press that lands during a hold: it waits for input to be free (see
  // KeptPress), or it is dropped, where what the finger aimed at is about to be gone.
  enum class Presses { Wait, Drop };
  // Holding again what is held keeps one hold.
  void hold(const std::string& holder, const DisplayObject* playsOn = nullptr, Presses presses = Presses::Wait);
  void release(const std::string& holder, const DisplayObject* playsOn = nullptr);
  void releaseAll() { holds_.clear(); }
  // Drops the holds that lapsed; whether any is left.
  bool refresh();
  // Whether a hold that has not lapsed is left.
  [[nodiscard]] bool held() const;
  // Whether a hold that has not lapsed drops presses.
  [[nodiscard]] bool dropsPresses() const;
  // The holds that have not lapsed, oldest first, for messages: each name, and where it plays.
  [[nodiscard]] std::vector<std::string> holders() const;

 private:
  struct Hold {
    std::string name;
    const DisplayObject* key = nullptr;  // only compared: the object may be gone
    std::weak_ptr<const DisplayObject> object;
    Presses presses = Presses::Wait;
    [[nodiscard]] bool is(const std::string& holder, const DisplayObject* playsOn) const {
      return name == holder && key == playsOn;
    }
    [[nodiscard]] bool lapsed() const;
  };
  std::vector<Hold> holds_;
};

}  // namespace qs::game
