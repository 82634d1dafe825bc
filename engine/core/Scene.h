#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name and build index, and the root objects it owns.
class Scene {
public:
  Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name; }
  int BuildIndex() const { return buildIndex; }
  int RootCount() const { return static_cast<int>(roots.size()); }
  GameObject* GetRoot(int index) const;
  std::vector<GameObject*> GetRootGameObjects() const;

private:
  friend class GameObject;
  friend class SceneManager;
  friend class World;

  std::string name;
  int buildIndex = -1;
  std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace engine
