#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Marivel::Multiplayer {

// The ban marks on one song tile: copies of a hidden template mark, shown one per ban.
class SongBanHolder : public engine::Component {
public:
  // Adds a holder with its template mark and parent to a tile.
  static SongBanHolder* AddTo(engine::GameObject& tile);

  void SetParts(engine::Image* markTemplate, engine::GameObject* marksParent);
  void SpawnBans(int amount);
  void Clear();
  void ShowOneMore();
  int ShownCount() const;

protected:
  void Awake() override;

private:
  engine::Ref<engine::Image> banTemplate;
  engine::Ref<engine::GameObject> parent;
  std::vector<engine::Ref<engine::GameObject>> marks;
};

} // namespace Marivel::Multiplayer
