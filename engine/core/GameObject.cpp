/*
 * Builds, searches and rearranges the scene tree. A node is owned by one list, its parent's
 * children or its scene's roots, and moving it means taking the unique_ptr out of one list and
 * putting it in another. Whether a node is effectively active is cached in activeInHierarchy,
 * which is recomputed down the subtree when a flag or parent changes. World is then told to wake
 * or deactivate the subtree, except while it is constructing, when just the flags change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <deque>

namespace engine {

GameObject::GameObject(std::string objectName, Scene* ownerScene) : name(std::move(objectName)), scene(ownerScene) {}

GameObject::~GameObject() {
  // Children first, then our own components, Transform last.
  children.clear();
  // Popping from the back destroys components in reverse order, which leaves the Transform at
  // index 0 until the end.
  while (!components.empty()) {
    components.pop_back();
  }
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
  // A child keeps a null scene; GetScene finds it through the root.
  Scene* targetScene = parent != nullptr ? nullptr : &SceneManager::GetActiveScene();
  std::unique_ptr<GameObject> object(new GameObject(std::move(objectName), targetScene));
  GameObject* raw = object.get();
  auto transformComponent = std::make_unique<Transform>();
  raw->transformComponent = transformComponent.get();
  transformComponent->owner = raw;
  raw->components.push_back(std::move(transformComponent));
  World::Register(raw->transformComponent);
  if (parent != nullptr) {
    // Taken from the parent before the wake check below, so a child made under an inactive parent
    // is not woken.
    raw->activeInHierarchy = parent->activeInHierarchy;
    raw->parent = parent;
    parent->children.push_back(std::move(object));
    parent->transformComponent->OnChildrenChanged();
  } else {
    targetScene->roots.push_back(std::move(object));
  }
  // Waking comes last, when the object is already in the tree and code run by it can reach the
  // parent or scene.
  if (raw->activeInHierarchy && !World::IsConstructing()) {
    World::WakeAndEnable(raw->transformComponent);
  }
  return raw;
}

void GameObject::SetLayerRecursively(int value) {
  layer = value;
  for (auto& child : children) {
    child->SetLayerRecursively(value);
  }
}

GameObject* GameObject::Root() {
  GameObject* node = this;
  while (node->parent != nullptr) {
    node = node->parent;
  }
  return node;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Debug::LogError("Child index " + std::to_string(index) + " out of range on " + name);
    return nullptr;
  }
  return children[static_cast<std::size_t>(index)].get();
}

Scene* GameObject::GetScene() const {
  const GameObject* node = this;
  while (node->parent != nullptr) {
    node = node->parent;
  }
  return node->scene;
}

// The list that owns this object. It depends on parent and scene, so both must still hold their
// old values when the object is being detached.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  if (parent != nullptr) {
    return parent->children;
  }
  return scene->roots;
}

// Hands ownership to the caller, who must store it in another list or the object dies. The object
// must be in its sibling list, and parent and scene are left for the caller to update.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* newParent, WorldPositionStays stays) {
  if (newParent == parent) {
    return;
  }
  // Moving a node below itself would make an ownership cycle cut off from the scene. IsChildOf
  // does not count the node itself, hence the separate test.
  if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this))) {
    Debug::LogError("Cannot parent " + name + " under itself or one of its children");
    return;
  }
  // The world pose has to be read while the old parent still applies.
  Vector3 worldPosition = transformComponent->Position();
  Quaternion worldRotation = transformComponent->Rotation();
  Vector3 worldScale = transformComponent->LossyScale();
  // Read before the move too: a child has no scene of its own, and it needs one if it becomes a
  // root.
  Scene* oldScene = GetScene();
  GameObject* oldParent = parent;

  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (newParent != nullptr) {
    parent = newParent;
    scene = nullptr;
    newParent->children.push_back(std::move(self));
  } else {
    parent = nullptr;
    scene = oldScene;
    scene->roots.push_back(std::move(self));
  }

  // With No, the local values stay as they are, so the object may jump in the world.
  if (stays == WorldPositionStays::Yes) {
    transformComponent->SetPosition(worldPosition);
    transformComponent->SetRotation(worldRotation);
    Vector3 parentScale = newParent != nullptr ? newParent->transform()->LossyScale() : Vector3::One();
    // Local scale is world scale over parent scale: 2 under a parent of 4 becomes 0.5. An axis
    // where the parent scale is 0 keeps the world value, which avoids a division by zero.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
    transformComponent->SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                       safeDiv(worldScale.z, parentScale.z)});
  }
  transformComponent->OnParentChanged();
  if (oldParent != nullptr) {
    oldParent->transformComponent->OnChildrenChanged();
  }
  if (newParent != nullptr) {
    newParent->transformComponent->OnChildrenChanged();
  }

  // Remembered before the recompute, so World hears of the move only if the effective state
  // flipped. A root counts as having an active parent.
  bool wasActive = activeInHierarchy;
  UpdateActiveInHierarchy(newParent == nullptr || newParent->activeInHierarchy);
  if (World::IsConstructing()) {
    return;
  }
  if (!wasActive && activeInHierarchy) {
    World::ActivateTree(this);
  } else if (wasActive && !activeInHierarchy) {
    World::DeactivateTree(this);
  }
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = const_cast<GameObject*>(this)->Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  int current = GetSiblingIndex();
  // The object is in its own list, so the upper bound is at least 0 and the clamp range is valid.
  int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (current == target || current < 0) {
    return;
  }
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // The target is the final index, counted after removal: moving B to 2 in A, B, C, D leaves A, C,
  // D and then gives A, C, B, D.
  siblings.insert(siblings.begin() + target, std::move(self));
  if (parent != nullptr) {
    parent->transformComponent->OnChildrenChanged();
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* node = parent; node != nullptr; node = node->parent) {
    if (node == ancestor) {
      return true;
    }
  }
  return false;
}

// Takes the first child with a matching name at each level and does not go back: with two children
// named "a", "a/b" looks in the first one only. Inactive children match too. An empty path gives
// nullptr, and a trailing slash is ignored.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) {
      return nullptr;
    }
    node = next;
    if (slash == std::string_view::npos) {
      break;
    }
    path.remove_prefix(slash + 1);
  }
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child. The starting object is not tested.
GameObject* GameObject::FindDescendantDepthFirst(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) {
      return child.get();
    }
    if (GameObject* found = child->FindDescendantDepthFirst(childName)) {
      return found;
    }
  }
  return nullptr;
}

// Searches level by level, so the match nearest to this object wins, and among equals the one
// first in sibling order.
GameObject* GameObject::FindDescendantBreadthFirst(std::string_view childName) const {
  std::deque<const GameObject*> queue{this};
  while (!queue.empty()) {
    const GameObject* node = queue.front();
    queue.pop_front();
    for (const auto& child : node->children) {
      if (child->name == childName) {
        return child.get();
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::string GameObject::GetPath() const {
  if (parent == nullptr) {
    return name;
  }
  return parent->GetPath() + "/" + name;
}

// Changes flags only and calls no component code. A child with its own flag off stays inactive,
// along with everything below it, even when the parent turns active.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy = parentActive && activeSelf;
  for (auto& child : children) {
    child->UpdateActiveInHierarchy(activeInHierarchy);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active) {
    return;
  }
  activeSelf = active;
  bool wasActive = activeInHierarchy;
  UpdateActiveInHierarchy(parent == nullptr || parent->activeInHierarchy);
  // Under an inactive parent the new activeSelf is stored but nothing wakes; it takes effect when
  // the parent is activated.
  if (World::IsConstructing() || wasActive == activeInHierarchy) {
    return;
  }
  if (activeInHierarchy) {
    World::ActivateTree(this);
  } else {
    World::DeactivateTree(this);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before it is woken, so code run by the wake can find
  // its object and siblings.
  raw->owner = this;
  components.push_back(std::move(component));
  World::Register(raw);
  if (activeInHierarchy && !World::IsConstructing()) {
    World::WakeAndEnable(raw);
  }
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> newTransform) {
  auto* incoming = static_cast<Transform*>(newTransform.get());
  // The pose must be copied first, because storing the new Transform at the front destroys the old
  // one. The cast relies on AddComponent, which sends only Transform types here.
  incoming->TakePoseFrom(*transformComponent);
  incoming->owner = this;
  // The transform always stands first among the components.
  components.front() = std::move(newTransform);
  transformComponent = incoming;
  World::Register(incoming);
  if (activeInHierarchy && !World::IsConstructing()) {
    World::WakeAndEnable(incoming);
  }
}

GameObject* GameObject::Find(std::string_view objectName) {
  GameObject* found = nullptr;
  std::function<GameObject*(GameObject*)> search = [&](GameObject* node) -> GameObject* {
    // An inactive node ends the search of its branch, since nothing below it can be active.
    if (!node->activeInHierarchy) {
      return nullptr;
    }
    if (node->name == objectName) {
      return node;
    }
    for (auto& child : node->children) {
      if (GameObject* hit = search(child.get())) {
        return hit;
      }
    }
    return nullptr;
  };
  SceneManager::ForEachLoadedRoot([&](GameObject* root) {
    // The walk over roots is not stopped by a hit, so this check keeps the first one.
    if (found == nullptr) {
      found = search(root);
    }
  });
  return found;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) {
    return;
  }
  GameObject* root = object->Root();
  if (root != object) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: keeping the root of " + object->name);
  }
  Scene& persistent = SceneManager::PersistentScene();
  if (root->scene == &persistent) {
    return;
  }
  // Detaching looks in the old scene's roots, so the scene pointer changes afterwards. The subtree
  // moves along with its root, and active flags are untouched.
  std::unique_ptr<GameObject> self = root->DetachFromOwner();
  root->scene = &persistent;
  persistent.roots.push_back(std::move(self));
}

} // namespace engine
