#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialog.h"

namespace Marivel::GUI {

class MarkerSpritesChanger;
class TapEffectsChanger;
class SlotsDesignChanger;
class SoundEffectChanger;
class PreviewScreen;

// The marker appearance dialog opened from a level's details: sprite sets, tap effects, slot
// designs and tap sounds, each written into the player's choices at once (saved with the user
// settings), beside a preview of the family chosen last. The close button and the overlay close it.
class LiveSettingsDialog final : public BaseDialog {
public:
  static void RegisterTemplate();
  static void BuildTemplate(engine::GameObject& root);

  MarkerSpritesChanger* Sprites() const { return sprites.Get(); }
  TapEffectsChanger* Effects() const { return effects.Get(); }
  SlotsDesignChanger* Slots() const { return slots.Get(); }
  SoundEffectChanger* Sounds() const { return sounds.Get(); }
  PreviewScreen* Preview() const { return preview.Get(); }

protected:
  void OnInitialize() override;

private:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlayButton;
  engine::Ref<MarkerSpritesChanger> sprites;
  engine::Ref<TapEffectsChanger> effects;
  engine::Ref<SlotsDesignChanger> slots;
  engine::Ref<SoundEffectChanger> sounds;
  engine::Ref<PreviewScreen> preview;
};

} // namespace Marivel::GUI
