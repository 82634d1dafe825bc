/*
 * Assembles the stage lights in code under one canvas root. The wall grid is only configured here
 * and fills itself when its component starts, while the floor tiles are made one by one and then
 * handed to an AnimationTileManager that flashes them. Build does no animating itself; the
 * components it adds carry that on.
 */
#include "dancers/stage/StageBackdrop.h"

#include "dancers/stage/AnimationTileManager.h"
#include "dancers/stage/EmissionTile.h"
#include "dancers/stage/ZudazoParticleUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupLayout.h"

#include <array>
#include <vector>

namespace Marivel::AnimationTiles {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 REFERENCE = engine::Screen::ReferenceResolution;
constexpr std::array<Color, 3> TILE_COLORS{
    {{1.0f, 0.25f, 0.85f, 1.0f}, {0.2f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.25f, 1.0f}}};

engine::Image* Plain(engine::GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, name, position, size);
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Build may run more than once, but the template is registered only the first time. The wall grid
// instantiates it by name, so this has to come before the grid fills itself.
void RegisterWallLight() {
  if (engine::TemplateRegistry::Has(StageBackdrop::WALL_LIGHT)) {
    return;
  }
  engine::TemplateRegistry::Register(StageBackdrop::WALL_LIGHT, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({46.0f, 22.0f});
    auto* image = root.AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
  });
}

} // namespace

engine::GameObject* StageBackdrop::Build(engine::GameObject& parent) {
  RegisterWallLight();
  engine::GameObject* root = engine::GameObject::Create("StageBackdrop", &parent);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingLayer(SORTING_LAYER);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(REFERENCE);
  // 1 matches the height alone: on a wider or narrower screen the layout keeps its vertical
  // proportions and the sides gain or lose room.
  scaler->SetMatchWidthOrHeight(1.0f);

  // Lights over the club's picture (the scene's backdrop): they let it show through.

  // Wall lights: columns leftwards from the right edge, rows upwards.
  engine::RectTransform* grid = PopupLayout::Rect(*root, "WallLights", {912.0f, 330.0f}, {10.0f, 10.0f});
  auto* lights = grid->gameObject()->AddComponent<ZudazoParticleUI>();
  // Alpha 0 at this end of the pulse, so a light fades out completely before it comes back.
  lights->LerpOne = {0.35f, 0.05f, 0.45f, 0.0f};
  lights->LerpTwo = {0.2f, 0.8f, 1.0f, 0.45f};
  lights->SpeedMultipler = 0.6f;
  lights->FillerEllement = WALL_LIGHT;
  // Columns step leftwards from x = 912: 25 of them span 24 * 76 = 1824 units, so the last lands
  // at -912 and the grid is centred.
  lights->FillerPositionDelay = {76.0f, 44.0f};
  lights->Whidth = 25;
  lights->Heigth = 3;

  // The floor: three rows of light tiles, the back row narrower, and a neon edge in front.
  engine::GameObject* floor = PopupLayout::Rect(*root, "Floor", {0.0f, -330.0f}, {REFERENCE.x, 420.0f})->gameObject();
  std::vector<AnimationTile*> tiles;
  constexpr int ROWS = 3;
  constexpr int COLUMNS = 10;
  for (int row = 0; row < ROWS; ++row) {
    // Row 0 is 1500 wide, 150 per column, so its tile centres run from -675 to 675; row 2 is 1920
    // wide, 192 per column. The images are 10 narrower than their column, which leaves the gaps
    // between them.
    const float width = 1500.0f + 210.0f * static_cast<float>(row);
    const float tileWidth = width / COLUMNS;
    const float height = 95.0f + 25.0f * static_cast<float>(row);
    const float y = 150.0f - 130.0f * static_cast<float>(row);
    for (int column = 0; column < COLUMNS; ++column) {
      const float x = -width * 0.5f + tileWidth * (static_cast<float>(column) + 0.5f);
      engine::Image* image = Plain(*floor, "Tile " + std::to_string(row) + " " + std::to_string(column), {x, y},
                                   {tileWidth - 10.0f, height}, Color::Black());
      auto* tile = image->gameObject()->AddComponent<EmissionTile>();
      // The colours shift by one per row and so run in diagonals: row 1, column 0 takes colour 1,
      // the same as row 0, column 1.
      tile->SetGlowColor(TILE_COLORS[static_cast<std::size_t>(row + column) % TILE_COLORS.size()].WithAlpha(0.6f));
      tiles.push_back(tile);
    }
  }
  Plain(*root, "FloorEdge", {0.0f, -REFERENCE.y * 0.5f + 4.0f}, {REFERENCE.x, 8.0f}, {0.2f, 0.85f, 1.0f, 0.9f});
  auto* manager = floor->AddComponent<AnimationTileManager>();
  // StartAnimations returns without ticking while the rate is 0 or the list is empty, so both must
  // be in place before it runs.
  manager->SetTilesPerSecond(TILES_PER_SECOND);
  manager->SetTiles(std::move(tiles));
  return root;
}

} // namespace Marivel::AnimationTiles
