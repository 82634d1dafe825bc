/*
 * Shows one replica through the view and checks its markup, the text a reader sees and the size of
 * the rectangle, which follows the text only once frames have run.
 */
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "multiplayer/chat/ChatReplicaView.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

TEST(ChatReplica, ShowsTheSpeakerAndTheReplicaInTheirColoursAndTakesTheTextsSize) {
  engine::GameObject* object = engine::GameObject::Create("Replica");
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({10.0f, 10.0f});
  auto* text = object->AddComponent<engine::Text>();
  auto* view = object->AddComponent<ChatReplicaView>();
  view->SetText(text);
  // The first colour is the speaker's, the second the replica's. A channel of 0.5 is 127.5 of 255,
  // rounded up to 128, hence the 80 in FF8000.
  view->SetColors({1.0f, 0.5f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
  // What people typed stays text.
  view->Show({"Bo", "<b>hi</b>"});
  EXPECT_EQ(text->GetText(),
            "<b><color=#FF8000>Bo:</color></b> <color=#FFFFFF>" + engine::RichText::Escape("<b>hi</b>") + "</color>");
  EXPECT_EQ(text->ShownText(), "Bo: <b>hi</b>");
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 10.0f);
  engine::HeadlessDriver::Frames(2);
  // "Bo: <b>hi</b>" has 13 characters, so the width must pass 130.
  EXPECT_GT(rect->SizeDelta().x, 10.0f * text->ShownText().size());
  EXPECT_GT(rect->SizeDelta().y, text->FontSize());
}

} // namespace
} // namespace Marivel
