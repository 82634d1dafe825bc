/*
 * Picks a banner sprite by break count and plays it as one tween sequence across the screen, with
 * a sound at the start. Awake copies the table's rows once, and Show searches that copy. The
 * sequence hides the view at its end, and it is tied to the banner's transform so that a new Show
 * or destruction can stop it.
 */
#include "hud/widgets/BreakAnnouncementView.h"

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/TDB.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Marivel::GUI {
namespace {
namespace tw = platform::tween;
} // namespace

void BreakAnnouncementView::Awake() {
  records.clear();
  if (auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<Record>()) {
    records = table->Records();
  }
}

void BreakAnnouncementView::Show(const int& breaks) {
  BaseTargetViewer::Show(breaks);
  // The count is capped at the last index, which relies on row ids running from 0: with 4 rows, 7
  // breaks look up id 3. With no rows the id is -1, nothing matches and the warning branch is
  // taken.
  const int id = std::min(static_cast<int>(records.size()) - 1, breaks);
  const auto found = std::find_if(records.begin(), records.end(), [id](const std::shared_ptr<const Record>& row) {
    return row != nullptr && row->Id() == id;
  });
  if (found == records.end()) {
    engine::Debug::LogWarning("Break announcement sprite not found for id " + std::to_string(breaks));
    return;
  }
  if (engine::Image* picture = image.Get()) {
    picture->SetSprite((*found)->Sprite());
  }
  engine::Transform* banner = transform();
  // On a 1920 wide screen the banner travels from -2304 through 0 to 2304; y and z are kept.
  const float offScreen = static_cast<float>(engine::Screen::Width()) * 1.2f;
  tw::Tweens::Kill(banner);
  const engine::Vector3 local = banner->LocalPosition();
  banner->SetLocalPosition({-offScreen, local.y, local.z});

  engine::Ref<BreakAnnouncementView> self(this);
  auto sequence = tw::Tweens::CreateSequence();
  sequence->Append(tw::TransformTweens::MoveLocalX(banner, 0.0f, fadeInTime));
  sequence->Append(tw::TransformTweens::PunchScale(banner, engine::Vector3{1.0f, 1.0f, 1.0f} * punch, 0.5f, 0, 0.0f));
  sequence->AppendInterval(0.5f);
  sequence->Append(tw::TransformTweens::MoveLocalX(banner, offScreen, fadeInTime));
  sequence->AppendCallback([self] {
    if (BreakAnnouncementView* view = self.Get()) {
      view->Hide();
    }
  });
  // Without this target, Kill on the banner would not find the sequence as a whole.
  sequence->SetTarget(banner);
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string(SOUND_NAME));
}

void BreakAnnouncementView::OnDestroy() {
  tw::Tweens::Kill(transform());
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
