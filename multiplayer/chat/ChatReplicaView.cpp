/*
 * Fills a label with a speaker and a replica as coloured rich text, then sizes the view to that
 * text one frame later.
 */
#include "multiplayer/chat/ChatReplicaView.h"

#include "battle/abilities/Ability.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/localization/CompositeFormat.h"
#include "multiplayer/chat/ChatViewTemplate.h"

namespace Marivel {

void ChatReplicaView::Show(const ChatReplicaData& data) {
  BaseTargetViewer::Show(data);
  if (engine::Text* label = text.Get()) {
    // What people say is shown as typed, never as markup.
    label->SetText(Localization::CompositeFormat::TryFormat(
                       FORMAT, {Ability::ToHexRGB(speakerColor), engine::RichText::Escape(data.Speaker),
                                Ability::ToHexRGB(replicaColor), engine::RichText::Escape(data.Replica)})
                       .value_or(""));
  }
  StartRoutine(FitToText());
}

engine::Routine ChatReplicaView::FitToText() {
  // The size is taken a frame after the text is set. Label and rect are looked up only then, so if
  // either is missing by that time the routine just ends.
  co_await engine::NextFrame{};
  engine::Text* label = text.Get();
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (label == nullptr || rect == nullptr) {
    co_return;
  }
  rect->SetSizeDelta(ChatViewTemplate::TextSize(*label));
}

} // namespace Marivel
