#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace qs {

// Events of the application and the device, as the platform reports them.
// Invoke: the system launched the application or opened it again.
enum class AppEvent { Activate, Deactivate, DisplayActivate, KeyDown, NetworkChange, Invoke };

// A key code travels with KeyDown (the back key is kBackKey); other events carry 0.
inline constexpr int kBackKey = 0x4000'0001;

class AppEvents {
 public:
  using Handler = std::function<void(int key)>;
  void on(AppEvent event, const std::string& key, Handler handler) { handlers_[{event, key}] = std::move(handler); }
  void off(AppEvent event, const std::string& key) { handlers_.erase({event, key}); }
  // The game asks the application to end; the platform's loop honours it.
  void requestExit() { exitRequested_ = true; }
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }
  // The game wants the screen kept on while it is active.
  bool keepAwake = false;

  void raise(AppEvent event, int keyCode = 0) const {
    std::vector<Handler> toRun;
    for (const auto& [k, h] : handlers_)
      if (k.first == event) toRun.push_back(h);
    for (const auto& h : toRun) h(keyCode);
  }

 private:
  std::map<std::pair<AppEvent, std::string>, Handler> handlers_;
  bool exitRequested_ = false;
};

}  // namespace qs
