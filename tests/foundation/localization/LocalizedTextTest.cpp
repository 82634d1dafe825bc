/*
 * Puts a localized component beside a text component and checks what the label shows before and
 * after the localization table changes. The component does its first lookup by the end of one
 * driven frame, then follows the manager's change event. Later loads therefore show at once, with
 * no further frame. The table and the event are static, so they outlive each label.
 */
#include "foundation/localization/LocalizedText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

namespace {

using Marivel::Localization::LocalizationManager;
using Marivel::Localization::LocalizedText;

struct Label {
  engine::Text* text = nullptr;
  LocalizedText* localized = nullptr;
};

Label MakeLabel(const std::string& key, bool useCurrentTextAsDefault) {
  engine::GameObject* object = engine::GameObject::Create("Title");
  object->AddComponent<engine::RectTransform>();
  Label label;
  label.text = object->AddComponent<engine::Text>();
  label.text->SetText("Designed text");
  label.localized = object->AddComponent<LocalizedText>();
  // The key and the flag are set after the component is added but before a frame runs, so they are
  // in place for the first lookup.
  label.localized->SetKey(key);
  label.localized->SetUseCurrentTextAsDefault(useCurrentTextAsDefault);
  return label;
}

TEST(LocalizedText, ShowsTheTranslationAndFollowsReloads) {
  LocalizationManager::SetLocalizationFileData("MARKET_WINDOWTITLE\tMarket");
  Label label = MakeLabel("MARKET_WINDOWTITLE", false);
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(label.text->GetText(), "Market");

  LocalizationManager::SetLocalizationFileData("MARKET_WINDOWTITLE\tРынок");
  EXPECT_EQ(label.text->GetText(), "Рынок");
}

TEST(LocalizedText, KeepsTheDesignedTextUntilTheKeyArrives) {
  // The key is not in the table yet, and the flag makes the label keep its own text instead of a
  // fallback.
  Label label = MakeLabel("CHAPTERS_MENU_TITLE", true);
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(label.text->GetText(), "Designed text");

  LocalizationManager::SetLocalizationFileData("CHAPTERS_MENU_TITLE\tChapters");
  EXPECT_EQ(label.text->GetText(), "Chapters");
}

TEST(LocalizedText, ABlankKeyChangesNothing) {
  engine::LogCapture log;
  // Two spaces count as no key, and the designed text stays even though the default flag is off.
  Label label = MakeLabel("  ", false);
  engine::HeadlessDriver::Frames(1);
  EXPECT_EQ(label.text->GetText(), "Designed text");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No key provided"));
}

TEST(LocalizedText, StopsListeningWhenDestroyed) {
  Label label = MakeLabel("A", false);
  engine::HeadlessDriver::Frames(1);
  // Taken after a frame, once the label has subscribed, and compared by difference so other
  // subscribers do not matter.
  const int listeners = LocalizationManager::OnLocalizationChangedEvent().SubscriberCount();
  engine::Object::DestroyImmediate(label.text->gameObject());
  EXPECT_EQ(LocalizationManager::OnLocalizationChangedEvent().SubscriberCount(), listeners - 1);
  LocalizationManager::SetLocalizationFileData("A\tb");
}

} // namespace
