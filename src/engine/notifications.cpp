/*
 * Holds callbacks weakly, so that dropping a subscription is all it takes to end it.
 */
#include "engine/notifications.h"

namespace engine {

Notifications::Subscription Notifications::Observe(std::string_view event, std::function<void()> callback) {
  // Expired observers are cleared here, not in Post, which only passes over them.
  std::erase_if(m_observers, [](const Observer& observer) { return observer.callback.expired(); });
  auto subscription = std::make_shared<std::function<void()>>(std::move(callback));
  m_observers.push_back({std::string(event), subscription});
  return subscription;
}

void Notifications::Post(std::string_view event) {
  // A copy, because a callback may add observers.
  for (const Observer& observer : std::vector(m_observers)) {
    // Locking keeps the callback alive while it runs, even if it drops its own subscription; one
    // dropped earlier in this post is skipped.
    const Subscription callback = observer.callback.lock();
    if (callback && observer.event == event) (*callback)();
  }
}

}  // namespace engine
