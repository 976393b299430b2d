// RenderRegistry: the scene's list of what can be drawn right now (mesh renderers and particle
// systems that are enabled on active objects). Components join when enabled and leave when
// disabled, so the renderer never walks the whole scene. Installed on demand as a scene service.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Scene;
class MeshRenderer;
class ParticleSystem;

class RenderRegistry {
 public:
  // The scene's registry, installed on first use.
  static RenderRegistry& Of(Scene& scene);

  const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

  void Add(MeshRenderer& r) { Insert(meshRenderers_, &r); }
  void Remove(MeshRenderer& r) { Erase(meshRenderers_, &r); }
  void Add(ParticleSystem& p) { Insert(particleSystems_, &p); }
  void Remove(ParticleSystem& p) { Erase(particleSystems_, &p); }

 private:
  template <class T>
  static void Insert(std::vector<T*>& list, T* item);
  template <class T>
  static void Erase(std::vector<T*>& list, T* item);

  std::vector<MeshRenderer*> meshRenderers_;      // enabled, on active objects, in enable order
  std::vector<ParticleSystem*> particleSystems_;  // enabled, on active objects, in enable order
};

template <class T>
void RenderRegistry::Insert(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RenderRegistry::Erase(std::vector<T*>& list, T* item) {
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace engine
