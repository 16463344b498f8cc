// Named events that reach whoever cares, without the sender knowing who that is.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Posted after the graphics context was made anew.
inline constexpr std::string_view kComeToForeground = "event_come_to_foreground";
// Posted when the player closes the window, just before the director ends.
inline constexpr std::string_view kWindowClosing = "event_window_closing";

class Notifications {
 public:
  // The callback is called for as long as this is kept.
  using Subscription = std::shared_ptr<std::function<void()>>;

  [[nodiscard]] Subscription Observe(std::string_view event, std::function<void()> callback);
  void Post(std::string_view event);

 private:
  struct Observer {
    std::string event;
    Subscription::weak_type callback;
  };

  std::vector<Observer> m_observers;
};

}  // namespace engine
