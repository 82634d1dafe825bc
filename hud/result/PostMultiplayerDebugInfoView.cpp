/*
 * Builds a small debug panel in code and fills its six labels from the data it is given. Build
 * returns the view with the panel hidden; Show passes the data to the base class and rewrites the
 * labels, using Percent for the four ratios.
 */
#include "hud/result/PostMultiplayerDebugInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/popups/PopupLayout.h"

#include <charconv>

namespace Marivel::GUI {

PostMultiplayerDebugInfoView* PostMultiplayerDebugInfoView::Build(engine::GameObject& parent,
                                                                  engine::Vector2 position) {
  engine::RectTransform* rect = PopupLayout::Rect(parent, "PostMultiplayerDebugInfo", position, {880.0f, 96.0f});
  engine::GameObject& root = *rect->gameObject();
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("UI/Overlay");
  back->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  back->SetRaycastTarget(false);
  auto* view = root.AddComponent<PostMultiplayerDebugInfoView>();
  // The view sits on the same object it names for hiding, so background and labels disappear
  // together.
  view->SetObjectToHide(&root);
  view->levelText = PopupLayout::Label(root, "Level", {-300.0f, 22.0f}, {260.0f, 40.0f}, 24.0f);
  view->songText = PopupLayout::Label(root, "Song", {130.0f, 22.0f}, {580.0f, 40.0f}, 24.0f);
  // A song title may contain characters that look like markup; with rich text off they appear as
  // written.
  view->songText->SetRichText(false);
  engine::Ref<engine::Text>* ratios[] = {&view->missText, &view->goodText, &view->greatText, &view->perfectText};
  const char* names[] = {"Miss", "Good", "Great", "Perfect"};
  // The four centres are -327, -109, 109 and 327. At 212 wide and 218 apart the labels leave gaps
  // of 6 and reach 433 to either side, inside the panel's 440.
  for (int i = 0; i < 4; ++i) {
    *ratios[i] =
        PopupLayout::Label(root, names[i], {-327.0f + 218.0f * static_cast<float>(i), -24.0f}, {212.0f, 40.0f}, 22.0f);
  }
  root.SetActive(false);
  return view;
}

// A ratio of 0.125 gives "12.5", while one third gives a long row of decimals, as nothing is
// rounded to a fixed length. to_chars writes no closing zero, so the string is cut at
// `result.ptr`.
std::string PostMultiplayerDebugInfoView::Percent(float ratio) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), ratio * 100.0f);
  return std::string(buffer, result.ptr);
}

void PostMultiplayerDebugInfoView::Show(const PostMultiplayerDebugInfoData& data) {
  BaseTargetViewer::Show(data);
  const std::pair<engine::Ref<engine::Text>*, std::string> rows[] = {
      {&levelText, "Level: " + std::to_string(data.level)},
      {&songText, "Song: " + data.song},
      {&missText, "Miss: " + Percent(data.missRatio) + "%"},
      {&goodText, "Good: " + Percent(data.goodRatio) + "%"},
      {&greatText, "Great: " + Percent(data.greatRatio) + "%"},
      {&perfectText, "Perfect: " + Percent(data.perfectRatio) + "%"}};
  for (const auto& [text, value] : rows) {
    if (engine::Text* label = text->Get()) {
      label->SetText(value);
    }
  }
}

} // namespace Marivel::GUI
