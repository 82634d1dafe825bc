/*
 * Checks small widgets that show numbers: a currency balance, an energy value with its cap, and a
 * badge for new items. The two balance views read their model again each frame while it is bound,
 * so a changed value appears after the next frame, not at once. The badge has no model and changes
 * only when it is given a number.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/CurrencyView.h"
#include "foundation/widgets/EnergyView.h"
#include "foundation/widgets/NewMarker.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Marivel::GUI;
using engine::HeadlessDriver;

// The fields are plain and changing them notifies nobody, so a view can only learn of a new value
// by reading it again.
struct Wallet : IEnergyModel {
  int value = 0;
  int cap = 0;
  int Value() const override { return value; }
  int Cap() const override { return cap; }
  std::string ResourceTypeName() const override { return "PE"; }
};

template <typename TView>
TView* MakeView(engine::Text** label) {
  // Builds the view with its label and icon and hands the label back through the pointer, so that
  // the test can read the text. Both parts are set before Show is called.
  engine::GameObject* object = engine::GameObject::Create("Balance");
  *label = engine::GameObject::Create("Amount", object)->AddComponent<engine::Text>();
  auto* view = object->AddComponent<TView>();
  view->SetAmountText(*label);
  view->SetIcon(engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>());
  return view;
}

TEST(CurrencyView, FollowsItsModelFromTheNextFrameUntilHidden) {
  engine::Text* label = nullptr;
  auto* view = MakeView<CurrencyView>(&label);
  auto model = std::make_shared<Wallet>();
  model->value = 120;
  view->Show(model);
  // Show writes the first value at once, without waiting for a frame.
  EXPECT_EQ(label->GetText(), "120");
  model->value = 95;
  EXPECT_EQ(label->GetText(), "120");
  HeadlessDriver::Frames(1);
  EXPECT_EQ(label->GetText(), "95");

  // Hide releases the model. The label keeps its last text, so the later change to 7 must not
  // appear.
  view->Hide();
  EXPECT_EQ(view->Target(), nullptr);
  model->value = 7;
  HeadlessDriver::Frames(1);
  EXPECT_EQ(label->GetText(), "95");
}

TEST(CurrencyView, ARebindFollowsOnlyTheNewModelAndEnergyShowsItsCap) {
  engine::Text* label = nullptr;
  auto* view = MakeView<EnergyView>(&label);
  auto first = std::make_shared<Wallet>();
  auto second = std::make_shared<Wallet>();
  second->value = 7;
  second->cap = 30;
  view->Show(first);
  // The second Show replaces the first model with no Hide in between. Value 7 and cap 30 are
  // written as "7/30".
  view->Show(second);
  EXPECT_EQ(label->GetText(), "7/30");
  // If the old model were still followed, this change would show up as "50/0" after the frame.
  first->value = 50;
  HeadlessDriver::Frames(1);
  EXPECT_EQ(label->GetText(), "7/30");
}

TEST(NewMarker, ShowsTheBadgeOnlyAboveZero) {
  engine::GameObject* object = engine::GameObject::Create("Marker");
  auto* marker = object->AddComponent<Marivel::NewMarker>();
  engine::GameObject* body = engine::GameObject::Create("Body", object);
  auto* text = engine::GameObject::Create("Amount", body)->AddComponent<engine::Text>();
  marker->SetBody(body);
  marker->SetAmountText(text);
  // The body is a separate child, so hiding the badge leaves the marker's own object active and
  // able to show it again.
  marker->Initialize(0);
  EXPECT_FALSE(body->ActiveSelf());
  marker->Initialize(3);
  EXPECT_TRUE(body->ActiveSelf());
  EXPECT_EQ(text->GetText(), "3");
}

} // namespace
