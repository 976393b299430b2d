// RenderRegistry: the scene's list of what can be drawn right now (mesh renderers and particle
// systems that are enabled on active objects). Components join when enabled and leave when
// disabled, so the renderer never walks the whole scene. Installed on demand as a scene service.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class MeshRenderer;
class ParticleSystem;

class RenderRegistry {
 public:
  // The scene's registry, installed on first use.
  static RenderRegistry& Of(Scene& scene);

  const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.Items(); }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_.Items(); }

  void Add(MeshRenderer& r) { meshRenderers_.Insert(&r); }
  void Remove(MeshRenderer& r) {
    if (meshRenderers_.Erase(&r)) ++meshRendererDepartures_;
  }
  // Grows whenever a mesh renderer leaves: while it stands still, every renderer a draw list
  // holds on to is still here.
  std::uint64_t meshRendererDepartures() const { return meshRendererDepartures_; }
  void Add(ParticleSystem& p) { particleSystems_.Insert(&p); }
  void Remove(ParticleSystem& p) { particleSystems_.Erase(&p); }

 private:
  // Members in the order they joined. Joining and leaving take constant time (a scene load
  // enables and disables thousands): a leaver's slot is blanked and the list closes up when it
  // is read, or when blanks outnumber members.
  template <class T>
  class Members {
   public:
    const std::vector<T*>& Items() const {
      CloseUp();
      return items_;
    }
    void Insert(T* item) {
      if (!slots_.emplace(item, items_.size()).second) return;
      items_.push_back(item);
    }
    // Whether item was a member.
    bool Erase(T* item) {
      auto it = slots_.find(item);
      if (it == slots_.end()) return false;
      items_[it->second] = nullptr;
      slots_.erase(it);
      if (++blanks_ > slots_.size()) CloseUp();
      return true;
    }

   private:
    void CloseUp() const {
      if (blanks_ == 0) return;
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      for (std::size_t i = 0; i < items_.size(); ++i)
        slots_[items_[i]] = i;
      blanks_ = 0;
    }

    mutable std::vector<T*> items_;                      // members and blanks, in joining order
    mutable std::unordered_map<T*, std::size_t> slots_;  // each member's index in items_
    mutable std::size_t blanks_ = 0;                     // blanked slots in items_
  };

  Members<MeshRenderer> meshRenderers_;       // enabled, on active objects, in enable order
  std::uint64_t meshRendererDepartures_ = 0;  // mesh renderers that left, ever
  Members<ParticleSystem> particleSystems_;   // enabled, on active objects, in enable order
};

}  // namespace engine
