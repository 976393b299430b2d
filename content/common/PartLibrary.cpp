/*
 * Hands out shared meshes and materials by looking them up under a 64-bit hash and confirming each
 * candidate before reuse. Both lookups lock the same mutex, hold only weak pointers, and run Sweep
 * when they store something new, so dead entries are cleared without a separate call. A hash match
 * alone is never trusted: SameMesh compares whole meshes, and Material checks the found material's
 * current state.
 */
#include "content/common/PartLibrary.h"

#include <bit>
#include <cstring>
#include <functional>
#include <string_view>

namespace content {

namespace {

// Shifting h before the xor makes the result depend on the order of the values, so the same
// numbers in another order normally give another key.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(const engine::Vec3& v) {
  return (std::uint64_t(std::bit_cast<std::uint32_t>(v.x)) << 32 ^
          std::uint64_t(std::bit_cast<std::uint32_t>(v.y)) << 11) ^
         std::bit_cast<std::uint32_t>(v.z);
}

// Cheap at any size: the counts, the box and a few vertices spread over the mesh. Equal meshes
// hash equal; the full comparison below settles the rest.
std::uint64_t ShapeHash(const engine::Mesh& m) {
  std::uint64_t h = Mix(std::hash<std::string_view>{}(m.name()), std::uint64_t(m.vertexCount()));
  for (int s = 0; s < m.subMeshCount(); ++s)
    h = Mix(h, m.GetTriangles(s).size());
  h = Mix(h, Bits(m.bounds().center));
  h = Mix(h, Bits(m.bounds().extents));
  const auto& v = m.vertices();
  // At most 16 vertices are sampled: 100 vertices give a step of 100 / 16 + 1 = 7 and indices 0,
  // 7, ... 98, which is 15 of them. The + 1 keeps the step above zero for small meshes.
  const std::size_t step = v.size() / 16 + 1;
  for (std::size_t i = 0; i < v.size(); i += step)
    h = Mix(h, Bits(v[i]));
  return h;
}

// The same bytes: what was built by the same code from the same numbers.
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  // The empty test keeps memcmp away from the null pointers that empty vectors may return.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameMesh(const engine::Mesh& a, const engine::Mesh& b) {
  if (a.name() != b.name() || a.subMeshCount() != b.subMeshCount()) return false;
  for (int s = 0; s < a.subMeshCount(); ++s)
    if (!Same(a.GetTriangles(s), b.GetTriangles(s))) return false;
  return Same(a.vertices(), b.vertices()) && Same(a.normals(), b.normals()) &&
         Same(a.tangents(), b.tangents()) && Same(a.uv(), b.uv()) && Same(a.uv2(), b.uv2()) &&
         Same(a.colors32(), b.colors32()) && Same(a.colors(), b.colors()) &&
         a.bounds().center == b.bounds().center && a.bounds().extents == b.bounds().extents;
}

}  // namespace

PartLibrary& PartLibrary::Instance() {
  static PartLibrary library;
  return library;
}

template <class Map>
void PartLibrary::Sweep(Map& map, std::size_t& sweptAt) {
  // With nothing swept yet the first sweep waits for 64 entries; if 40 survive it, the next waits
  // for 2 * 40 + 64 = 144. This spreads the cost of a full pass over many insertions.
  if (map.size() < 2 * sweptAt + 64) return;
  std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
  sweptAt = map.size();
}

std::shared_ptr<engine::Mesh> PartLibrary::Mesh(engine::Mesh mesh) {
  // Hashed before the lock is taken, so other threads don't wait while a large mesh is read.
  const std::uint64_t key = ShapeHash(mesh);
  std::lock_guard lock(mutex_);
  auto [first, last] = meshes_.equal_range(key);
  // Different meshes may share a key, hence the multimap and the walk over the whole range. An
  // expired entry locks to null and is passed over.
  for (auto it = first; it != last; ++it)
    if (auto shared = it->second.lock(); shared && SameMesh(*shared, mesh)) return shared;
  auto shared = std::make_shared<engine::Mesh>(std::move(mesh));
  Sweep(meshes_, meshesSwept_);
  meshes_.emplace(key, shared);
  return shared;
}

std::shared_ptr<engine::Material> PartLibrary::Material(const engine::Vec4& color,
                                                        engine::ShaderKind shader) {
  std::uint64_t key = std::uint64_t(shader);
  for (int i = 0; i < 4; ++i)
    key = Mix(key, std::bit_cast<std::uint32_t>(color[i]));
  std::lock_guard lock(mutex_);
  // A new key creates an empty weak pointer here, which fails the test below and is then filled.
  auto& entry = materials_[key];
  // A key collision or a material changed in place gives this colour a material of its own.
  if (auto shared = entry.lock(); shared && shared->color() == color &&
                                  shared->shader() == shader && shared->opacity() == 1.0f &&
                                  shared->isTransparent() == (color.a < 1.0f) &&
                                  shared->name().empty() && !shared->HasProperty("_Dissolve"))
    return shared;
  auto made = engine::Material::Create(color, shader);
  // Filled before the sweep: an entry still empty counts as expired, so sweeping first would erase
  // it and leave this reference dangling.
  entry = made;
  Sweep(materials_, materialsSwept_);
  return made;
}

}  // namespace content
