// Prefab: a named template that builds a fresh object tree. Scene::Instantiate runs the builder on
// a new root object and then the creation step for the whole tree.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  static std::shared_ptr<const Prefab> Make(std::string name, Builder build) {
    return std::make_shared<const Prefab>(std::move(name), std::move(build));
  }

  const std::string& name() const { return name_; }
  void Build(GameObject& root) const { build_(root); }

 private:
  std::string name_;  // the root object's name
  Builder build_;     // adds components and children to the root
};

using PrefabRef = std::shared_ptr<const Prefab>;

}  // namespace engine
