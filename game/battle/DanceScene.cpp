#include "game/battle/DanceScene.h"

#include "battle/installer/BattleInstaller.h"
#include "dancers/stage/StageBackdrop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Marivel::Game {

void DanceScene::Build(engine::Scene& /*scene*/) {
  engine::GameObject* root = engine::GameObject::Create("DanceScene");
  engine::GameObject* music = engine::GameObject::Create("BattleMusic", root);
  auto* source = music->AddComponent<engine::AudioSource>();

  engine::GameObject* blackRoom = engine::GameObject::Create("BlackRoomEffect", root);
  blackRoom->SetActive(false);

  engine::GameObject* environment = engine::GameObject::Create("Environment", root);
  engine::GameObject::Create("Floor", environment);
  engine::GameObject::Create("Lights", environment);
  AnimationTiles::StageBackdrop::Build(*environment);

  engine::GameObject* dancers = engine::GameObject::Create("Characters", root);

  auto* installer = root->AddComponent<BattleInstaller>();
  installer->SetAudioSource(source);
  installer->SetBlackRoomEffect(blackRoom);
  installer->SetEnvironment(environment);
  installer->SetCharactersParent(dancers);
  // The local player's anchor first, then the second couple, then the wings.
  constexpr float positions[ANCHORS] = {-2.5f, 2.5f, -6.0f, 6.0f};
  engine::GameObject* anchors = engine::GameObject::Create("CouplesSpawnpoints", root);
  for (int i = 0; i < ANCHORS; ++i) {
    engine::GameObject* anchor = engine::GameObject::Create("Spawnpoint" + std::to_string(i), anchors);
    anchor->transform()->SetLocalPosition({positions[i], 0.0f, i < 2 ? 0.0f : 2.0f});
    installer->AddSpawnpoint(anchor->transform());
  }
}

} // namespace Marivel::Game
