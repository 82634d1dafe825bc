/*
 * Feeds current and maximum HP to a freshly built view and checks the slider value, the text and
 * the colours of the two fill images. Show sets the bar and the text at once, while the colours
 * are read after later slider changes.
 */
#include "hud/widgets/DanceHPView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Marivel::BattleStatsInfo;
using Marivel::GUI::DanceHPView;

TEST(DanceHPViewTest, BarShowsTheShareOfHPAndAnEmptyBarWithoutAMaximum) {
  struct Case {
    int current;
    int max;
    float fill;
    const char* text;
  };
  for (const Case& c : {Case{50, 100, 0.5f, "50/100"}, Case{100, 100, 1.0f, "100/100"}, Case{5, 0, 0.0f, "5/0"}}) {
    SCOPED_TRACE(c.text);
    engine::GameObject* object = engine::GameObject::Create("HP");
    object->AddComponent<engine::RectTransform>();
    auto* slider = object->AddComponent<engine::Slider>();
    // 0.25 differs from each expected fill, so a Show that left the slider alone would fail in
    // every case.
    slider->SetValue(0.25f);
    auto* view = object->AddComponent<DanceHPView>();
    auto* text = engine::GameObject::Create("Text", object)->AddComponent<engine::Text>();
    auto* top = engine::GameObject::Create("Top", object)->AddComponent<engine::Image>();
    auto* bottom = engine::GameObject::Create("Bottom", object)->AddComponent<engine::Image>();
    view->SetProgressText(text);
    view->SetProgressBarSlider(slider);
    view->SetFillImages(top, bottom);
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    view->SetGradients(engine::Gradient({{red, 0.0f}, {green, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}),
                       engine::Gradient({{green, 0.0f}, {red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}));
    // A listener from before Show; the count of 1 further down holds only if Show drops it and
    // adds its own.
    slider->OnValueChanged().AddListener([](float) {});

    BattleStatsInfo stat(nullptr);
    stat.CurrentDanceHP = c.current;
    stat.MaxDanceHP = c.max;
    view->Show(&stat);
    EXPECT_FLOAT_EQ(slider->Value(), c.fill);
    EXPECT_EQ(text->GetText(), c.text);
    // Earlier listeners are gone; the colours follow the bar from the next change on.
    EXPECT_EQ(slider->OnValueChanged().RuntimeListenerCount(), 1);
    // Moves a full bar away from 1 first: with a fill of 1.0 this sets 0.001, so the next line is
    // a real change even if the slider ignores a value it already holds.
    slider->SetValue(1.0f - c.fill + 0.001f);
    slider->SetValue(1.0f);
    EXPECT_EQ(top->GetColor(), green);
    EXPECT_EQ(bottom->GetColor(), red);
  }
}

} // namespace
