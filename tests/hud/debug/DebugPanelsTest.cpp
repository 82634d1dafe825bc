/*
 * Checks two debug components on objects built by hand, with one engine tick to bring them to life
 * before the assertions. In the first case text typed into an input field must end up in the
 * settings held by the registered ApplicationManager. In the second, button clicks must switch a
 * scene object and rewrite the button's label. Both go through the same public events a user would
 * trigger.
 */
#include "hud/debug/MarkerOffsetDebugInputField.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/debug/MeshDisablingButtons.h"

#include <gtest/gtest.h>

namespace {

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationManager;
using Marivel::Application::ApplicationSettings;

TEST(DebugPanels, TheMarkerOffsetFieldStoresNumbersOnly) {
  auto app = std::make_shared<ApplicationManager>(nullptr, ApplicationSettings{}, nullptr);
  // The manager is registered before the field's component exists and ticks, and the test keeps
  // its own pointer to read the stored value back.
  ContainerManager::AddOrReplace<ApplicationManager>(app);
  engine::GameObject* object = engine::GameObject::Create("Field");
  object->AddComponent<engine::RectTransform>();
  auto* field = object->AddComponent<engine::InputField>();
  field->SetTextComponent(engine::GameObject::Create("Text", object)->AddComponent<engine::Text>());
  object->AddComponent<Marivel::MarkerOffsetDebugInputField>()->SetInputField(field);
  engine::Engine::Tick(0.02f);
  EXPECT_EQ(field->GetText(), "0");
  EXPECT_EQ(field->ContentType(), engine::InputContentType::DecimalNumber);
  field->SetText("0.25");
  EXPECT_FLOAT_EQ(app->GetApplicationSettings().DebugMarkerOffset, 0.25f);
  // A lone minus sign is what a user has typed halfway to a negative number, so it must leave the
  // stored 0.25 alone, just like plain letters.
  for (const char* notANumber : {"-", "abc"}) {
    field->SetText(notANumber);
    EXPECT_FLOAT_EQ(app->GetApplicationSettings().DebugMarkerOffset, 0.25f) << notANumber;
  }
}

TEST(DebugPanels, AToggleFindsItsObjectOnceAndSwitchesItBothWays) {
  engine::GameObject* stage = engine::GameObject::Create("Stage");
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  panel->AddComponent<engine::RectTransform>();
  auto* buttons = panel->AddComponent<Marivel::MeshDisablingButtons>();
  buttons->AddEntry("Stage", "stage");
  buttons->AddEntry("Nowhere", "ghost");
  engine::Engine::Tick(0.02f);
  auto& stageEntry = buttons->Buttons()[0];
  auto label = [](Marivel::MeshDisablingButtons::ButtonData& data) {
    return data.Button.Get()->gameObject()->GetComponentInChildren<engine::Text>()->GetText();
  };
  // The label stays neutral until the first click, and from then on names the next action: after
  // switching off it reads "Enable stage", after switching on "Disable stage".
  EXPECT_EQ(label(stageEntry), "Toggle stage");
  stageEntry.Button.Get()->OnClick().Invoke();
  EXPECT_FALSE(stage->ActiveSelf());
  EXPECT_EQ(label(stageEntry), "Enable stage");
  stageEntry.Button.Get()->OnClick().Invoke();
  EXPECT_TRUE(stage->ActiveSelf());
  EXPECT_EQ(label(stageEntry), "Disable stage");

  engine::LogCapture log;
  // A click whose target is missing logs a warning and leaves the label neutral.
  buttons->Buttons()[1].Button.Get()->OnClick().Invoke();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No object Nowhere found in the scene"));
  EXPECT_EQ(label(buttons->Buttons()[1]), "Toggle ghost");
}

} // namespace
