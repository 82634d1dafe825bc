#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/tables/BreakAnnouncementRecord.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <memory>
#include <vector>

namespace Marivel::GUI {

// The break banner: slides in from the left, punches, slides out to the right and hides. The
// design is picked by how many breaks came before; the last design repeats for later breaks.
// Its wake step only reads the designs, so the scene sets the object it shows and hides.
class BreakAnnouncementView : public Common::GUI::BaseTargetViewer<int> {
public:
  static constexpr const char* SOUND_NAME = "Phase_pop_up";

  void SetImage(engine::Image* value) { image = value; }
  void SetFadeInTime(float value) { fadeInTime = value; }
  void SetPunch(float value) { punch = value; }

  void Show(const int& breaks) override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  using Record = Data::TableDatabase::Records::BreakAnnouncementRecord;

  engine::Ref<engine::Image> image;
  float fadeInTime = 0.2f;
  float punch = 0.2f;
  std::vector<std::shared_ptr<const Record>> records;
};

} // namespace Marivel::GUI
