#pragma once

#include "engine/core/Object.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Marivel::GUI::DanceLibrary {

class IndicatorView;

// A carousel of a move's screenshots (sprite keys): previous and next buttons that wrap round,
// and one indicator dot per picture.
class ImageScrollView : public Common::GUI::BaseTargetViewer<std::vector<std::string>> {
public:
  // `indicatorTemplate` names the registered template of one dot (an IndicatorView), made under
  // `indicatorParent`.
  void Setup(engine::Image* preview, engine::Button* previous, engine::Button* next, std::string indicatorTemplate,
             engine::GameObject* indicatorParent);

  void Show(const std::vector<std::string>& sprites) override;
  std::int32_t CurrentImageIndex() const { return currentImageIndex; }
  // Wraps round: before the first is the last, past the last the first. With no pictures it stays 0.
  void SetCurrentImageIndex(std::int32_t value);
  const std::vector<engine::Ref<IndicatorView>>& Indicators() const { return indicators; }

protected:
  void OnDisable() override;

private:
  void ShowImage(std::int32_t index);

  engine::Ref<engine::Image> previewImage;
  engine::Ref<engine::Button> previousImageButton;
  engine::Ref<engine::Button> nextImageButton;
  std::string indicatorSpawner;
  engine::Ref<engine::GameObject> indicatorParent;
  std::vector<engine::Ref<IndicatorView>> indicators;
  std::int32_t currentImageIndex = 0;
};

} // namespace Marivel::GUI::DanceLibrary
