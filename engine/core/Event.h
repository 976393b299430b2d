// Event<Args...>: a multicast event. Subscribers get a token to unsubscribe with; a subscriber
// bound to an owner object is dropped when the owner dies. Raising works on a snapshot, so a
// handler may subscribe or unsubscribe while the event is being raised.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using SubscriptionId = unsigned long;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
  // The handler is skipped and dropped once owner is destroyed.
  SubscriptionId Subscribe(const Object& owner, Handler handler) {
    return Add(std::move(handler), owner.Life(), true);
  }
  void Unsubscribe(SubscriptionId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    auto snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (e.owned && e.owner.expired()) continue;
      bool stillSubscribed = std::any_of(entries_.begin(), entries_.end(),
                                         [&](const Entry& x) { return x.id == e.id; });
      if (stillSubscribed) e.handler(args...);
    }
  }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
    std::weak_ptr<LifeToken> owner;
    bool owned;
  };
  SubscriptionId Add(Handler handler, std::weak_ptr<LifeToken> owner, bool owned) {
    SubscriptionId id = ++nextId_;
    entries_.push_back({id, std::move(handler), std::move(owner), owned});
    return id;
  }
  std::vector<Entry> entries_;  // in subscription order
  SubscriptionId nextId_ = 0;
};

}  // namespace engine
