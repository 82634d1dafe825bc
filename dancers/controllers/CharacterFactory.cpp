/*
 * Turns a player's current character records into views and wraps them in a controller. Records
 * that yield no view are dropped, so the controller may hold fewer views than there are records,
 * or none. The model takes the player's id, and IsBot decides the controller type, with the bot's
 * settings read through IBotPlayer. Create returns a non-null controller even for a null player.
 */
#include "dancers/controllers/CharacterFactory.h"

#include "dancers/controllers/AICharacterController.h"
#include "dancers/controllers/IBotPlayer.h"
#include "dancers/controllers/PlayerCharacterController.h"
#include "dancers/views/ICharacterDanceView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

#include <vector>

namespace Marivel::Dancers {
namespace {

// One dancer view from the record's template; null (logged) when the record cannot make one, so a
// broken catalog entry costs that dancer, not the battle.
ICharacterDanceView* MakeView(const CharacterInventoryItem& record, engine::GameObject* parent) {
  const auto& viewTemplate = record.CharacterViewTemplate();
  if (viewTemplate == nullptr || viewTemplate->kind != engine::AssetKind::Template) {
    engine::Debug::LogError("Dancer " + record.Item().ItemId + " has no dancer view template");
    return nullptr;
  }
  engine::GameObject* object = engine::TemplateRegistry::Instantiate(viewTemplate->templateName, parent);
  if (object == nullptr) {
    return nullptr;
  }
  auto* view = object->GetComponent<ICharacterDanceView>();
  if (view == nullptr) {
    engine::Debug::LogError("The view template " + viewTemplate->templateName + " of dancer " + record.Item().ItemId +
                            " has no dancer view");
    // The instance already sits under the parent; left there, it would stay in the scene with no
    // controller holding it.
    engine::Object::Destroy(object);
  }
  return view;
}

} // namespace

std::shared_ptr<ICharacterController> CharacterFactory::Create(const std::shared_ptr<BasePlayer>& player,
                                                               engine::GameObject* parent, QTEType qteType) {
  if (player == nullptr) {
    engine::Debug::LogError("A dance controller was asked for without a player");
    // An empty id and no views still give callers a controller they can use without a null check.
    return std::make_shared<PlayerCharacterController>(CharacterModel(std::string{}),
                                                       std::vector<ICharacterDanceView*>{});
  }
  CharacterModel model(player->PlayerId());
  const auto records = player->GetCurrentCharactersRecords();
  // Logged only: the loop below then has nothing to do and the controller is built without views.
  if (records.empty()) {
    engine::Debug::LogError("No characters selected!");
  }
  std::vector<ICharacterDanceView*> views;
  for (const auto& record : records) {
    if (record == nullptr) {
      continue;
    }
    if (ICharacterDanceView* view = MakeView(*record, parent)) {
      views.push_back(view);
    }
  }

  if (player->IsBot()) {
    BotDifficultyLevel level = BotDifficultyLevel::Player;
    std::int32_t seed = 0;
    // IBotPlayer is not a base of BasePlayer, so a cast on the runtime type has to find it; if
    // that fails, the defaults above stand.
    if (const auto* bot = dynamic_cast<const IBotPlayer*>(player.get())) {
      level = bot->DifficultyLevel();
      seed = bot->RandomSeed();
    } else {
      engine::Debug::LogError("Bot " + player->PlayerId() + " has no difficulty or seed; it dances as " +
                              Common::EnumName(level) + " with seed 0");
    }
    return std::make_shared<AICharacterController>(std::move(model), std::move(views), qteType, level, seed);
  }
  return std::make_shared<PlayerCharacterController>(std::move(model), std::move(views));
}

} // namespace Marivel::Dancers
