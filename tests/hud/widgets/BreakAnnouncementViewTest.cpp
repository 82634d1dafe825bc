/*
 * Runs a break banner for several break numbers and checks the sprite it picks, its slide in from
 * the left to x = 0 and the switching off of its object at the end. Each case builds its own
 * banner, since a finished run leaves the object inactive.
 */
#include "hud/widgets/BreakAnnouncementView.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Marivel::GUI::BreakAnnouncementView;

// The shipped table has three designs (ids 0..2); later breaks repeat the last one.
TEST(BreakAnnouncementViewTest, PicksTheDesignOfTheBreakAndHidesAfterItsRun) {
  struct Case {
    int breaks;
    const char* sprite;
  };
  engine::AssetRoot::Set(std::string(MARIVEL_SOURCE_DIR) + "/assets");
  for (const Case& c : {Case{0, "BreakAnnouncements/Break_1"}, Case{1, "BreakAnnouncements/Break_2"},
                        Case{2, "BreakAnnouncements/Break_3"}, Case{5, "BreakAnnouncements/Break_3"}}) {
    SCOPED_TRACE(c.breaks);
    engine::GameObject* object = engine::GameObject::Create("Banner");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    auto* view = object->AddComponent<BreakAnnouncementView>();
    view->SetImage(image);
    view->SetObjectToHide(object);

    view->Show(c.breaks);
    EXPECT_EQ(image->Sprite(), c.sprite);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_LT(object->transform()->LocalPosition().x, 0.0f);
    // 0.6 s is enough for the slide to reach its resting place; the further 1.0 s covers the rest
    // of the run, so the object must be off 1.6 s after Show.
    engine::Engine::Advance(0.6f);
    EXPECT_FLOAT_EQ(object->transform()->LocalPosition().x, 0.0f);
    engine::Engine::Advance(1.0f);
    EXPECT_FALSE(object->ActiveSelf());
  }
}

} // namespace
