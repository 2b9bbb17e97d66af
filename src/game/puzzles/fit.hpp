#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// What a drop on the target leads to.
enum class FitOutcome {
  // The part settles on the target, its origin on the target's; the board remembers a full
  // board across visits.
  SettleOnTarget,
  // The gate is gone for good and the way behind it opens.
  OpenTheWay,
};

struct FitStop {
  std::string probe{};  // child of the dragged part that must not touch...
  std::string area;   // ...this child of the board
};

struct FitPickup {
  std::string name;
  std::string takenFlag;
  int item;
};

struct FitRow {
  std::string className;
  std::vector<std::string> parts;  // in arming order; part k+1 has `num` k+1
  std::string target;
  std::string probe{};  // child of the part judged against the target; empty for the whole part
  // Slides sideways only.
  bool sideways = false;
  std::vector<FitStop> stops{};  // tested every frame of a drag
  std::vector<std::string> transparent{};  // areas that must not take the pointer
  std::vector<FitPickup> pickups{};
  FitOutcome outcome = FitOutcome::SettleOnTarget;
};

// A board whose parts are dragged by the pointer and judged where they are released, by
// the drawn pixels of the part and of the target.
class FitPuzzle : public Behaviour {
 public:
  FitPuzzle(Clip& clip, Game& game, const FitRow& row);

  void DiscountFun();
  void on_downs(DisplayObject& part, Point stage);
  void onMov(Point stage);
  void onMovs();
  void on_ups();

  struct Part {
    DisplayObject* clip = nullptr;
    int num = 0;
    double vx = 0, vy = 0;
  };
  [[nodiscard]] bool dows() const { return dows_; }
  [[nodiscard]] const std::vector<Part>& parts() const { return parts_; }

 private:
  void arrive();
  void restoreDroppedParts();
  void openTheWay();
  // The gate shut on its rail, or the way behind it open.
  void showTheWay(bool open);
  void putBack();
  void endDrag();
  [[nodiscard]] DisplayObject* probeOf(DisplayObject& part, const std::string& name) const;
  // Where a tapped part starts, the way its probe goes to the target.
  [[nodiscard]] Point hintTowards(const DisplayObject& part, const DisplayObject& probe,
                                  const DisplayObject& target) const;
  [[nodiscard]] Part* partOf(const DisplayObject* clip);
  [[nodiscard]] std::string key(const char* what) const;

  Clip& clip_;
  Game& game_;
  const FitRow& row_;
  std::vector<Part> parts_;
  Part* dclip_ = nullptr;
  bool dows_ = false;
  // Where the part's origin lay from the pointer when it was taken: a part follows the hand
  // from wherever the hand took it, so a gate held by its handle does not leap a handle's
  // width into its post.
  Point grab_{};
};

std::span<const FitRow> fitTable();

void registerFitBehaviours(Game& game);

}  // namespace qs::game
