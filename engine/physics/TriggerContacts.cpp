/*
 * Turns each step's overlapping pairs into Enter, Stay and Exit calls by comparing them with the
 * previous step's contacts. Update sorts the pairs, merges them with the old list into events,
 * stores the new list, and only then delivers. Callbacks can reach Drop meanwhile, so Deliver
 * checks each event again, and exits owed by Drop wait in pendingExits_ for the next Update.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool Gone(const Collider* c) {
  return !c || c->IsDestroyRequested();
}

}  // namespace

void TriggerContacts::Update(std::vector<Pair> overlapping) {
  std::vector<Contact> next;
  next.reserve(overlapping.size());
  for (const Pair& p : overlapping) {
    Collider* a = p.a;
    Collider* b = p.b;
    // Ordering by id gives a pair one key whichever way round it was reported, so duplicates
    // become neighbours after the sort and are erased.
    if (b->id_ < a->id_) std::swap(a, b);
    next.push_back({{a->id_, b->id_}, Ref<Collider>(a), Ref<Collider>(b), false});
  }
  std::sort(next.begin(), next.end(),
            [](const Contact& x, const Contact& y) { return x.key < y.key; });
  next.erase(std::unique(next.begin(), next.end(),
                         [](const Contact& x, const Contact& y) { return x.key == y.key; }),
             next.end());

  std::vector<Event> events = std::move(pendingExits_);
  pendingExits_.clear();
  auto oldIt = contacts_.begin();
  for (Contact& c : next) {
    // Both lists are sorted by key, so one pass suffices. Old keys (1,2), (3,7) against new (3,7),
    // (4,5) give Exit, Stay and Enter, provided the old contacts were entered.
    for (; oldIt != contacts_.end() && oldIt->key < c.key; ++oldIt)
      if (oldIt->entered && !Gone(oldIt->a.Get()) && !Gone(oldIt->b.Get()))
        events.push_back({Kind::Exit, oldIt->key, oldIt->a, oldIt->b});
    // An Enter that was never delivered leaves entered false, so a pair that still overlaps gets
    // Enter again rather than Stay.
    if (oldIt != contacts_.end() && oldIt->key == c.key) {
      c.entered = oldIt->entered;
      ++oldIt;
    }
    events.push_back({c.entered ? Kind::Stay : Kind::Enter, c.key, c.a, c.b});
  }
  for (; oldIt != contacts_.end(); ++oldIt)
    if (oldIt->entered && !Gone(oldIt->a.Get()) && !Gone(oldIt->b.Get()))
      events.push_back({Kind::Exit, oldIt->key, oldIt->a, oldIt->b});
  // This must precede delivery: Deliver looks Enter pairs up in contacts_, and Drop has to remove
  // them from the current list.
  contacts_ = std::move(next);

  for (const Event& e : events)
    Deliver(e);
}

void TriggerContacts::Deliver(const Event& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  if (Gone(a) || Gone(b)) return;
  // Exit skips this check because a collider that was switched off is still owed its Exit.
  if (e.kind != Kind::Exit) {
    // A collider switched off by an earlier callback of this step takes no further calls.
    if (!a->inWorld() || !b->inWorld()) return;
    if (e.kind == Kind::Enter) {
      auto it = std::lower_bound(contacts_.begin(), contacts_.end(), e.key,
                                 [](const Contact& c, const Key& k) { return c.key < k; });
      // An earlier callback may have dropped the contact even though its collider is back in the
      // world.
      if (it == contacts_.end() || it->key != e.key) return;
      // Set before the calls, so a callback that switches a collider off still leaves an Exit
      // owed.
      it->entered = true;
    }
  }
  Ref<Collider> otherRef(b);
  CallSide(e.kind, *a, *b);
  a = e.a.Get();
  b = otherRef.Get();
  if (a && b) CallSide(e.kind, *b, *a);
}

void TriggerContacts::CallSide(Kind kind, Collider& self, Collider& other) {
  // Objects are freed only at the end of the frame, so plain pointers stay valid through the
  // calls (one destroyed meanwhile is passed over by its flag). Most objects carry a handful of
  // behaviours: those need no allocation.
  constexpr size_t kInline = 8;
  Behaviour* inlineReceivers[kInline];
  std::vector<Behaviour*> moreReceivers;
  size_t count = 0;
  auto collect = [&](const GameObject& go) {
    for (Behaviour* b : go.behaviours()) {
      if (count < kInline)
        inlineReceivers[count] = b;
      else
        moreReceivers.push_back(b);
      ++count;
    }
  };
  collect(self.gameObject());
  // A body on the collider's own object is skipped, or its behaviours would be called twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    collect(body->gameObject());

  const Ref<Collider> otherRef(other);
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = i < kInline ? inlineReceivers[i] : moreReceivers[i - kInline];
    if (b->IsDestroyRequested() || !b->isActiveAndEnabled()) continue;
    Collider* o = otherRef.Get();
    if (!o) return;
    switch (kind) {
      case Kind::Enter:
        b->SendTriggerEnter(*o);
        break;
      case Kind::Stay:
        b->SendTriggerStay(*o);
        break;
      case Kind::Exit:
        b->SendTriggerExit(*o);
        break;
    }
  }
}

void TriggerContacts::Drop(const Collider& collider) {
  const bool destroyed = collider.IsDestroyRequested();
  // Contacts never entered leave without an Exit, as no Enter was delivered for them.
  std::erase_if(contacts_, [&](const Contact& c) {
    const Collider* a = c.a.Get();
    const Collider* b = c.b.Get();
    if (a != &collider && b != &collider) return false;
    const Collider* other = a == &collider ? b : a;
    if (c.entered && !destroyed && !Gone(other))
      pendingExits_.push_back({Kind::Exit, c.key, c.a, c.b});
    return true;
  });
  if (destroyed)
    std::erase_if(pendingExits_,
                  [&](const Event& e) { return e.a.Get() == &collider || e.b.Get() == &collider; });
}

void TriggerContacts::Clear() {
  contacts_.clear();
  pendingExits_.clear();
}

}  // namespace engine
