/*
 * Checks that a clip's name reaches its label and that choosing the view hands the clip to whoever
 * listens.
 */
#include "hud/widgets/AudioClipView.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

using Marivel::GUI::AudioClipView;

TEST(AudioClipView, ShowsTheClipAndHandsItOnWhenChosen) {
  engine::GameObject* object = engine::GameObject::Create("AudioClipView");
  auto* view = object->AddComponent<AudioClipView>();
  engine::Text* name = engine::GameObject::Create("Name", object)->AddComponent<engine::Text>();
  engine::Text* duration = engine::GameObject::Create("Duration", object)->AddComponent<engine::Text>();
  view->SetParts(name, duration);

  // Chosen before anything is shown or anyone listens: no harm done.
  view->OnChosen();

  const auto clip = engine::AudioClip::CreateSilent("Hip Hop Intro", 125.0f);
  view->Show(clip);
  EXPECT_EQ(name->GetText(), "Hip Hop Intro");
  EXPECT_EQ(duration->GetText(), "0:00");

  std::vector<std::shared_ptr<engine::AudioClip>> chosen;
  const engine::Connection connection =
      view->Chosen.Connect([&](std::shared_ptr<engine::AudioClip> c) { chosen.push_back(std::move(c)); });
  view->OnChosen();
  // Exactly one: the early choice was not kept back and delivered once a listener came.
  ASSERT_EQ(chosen.size(), 1u);
  // Compares pointers, so the view must pass on the very clip it was given and not a copy.
  EXPECT_EQ(chosen.front(), clip);
  engine::GameObject::Destroy(object);
}

} // namespace
