#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/my_var_fields.hpp"
#include "runtime/store/local_store.hpp"

namespace qs::game {

enum class FieldType { Boolean, Int, Number, String };

template <FieldType>
struct FieldValue;
template <>
struct FieldValue<FieldType::Boolean> {
  using type = bool;
};
template <>
struct FieldValue<FieldType::Int> {
  using type = int;
};
template <>
struct FieldValue<FieldType::Number> {
  using type = double;
};
template <>
struct FieldValue<FieldType::String> {
  using type = std::string;
};

struct MyVar;

// One field of the registry as seen by name: by the script runner, the saved game and tests.
struct FieldInfo {
  using Member = std::variant<bool MyVar::*, int MyVar::*, double MyVar::*, std::string MyVar::*>;

  std::string_view name;
  FieldType type;
  bool saved;  // false for shell state that must not come back with a saved game
  Member member;
};

// The game's progress: every clip reads it when shown and writes it when the player achieves
// something. Nothing else carries progress from one view to another.
struct MyVar {
#define QS_MY_VAR_MEMBER(name, kind, init, persistence) \
  FieldValue<FieldType::kind>::type name = init;
  QS_MY_VAR_FIELDS(QS_MY_VAR_MEMBER)
#undef QS_MY_VAR_MEMBER

  // The open saved-game store. It outlives every game, so reset_fun leaves it alone.
  qs::LocalStore* so = nullptr;
  bool missingFlag = false;  // the stand-in of flagNamed; not a field of the registry

  static const std::vector<FieldInfo>& fields();
  static const FieldInfo* field(std::string_view name);  // nullptr for an unknown name

  [[nodiscard]] std::optional<nlohmann::json> get(std::string_view name) const;
  // False, leaving the field as it was, for an unknown name or a value of another kind. A
  // whole number fits a Number field; an Int field takes only whole numbers in its range.
  bool set(std::string_view name, const nlohmann::json& value);

  bool* flag(std::string_view name);  // nullptr unless name is a Boolean field
  // The flag a table of the game names. A name the registry lacks is logged for `user` and
  // answered by a stand-in that is always false again, so a content slip cannot crash.
  bool& flagNamed(std::string_view name, std::string_view user);
  // The placement families (iron_hitted, steel_hitted, plate_hitted, btn_hitted,
  // cylinder_hitted, black_hitted) are addressed by stem and place number k from 1.
  bool* flag(std::string_view stem, int k);

  [[nodiscard]] nlohmann::json toJson() const;

  // Back to the start of a new game; the store handle stays open.
  void reset_fun();

  // Writes every saved field under its own name.
  void saveTo(qs::LocalStore& store) const;
  // Copies every saved field present in the store. A missing key keeps the field's value, so an
  // older record still loads; a key of the wrong kind is skipped with a warning.
  void loadFrom(const qs::LocalStore& store);
};

}  // namespace qs::game
