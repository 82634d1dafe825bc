/*
 * Checks how often a slider toggle reports when its state is forced, and which addresses the
 * settings dialog accepts for the privacy policy. The switch is put together by hand from an
 * image, a toggle and a knob, and each report lands in a list.
 */
#include "menus/settings/SettingsDialog.h"
#include "menus/settings/SliderToggle.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Marivel::GUI::SliderToggle;

struct Switch {
  SliderToggle* slider = nullptr;
  engine::RectTransform* knob = nullptr;
  std::vector<bool> reports;
  engine::Connection connection;
};

// Fills a Switch owned by the caller instead of returning one, because the connected lambda keeps
// a reference to it: the Switch must stay where it is while reports can come.
void Make(Switch& s, bool on) {
  engine::GameObject* root = engine::GameObject::Create("Switch");
  root->AddComponent<engine::RectTransform>();
  auto* body = root->AddComponent<engine::Image>();
  auto* toggle = root->AddComponent<engine::Toggle>();
  // The starting state is set silently and before the listener is connected, so the list holds
  // only what the test causes.
  toggle->SetIsOnWithoutNotify(on);
  engine::GameObject* knobObject = engine::GameObject::Create("Knob", root);
  s.knob = knobObject->AddComponent<engine::RectTransform>();
  s.slider = root->AddComponent<SliderToggle>();
  s.slider->Setup(toggle, body, s.knob);
  s.connection = s.slider->ValueChanged.Connect([&s](bool value) { s.reports.push_back(value); });
}

TEST(SliderToggle, AForcedToggleReportsOnceForTheSameStateAndTwiceForTheOther) {
  Switch same;
  Make(same, true);
  same.slider->Toggle(true, SliderToggle::Force::Yes);
  EXPECT_EQ(same.reports, (std::vector<bool>{true}));

  Switch other;
  Make(other, true);
  other.slider->Toggle(false, SliderToggle::Force::Yes);
  // Both reports carry the new value, so a listener never sees the old state on the way.
  EXPECT_EQ(other.reports, (std::vector<bool>{false, false}));
  EXPECT_FALSE(other.slider->IsOn());
  EXPECT_EQ(other.knob->Pivot().x, 0.0f) << "off puts the knob on the left";
}

TEST(SettingsDialog, OnlyWebAddressesOpenAsThePrivacyPolicy) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {{"https://marivel.example/privacy", true},
                        {"HTTP://example.org", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"https://", false},
                        {"https://a b", false},
                        {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Marivel::SettingsDialog::IsWebAddress(c.url), c.opens) << c.url;
  }
}

} // namespace
