// PartLibrary: the meshes and materials that the parts of the scene share. A mesh handed in is
// swapped for an equal one already in use (same geometry, colours and name), and a lit colour
// for the material already made for it, so that every part built through ShapeKit with the same
// shape and look draws from one mesh and one material, and identical parts cost one instanced
// draw. Entries are weak: what no renderer holds any more is freed as before. Shared materials
// stay safe to change per part, as MeshRenderer::material() copies before changing.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

class PartLibrary {
 public:
  // The library the whole program shares.
  static PartLibrary& Instance();

  // A shared mesh equal to mesh: one already in use, or mesh itself, kept from now on.
  std::shared_ptr<engine::Mesh> Mesh(engine::Mesh mesh);
  // The shared material of that colour and shader.
  std::shared_ptr<engine::Material> Material(const engine::Vec4& color,
                                             engine::ShaderKind shader = engine::ShaderKind::Lit);

 private:
  // Drops expired entries once a map has doubled since the last sweep.
  template <class Map>
  static void Sweep(Map& map, std::size_t& sweptAt);

  std::mutex mutex_;  // scenes may be built on more than one thread
  std::unordered_multimap<std::uint64_t, std::weak_ptr<engine::Mesh>>
      meshes_;  // by a hash of their shape
  std::unordered_map<std::uint64_t, std::weak_ptr<engine::Material>>
      materials_;                   // by colour bits and shader
  std::size_t meshesSwept_ = 0;     // meshes_ size after the last sweep
  std::size_t materialsSwept_ = 0;  // materials_ size after the last sweep
};

}  // namespace content
