/*
 * Builds the widget tree of a list popup and hands back pointers to the parts its caller has to
 * wire up. Build attaches no click handlers and spawns no rows: it sets the title text, prepares
 * the scroll area and gives the spawner its target and template name. Clicks, data and the end of
 * loading are left to the caller.
 */
#include "multiplayer/leaderboard/ListPopupLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"

namespace Marivel::Multiplayer {

ListPopupLayout::Parts ListPopupLayout::Build(engine::GameObject& root, const char* titleKey, const char* rowTemplate) {
  Parts parts;
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  parts.overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::Image* panel = PopupLayout::Panel(root, {1300.0f, 960.0f});
  panel->SetSprite("MultiplayerMatch/LeaderboardPanel");
  parts.body = panel->gameObject();
  engine::GameObject& body = *parts.body;
  PopupLayout::Label(body, "Title", {0.0f, 420.0f}, {1000.0f, 80.0f}, 52.0f)
      ->SetText(Localization::LocalizationManager::GetLocalizedString(titleKey));
  engine::Text* caption = nullptr;
  parts.closeButton = PopupLayout::ButtonWithCaption(body, "CloseButton", {570.0f, 420.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
  // A scrolled list: the rows may be more than the panel holds.
  engine::RectTransform* list = PopupLayout::Rect(body, "List", {0.0f, -40.0f}, {1200.0f, 820.0f});
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  engine::RectTransform* content = PopupLayout::Rect(*list->gameObject(), "Content", {0.0f, 0.0f}, {1200.0f, 820.0f});
  // Pivot and anchors sit at the top centre, so a change of height moves the lower edge and the
  // first row stays at the top.
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  scroll->SetContent(content);
  content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(6.0f);
  parts.rows = content->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  parts.rows->SetTargetTransform(content);
  parts.rows->SetTemplate(rowTemplate);
  // A child of the body, not of the content, so it stays apart from the spawned rows.
  parts.loadingIcon = EconomyLayout::Spinner(body, "LoadingIcon", {0.0f, 0.0f}, 140.0f);
  return parts;
}

} // namespace Marivel::Multiplayer
