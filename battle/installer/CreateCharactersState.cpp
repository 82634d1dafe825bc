/*
 * Makes a dance controller for each player in the installer's list, places its views and, after a
 * delay, builds and tints the avatars. Controllers, players and stage anchors are matched by
 * index. OnEnterState starts the timer, the timer calls BuildAvatars, and that ends by telling the
 * installer; Cancel breaks this chain while the timer is pending.
 */
#include "battle/installer/CreateCharactersState.h"

#include "battle/services/BattlePorts.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

namespace Marivel {
namespace {

// White is the answer when the record or its custom data is null.
engine::Color SkinTintOf(const std::shared_ptr<CharacterInventoryItem>& record) {
  const CharacterItemJson* data = record != nullptr ? record->CustomData() : nullptr;
  return data != nullptr ? data->GetSkinColorTint() : engine::Color::White();
}

} // namespace

// The timer's callback holds a raw this, so it must not outlive the state.
CreateCharactersState::~CreateCharactersState() { Cancel(); }

void CreateCharactersState::Cancel() {
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
}

void CreateCharactersState::OnEnterState() {
  const auto& players = installer.Players();
  auto& controllers = installer.CharacterControllers();
  const QTEType qteType = installer.StageInfo()->QTEType;
  const auto& dancers = BattlePorts::Get().Dancers;
  for (const auto& player : players) {
    auto controller = dancers != nullptr
                          ? dancers->CreateCharacterController(player, installer.CharactersParent(), qteType)
                          : nullptr;
    if (controller == nullptr) {
      engine::Debug::LogError("CreateCharactersState: no dance controller for player " +
                              (player != nullptr ? player->PlayerId() : std::string("(none)")));
    }
    // A null controller is pushed too: leaving it out would shift later controllers onto the wrong
    // player and anchor.
    controllers.push_back(std::move(controller));
  }
  if (anchorPositions.size() < controllers.size()) {
    engine::Debug::LogError("CreateCharactersState: " + std::to_string(controllers.size()) + " players but only " +
                            std::to_string(anchorPositions.size()) + " stage anchors");
  }
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    if (controllers[i] == nullptr) {
      continue;
    }
    for (ICharacterView* view : controllers[i]->Views()) {
      if (view == nullptr) {
        continue;
      }
      view->Init();
      engine::GameObject* object = view->ViewObject();
      if (object != nullptr && !anchorPositions.empty()) {
        // Surplus controllers share the last anchor: with 2 anchors, index 3 becomes min(3, 1) =
        // 1.
        object->transform()->SetPosition(anchorPositions[std::min(i, anchorPositions.size() - 1)]);
      }
    }
  }
  // Entering the step again drops a build that is still pending, so the old timer cannot fire as
  // well.
  Cancel();
  timer = platform::rx::MainThreadScheduler::Schedule(AVATAR_BUILD_DELAY, [this] {
    // The handle is cleared first because BuildAvatars ends in the installer, which may leave this
    // step and so reach Cancel.
    timer = nullptr;
    BuildAvatars();
  });
}

void CreateCharactersState::BuildAvatars() {
  const auto& players = installer.Players();
  const auto& controllers = installer.CharacterControllers();
  for (std::size_t i = 0; i < controllers.size() && i < players.size(); ++i) {
    if (controllers[i] == nullptr || players[i] == nullptr) {
      continue;
    }
    // The views were made one per record, in the records' (catalog) order: view j is record j.
    const auto records = players[i]->GetCurrentCharactersRecords();
    const auto views = controllers[i]->Views();
    for (std::size_t j = 0; j < views.size(); ++j) {
      if (views[j] == nullptr) {
        continue;
      }
      views[j]->BuildAvatar();
      // A view without a matching record is still shown, untinted.
      views[j]->SetSkinColorTint(j < records.size() ? SkinTintOf(records[j]) : engine::Color::White());
    }
  }
  installer.OnCharactersCreated();
}

} // namespace Marivel
