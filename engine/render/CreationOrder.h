// CreationOrder: a number that each object gets when it is made (a copy included, as a new
// object), rising in the order objects are made. The draw list sorts materials and meshes by it:
// unlike their addresses, which depend on where the heap puts them, it is the same on every run,
// so surfaces at the same depth are drawn in the same order and pictures repeat byte for byte.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine::render {

class CreationOrder {
 public:
  CreationOrder() : value_(Next()) {}
  CreationOrder(const CreationOrder&) : value_(Next()) {}
  CreationOrder& operator=(const CreationOrder&) { return *this; }  // an object keeps its own

  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t Next() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
  }

  std::uint64_t value_;
};

}  // namespace engine::render
