// Takes the dance library's screenshots with our own dancers: the female and the male preview
// dancers of the library, dressed as their catalog looks, perform each move of the table over the
// library's backdrop, and the front end draws them offscreen. One PNG per screenshot key of the
// table, named after the key's last part, into the folder given (scripts/make-dance-shots passes
// assets/UI/DanceLibrary). Deterministic: the same clips and looks draw the same pictures.
#include "dancers/views/CharactersPairView.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "foundation/tables/DancingMoveInfoRecord.h"
#include "foundation/tables/TDB.h"
#include "frontend/sdl/SdlFrontend.h"
#include "game/dancelibrary/DanceLibraryScene.h"
#include "menus/layout/MenuLayout.h"
#include "platform/avatar/DynamicAvatar.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/players/BasePlayer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Marivel;

// A fixed frame length ties the dancers' poses to the number of frames run, not to the speed of
// the machine.
constexpr float STEP = 1.0f / 60.0f;
// The first picture this far into the move, each next one this much later.
constexpr float FIRST_SHOT = 0.8f;
constexpr float SHOT_SPACING = 1.1f;

// Builds a catalog item from the JSON file named after its id. A file that can't be opened leaves
// CustomData empty and isn't reported here.
CatalogItem Dancer(const std::string& id) {
  std::ifstream file(fs::path(MARIVEL_SOURCE_DIR) / "content/QV_Catalog_CustomData" / (id + ".json"));
  std::stringstream text;
  text << file.rdbuf();
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = "Character";
  item.CustomData = text.str();
  return item;
}

// Set by BuildShotScene and used by Fire and main. It stays null until the scene has been built,
// so main checks it before going on.
Dancers::CharactersPairView* pairView = nullptr;

// Registered as the scene's builder and run through the scene manager. Backdrop and dancers get a
// canvas each, and the pair is built inside a fixed frame on the second one.
void BuildShotScene(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("Shot");
  MenuLayout::Canvas(*root, 0)->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  MenuLayout::Image(MenuLayout::Stretched(*root, "Backdrop"), "DanceLibrary/ShotBackdrop");
  engine::GameObject* dancers = engine::GameObject::Create("Dancers");
  MenuLayout::Canvas(*dancers, 1)->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  engine::RectTransform* frame = MenuLayout::Rect(*dancers, "Pair", {0.5f, 0.0f}, {0.0f, 560.0f}, {1400.0f, 860.0f});
  pairView = Dancers::CharactersPairView::Build(*frame);
}

// Sets the same trigger on both dancers with no frame run in between, so they start the move
// together. A dancer whose view, body or animator is missing is skipped.
void Fire(const std::string& trigger) {
  for (Sexes sex : {Sexes::Female, Sexes::Male}) {
    Dancers::PlayerAvatarCharacter* view = pairView->Avatar(sex);
    platform::avatar::DynamicAvatar* body = view != nullptr ? view->Avatar() : nullptr;
    if (auto* animator = body != nullptr ? body->gameObject()->GetComponent<engine::Animator>() : nullptr) {
      animator->SetTrigger(trigger);
    }
  }
}

// Rounds to the nearest whole frame: 0.8 seconds is 48 frames and 1.1 seconds is 66. Without the
// added half, a quotient just under a whole number would lose a frame.
void Advance(float seconds) { engine::HeadlessDriver::Frames(static_cast<int>(seconds / STEP + 0.5f), STEP); }

} // namespace

int main(int argc, char** argv) {
  // Wrong usage exits with 2, while failures further on exit with 1.
  if (argc != 2) {
    std::cerr << "usage: dance_shots OUTPUT_FOLDER\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Has to come before the asset root, catalog and scene are set up, since it puts static state
  // back to its start.
  engine::StaticResets::RunAll();
  engine::AssetRoot::Set(fs::path(MARIVEL_SOURCE_DIR) / "assets");
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Dancer(Game::DanceLibraryScene::FEMALE_DANCER),
                                                  Dancer(Game::DanceLibraryScene::MALE_DANCER)});
  frontend::sdl::FrontendSettings settings;
  settings.WindowWidth = 480;
  settings.WindowHeight = 270;
  settings.Audio = frontend::sdl::AudioMode::Silent;
  auto window = frontend::sdl::SdlFrontend::Open(settings);
  if (window == nullptr) {
    std::cerr << "dance_shots: no offscreen window\n";
    return 1;
  }
  engine::SceneManager::RegisterScene("DanceShots", &BuildShotScene);
  engine::SceneManager::LoadScene("DanceShots");
  // Gives the requested scene a frame to be built; if pairView is still null after it, the run
  // ends.
  engine::HeadlessDriver::Frames(1, STEP);
  if (pairView == nullptr) {
    std::cerr << "dance_shots: the scene has no dancers\n";
    return 1;
  }
  auto player = std::make_shared<BasePlayer>("Library");
  // These are the same two ids that were put into the catalog above, so each character has an
  // entry to be dressed from.
  pairView->Show(player, {std::make_shared<Character>(Game::DanceLibraryScene::FEMALE_DANCER, "shot-female"),
                          std::make_shared<Character>(Game::DanceLibraryScene::MALE_DANCER, "shot-male")});
  Advance(1.0f);
  using Data::TableDatabase::Records::DancingMoveInfoRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<DancingMoveInfoRecord>();
  if (table == nullptr) {
    std::cerr << "dance_shots: no dance move table\n";
    return 1;
  }
  int written = 0;
  for (const auto& record : table->Records()) {
    // Both dancers get a second of idling before each move, so that a move doesn't start from the
    // last pose of the one before.
    Fire("idle");
    Advance(1.0f);
    Fire(record->AnimationTrigger());
    // Seconds of the current move already played. It starts again at zero for each record.
    float at = 0.0f;
    for (std::size_t i = 0; i < record->Screenshots().size(); ++i) {
      // Shot times count from the start of the move: 0.8, 1.9, 3.0 and so on. Only the gap since
      // the last shot is played, 48 frames for the first and 66 for each later one.
      const float next = FIRST_SHOT + SHOT_SPACING * static_cast<float>(i);
      Advance(next - at);
      at = next;
      // Only the last part of the key names the file, so "a/b/c" becomes c.png. Keys must differ
      // in that part, or a later picture replaces an earlier one.
      const fs::path file = out / (fs::path(record->Screenshots()[i]).filename().string() + ".png");
      // The first picture that can't be written ends the run; those saved before it stay in the
      // folder.
      if (!window->SaveScreenshot(file)) {
        std::cerr << "dance_shots: could not write " << file << "\n";
        return 1;
      }
      ++written;
    }
  }
  std::cout << "dance_shots: " << written << " pictures in " << out.string() << "\n";
  // The window is closed while the engine's static state is still in place; the reset follows.
  window.reset();
  engine::StaticResets::RunAll();
  return 0;
}
