/*
 * Lays out a page with four attribute rows on the left and five picture sockets on the right, then
 * fills it for an account. BuildTemplate stores the socket images by index, and Awake maps slot
 * names to the same images for SetSpriteForSlot. Show writes the attribute sums and resets the
 * pictures, but it does not choose any outfit pictures itself; those come in through
 * SetSpriteForSlot.
 */
#include "menus/profile/WardrobeTabContentView.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "foundation/analytics/ClientAnalyticsEvent.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/profile/ProfileLayout.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::MainMenu {

void WardrobeTabContentView::BuildTemplate(engine::GameObject& root) {
  ProfileLayout::PageRoot(root);
  auto* page = root.AddComponent<WardrobeTabContentView>();
  const float width = 520.0f;
  // The row's centre is half a page left of the middle, moved back by half the row width and a
  // margin of 20, so x is -PAGE_SIZE.x / 2 + 280.
  const float left = -ProfileLayout::PAGE_SIZE.x / 2.0f + width / 2.0f + 20.0f;
  page->skillAttributeText = ProfileLayout::StatRow(root, "Skill", "PROFILE_ATTRIBUTE_SKILL", {left, 200.0f}, width);
  page->techniqueAttributeText =
      ProfileLayout::StatRow(root, "Technique", "PROFILE_ATTRIBUTE_TECHNIQUE", {left, 110.0f}, width);
  page->enduranceAttributeText =
      ProfileLayout::StatRow(root, "Endurance", "PROFILE_ATTRIBUTE_ENDURANCE", {left, 20.0f}, width);
  page->speedAttributeText = ProfileLayout::StatRow(root, "Speed", "PROFILE_ATTRIBUTE_SPEED", {left, -70.0f}, width);
  // The five sockets down the right side; each holds the picture of what is worn there.
  const float right = ProfileLayout::PAGE_SIZE.x / 2.0f - 200.0f;
  for (std::size_t i = 0; i < SLOTS.size(); ++i) {
    // Gives 280, 145, 10, -125 and -260; with sockets 120 high, a step of 135 leaves 15 between
    // them.
    const float y = 280.0f - 135.0f * static_cast<float>(i);
    auto* socket = PopupLayout::Rect(root, std::string(SLOTS[i]) + "Slot", {right, y}, {340.0f, 120.0f})
                       ->gameObject()
                       ->AddComponent<engine::Image>();
    socket->SetSprite("UI/Profile/WardrobeSlot");
    socket->SetType(engine::ImageType::Sliced);
    socket->SetRaycastTarget(false);
    engine::Text* caption = PopupLayout::Label(*socket->gameObject(), "Caption", {60.0f, 0.0f}, {200.0f, 50.0f}, 32.0f);
    caption->SetText(
        Localization::LocalizationManager::GetLocalizedString(std::string("PROFILE_WARDROBE_") + SLOTS[i]));
    auto* holder = PopupLayout::Rect(*socket->gameObject(), "Element", {-100.0f, 0.0f}, {100.0f, 100.0f})->gameObject();
    auto* element = holder->AddComponent<engine::Image>();
    element->SetPreserveAspect(true);
    element->SetRaycastTarget(false);
    // The index ties this image to SLOTS[i], and Awake relies on that same order.
    page->elements[i] = element;
  }
}

void WardrobeTabContentView::Awake() {
  TabContentView::Awake();
  // The map copies the refs as they are now, so elements must be filled before Awake runs; a later
  // change to elements would not reach SetSpriteForSlot.
  for (std::size_t i = 0; i < SLOTS.size(); ++i) {
    slotElements[SLOTS[i]] = elements[i];
  }
}

void WardrobeTabContentView::Show(const std::any& value) {
  TabContentView::Show(value);
  tutorial.Run();
  // Throws std::bad_any_cast unless the any holds exactly a shared_ptr<PlayerAccount>.
  const auto account = std::any_cast<std::shared_ptr<PlayerAccount>>(value);
  MARIVEL_ASSERT(account != nullptr);
  // This reset comes before the null check, so it happens even without an account, while the
  // attribute numbers then keep their old text. It also replaces pictures set earlier, so
  // SetSpriteForSlot has to be called after Show.
  for (const auto& element : elements) {
    if (engine::Image* image = element.Get()) {
      image->SetSprite("");
      image->gameObject()->SetActive(!image->Sprite().empty());
    }
  }
  if (account == nullptr) {
    return;
  }
  const Social::DanceAttributes all = account->GetAllDanceAttributes();
  // Each row shows one attribute added up over the three groups: Skill values of 2, 3 and 4 would
  // read 9.
  const Social::Attributes sum = all.BubbleAttributes() + all.WaterfallAttributes() + all.ReflectAttributes();
  const std::pair<const engine::Ref<engine::Text>*, int> rows[] = {{&skillAttributeText, sum.Skill()},
                                                                   {&techniqueAttributeText, sum.Technique()},
                                                                   {&enduranceAttributeText, sum.Endurance()},
                                                                   {&speedAttributeText, sum.Speed()}};
  for (const auto& [label, number] : rows) {
    if (engine::Text* shown = label->Get()) {
      shown->SetText(std::to_string(number));
    }
  }
}

void WardrobeTabContentView::SetSpriteForSlot(const std::string& slot, const std::string& sprite) {
  const auto found = slotElements.find(slot);
  // Covers both an unknown name and a known slot whose image ref is empty. The blank second
  // argument is there because this method returns no value.
  CHECK_OR_RETURN_MSG(found != slotElements.end() && found->second, , "no wardrobe slot named " + slot);
  found->second->SetSprite(sprite);
  found->second->gameObject()->SetActive(!sprite.empty());
}

void WardrobeTabContentView::Hide() {
  tutorial.Stop();
  TabContentView::Hide();
}

void WardrobeTabContentView::TabSelected() {
  Analytics::ClientAnalyticsEvent(Analytics::ClientEvents::EquipmentProfileTab).Send();
}

} // namespace Marivel::MainMenu
