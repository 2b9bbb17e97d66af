/*
 * Gives the progress registry its access by name: a table generated from the field list pairs each
 * name with a member pointer, and lookup, JSON access, saving and loading all work through it.
 * std::visit on that pointer picks the C++ type, so one lambda serves all four kinds. Incoming
 * values are converted before anything is assigned, so a rejected value leaves its field
 * unchanged.
 */
#include "game/state/my_var.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "runtime/log.hpp"

namespace qs::game {
namespace {

// These names must match the last column of the field list, because fields() pastes that column
// after Persistence::.
enum class Persistence { Saved, Transient };

constexpr std::array<std::string_view, 6> kPlacementStems{
    "iron_hitted", "steel_hitted", "plate_hitted", "btn_hitted", "cylinder_hitted", "black_hitted"};

template <class T>
std::optional<T> fromJson(const nlohmann::json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if (value.is_number()) {
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_same_v<T, double>) {
      return d;
    } else {
      // The range is checked before the cast, since converting an out-of-range double to int is
      // undefined. 4.0 gives 4, while 4.5 and 3000000000 are refused.
      if (d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
          d > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return static_cast<int>(d);
    }
  }
  return std::nullopt;
}

template <class T>
std::optional<T> fromStore(const StoreValue& value) {
  if (const T* exact = std::get_if<T>(&value)) return *exact;
  // Numbers hold whole values, so a writer that stored one as an int has lost nothing.
  if constexpr (std::is_same_v<T, double>) {
    if (const int* whole = std::get_if<int>(&value)) return static_cast<double>(*whole);
  }
  // A hand-mended record may write 4.0 for 4; a whole number in range is still that number.
  if constexpr (std::is_same_v<T, int>) {
    // NaN fails the comparison with its own trunc and infinity fails the range, so neither reaches
    // the cast.
    if (const double* d = std::get_if<double>(&value); d && *d == std::trunc(*d) &&
                                                       *d >= std::numeric_limits<int>::min() &&
                                                       *d <= std::numeric_limits<int>::max())
      return static_cast<int>(*d);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<FieldInfo>& MyVar::fields() {
  static const std::vector<FieldInfo> table{
#define QS_MY_VAR_INFO(name, kind, init, persistence)                                    \
  FieldInfo{#name, FieldType::kind, Persistence::persistence == Persistence::Saved, \
            &MyVar::name},
      QS_MY_VAR_FIELDS(QS_MY_VAR_INFO)
#undef QS_MY_VAR_INFO
  };
  return table;
}

const FieldInfo* MyVar::field(std::string_view name) {
  // The index holds pointers into the table, which stay valid because the static table is not
  // changed once built.
  static const auto byName = [] {
    std::unordered_map<std::string_view, const FieldInfo*> index;
    for (const FieldInfo& f : fields()) index.emplace(f.name, &f);
    return index;
  }();
  const auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

std::optional<nlohmann::json> MyVar::get(std::string_view name) const {
  const FieldInfo* f = field(name);
  if (f == nullptr) return std::nullopt;
  return std::visit([this](auto member) { return nlohmann::json(this->*member); }, f->member);
}

bool MyVar::set(std::string_view name, const nlohmann::json& value) {
  const FieldInfo* f = field(name);
  if (f == nullptr) return false;
  return std::visit(
      [&](auto member) {
        auto converted = fromJson<std::remove_reference_t<decltype(this->*member)>>(value);
        if (!converted) return false;
        this->*member = std::move(*converted);
        return true;
      },
      f->member);
}

bool* MyVar::flag(std::string_view name) {
  const FieldInfo* f = field(name);
  if (f == nullptr) return nullptr;
  const auto* member = std::get_if<bool MyVar::*>(&f->member);
  return member == nullptr ? nullptr : &(this->**member);
}

bool& MyVar::flagNamed(std::string_view name, std::string_view user) {
  if (bool* f = flag(name)) return *f;
  logError(std::string(user) + " names a flag that does not exist, '" + std::string(name) + "'");
  missingFlag = false;
  return missingFlag;
}

// Only the listed stems pass: iron_hitted with 2 finds iron_hitted2, but screw_hitted with 1 gives
// nullptr although screw_hitted1 is a field. A k with no field, such as 0, also gives nullptr.
bool* MyVar::flag(std::string_view stem, int k) {
  if (std::find(kPlacementStems.begin(), kPlacementStems.end(), stem) == kPlacementStems.end()) {
    return nullptr;
  }
  return flag(std::string(stem) + std::to_string(k));
}

// Includes the transient fields, which saveTo leaves out.
nlohmann::json MyVar::toJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (const FieldInfo& f : fields()) {
    std::visit([&](auto member) { out[std::string(f.name)] = this->*member; }, f.member);
  }
  return out;
}

void MyVar::reset_fun() {
  // The assignment below also sets so to nullptr, so the handle is carried across it. Assigning in
  // place keeps pointers obtained from flag() valid.
  LocalStore* const store = so;
  *this = MyVar{};
  so = store;
}

void MyVar::saveTo(LocalStore& store) const {
  for (const FieldInfo& f : fields()) {
    if (!f.saved) continue;
    std::visit([&](auto member) { store.set(std::string(f.name), StoreValue{this->*member}); },
               f.member);
  }
}

// Loads over the current values without a reset first, so transient fields keep whatever this
// object held.
void MyVar::loadFrom(const LocalStore& store) {
  for (const FieldInfo& f : fields()) {
    if (!f.saved) continue;
    const std::string key(f.name);
    const std::optional<StoreValue> stored = store.get(key);
    if (!stored) continue;
    const bool loaded = std::visit(
        [&](auto member) {
          auto value = fromStore<std::remove_reference_t<decltype(this->*member)>>(*stored);
          if (!value) return false;
          this->*member = std::move(*value);
          return true;
        },
        f.member);
    // Also reached for a number that an Int field cannot hold, such as 2.5 for lastFrame.
    if (!loaded) logWarning("saved game: '" + key + "' has the wrong type; keeping its value");
  }
}

}  // namespace qs::game
