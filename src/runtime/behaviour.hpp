#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qs {

class Clip;

// The code of one clip class. It lives as long as its clip and is made before the clip
// enters its first frame, so it can register that frame's action.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(Clip&)>;

class BehaviourRegistry {
 public:
  void add(const std::string& className, BehaviourFactory factory) { factories_[className] = std::move(factory); }
  [[nodiscard]] const BehaviourFactory* find(const std::string& className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] const std::map<std::string, BehaviourFactory>& all() const { return factories_; }

 private:
  std::map<std::string, BehaviourFactory> factories_;
};

}  // namespace qs
