#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "multiplayer/chat/ChatReplicaData.h"

namespace Marivel {

// A one-line replica: the speaker in bold in the speaker colour, then the replica in its colour.
// On the first frame after it is shown it takes the size of its text.
class ChatReplicaView : public Common::GUI::BaseTargetViewer<ChatReplicaData> {
public:
  static constexpr const char* FORMAT = "<b><color=#{0}>{1}:</color></b> <color=#{2}>{3}</color>";

  void SetText(engine::Text* value) { text = value; }
  void SetColors(engine::Color speaker, engine::Color replica) {
    speakerColor = speaker;
    replicaColor = replica;
  }

  void Show(const ChatReplicaData& data) override;
  engine::Text* Text() const { return text.Get(); }

private:
  engine::Routine FitToText();

  engine::Ref<engine::Text> text;
  engine::Color speakerColor = engine::Color::White();
  engine::Color replicaColor = engine::Color::White();
};

} // namespace Marivel
