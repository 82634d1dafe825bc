#pragma once

#include "engine/core/Object.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <string>

namespace engine {
class Image;
}

namespace Marivel::GUI::DanceLibrary {

class DanceLibraryCharacterPair;

// The live preview of a move: the two dancers perform its trigger over an opaque preview image;
// a move without a trigger shows no dancers and a transparent image.
class AnimationScrollView : public Common::GUI::BaseTargetViewer<std::string> {
public:
  void Setup(DanceLibraryCharacterPair* pair, engine::Image* preview);
  void Show(const std::string& trigger) override;
  void Hide() override;

private:
  engine::Ref<DanceLibraryCharacterPair> characterPair;
  engine::Ref<engine::Image> previewImage;
};

} // namespace Marivel::GUI::DanceLibrary
