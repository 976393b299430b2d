// TriggerContacts: the trigger contacts of a physics world from one fixed step to the next, and
// the enter / stay / exit calls made from their changes. Every call goes to each active and
// enabled Behaviour on the collider's object (and on its rigidbody's object when that is another
// one), with the other collider. Calls are made from a snapshot held through Refs, so a callback
// may destroy objects, switch colliders off or add new ones.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;

class TriggerContacts {
 public:
  // Two colliders whose volumes overlap this step and that qualify for trigger calls.
  struct Pair {
    Collider* a;  // either order; sorted inside
    Collider* b;
  };

  // Replaces the contacts with this step's overlaps and makes the calls: first the exits owed by
  // colliders that left the world since the last step, then, in pair order, Enter for new pairs,
  // Stay for lasting ones and Exit for pairs no longer overlapping.
  void Update(std::vector<Pair> overlapping);
  // A collider left the world: its pairs end at once. If it was only switched off or deactivated
  // the pairs get their Exit at the next step; a destroyed collider's pairs end without one.
  void Drop(const Collider& collider);
  // Forgets every contact and every owed Exit (scene unloading).
  void Clear();
  std::size_t size() const { return contacts_.size(); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Key {
    std::uint64_t low;   // the smaller collider id
    std::uint64_t high;  // the larger collider id
    auto operator<=>(const Key&) const = default;
  };
  struct Contact {
    Key key;          // pair order
    Ref<Collider> a;  // collider with id key.low
    Ref<Collider> b;  // collider with id key.high
    bool entered;     // Enter was delivered
  };
  struct Event {
    Kind kind;        // which call
    Key key;          // the contact it belongs to
    Ref<Collider> a;  // one side
    Ref<Collider> b;  // the other side
  };

  void Deliver(const Event& event);
  // Calls the behaviours of self's side with other.
  static void CallSide(Kind kind, Collider& self, Collider& other);

  std::vector<Contact> contacts_;    // current contacts, sorted by key
  std::vector<Event> pendingExits_;  // owed by colliders that left the world
};

}  // namespace engine
