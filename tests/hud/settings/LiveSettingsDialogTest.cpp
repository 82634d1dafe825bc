/*
 * Checks the live settings dialog by working its real switchers, tabs and default buttons. A
 * choice travels two ways: it is stored in the application's LiveSettings, and it is reported as a
 * ModeChanged event that carries the marker family, on which the preview rebuilds itself. The
 * fixture listens to the same event and records the families, so tests can compare control, stored
 * value, report and preview. The preview is also watched frame by frame, since its samples move
 * and play their effects by themselves.
 */
#include "hud/settings/LiveSettingsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/common/EnumNames.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/widgets/Switcher.h"
#include "hud/settings/LiveSettingsEvents.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTemplates.h"
#include "hud/markers/SlotMarkerGraphicComponent.h"
#include "hud/settings/MarkerSpritesChanger.h"
#include "hud/slots/ReflectQTESlotsView.h"
#include "hud/settings/PreviewScreen.h"
#include "hud/settings/SoundEffectChanger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::LiveSettings;
using Marivel::LiveSettingsEvents;
using Marivel::QTEType;
using Marivel::GUI::LiveSettingsDialog;
using Marivel::GUI::Switcher;

// The dialog over the shipped appearance tables, with every ModeChanged recorded.
class LiveSettingsDialogTest : public testing::Test {
protected:
  void SetUp() override {
    Marivel::Application::ApplicationSettings settings;
    settings.LiveSettings.Init();
    app = std::make_shared<Marivel::Application::ApplicationManager>(nullptr, std::move(settings), nullptr);
    ContainerManager::AddOrReplace(app);
    // The callback is held as a member because TearDown has to pass the same one to remove it.
    listener = Common::EventsSystem::Callback<QTEType>([this](const QTEType& type) { changes.push_back(type); });
    // Listening starts before the dialog is built, since opening it already sends reports and the
    // first test reads them.
    Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().AddListener(LiveSettingsEvents::ModeChanged,
                                                                                    listener);
    // The preview's sample markers and slot rows, as the game registers them at start-up.
    Marivel::MarkerTemplates::RegisterMarkerTemplates();
    engine::GameObject* root = engine::GameObject::Create("LiveSettingsDialog");
    LiveSettingsDialog::BuildTemplate(*root);
    dialog = root->GetComponent<LiveSettingsDialog>();
    // Two frames let the new components start before a test touches them.
    engine::HeadlessDriver::Frames(2);
  }
  // The dispatcher outlives the fixture; a listener left on it would call into a destroyed object
  // through `this`.
  void TearDown() override {
    Common::EventsSystem::EventHolder<LiveSettingsEvents>::Dispatcher().RemoveListener(LiveSettingsEvents::ModeChanged,
                                                                                       listener);
  }

  LiveSettings& Live() { return app->GetApplicationSettings().LiveSettings; }
  Switcher* Find(const char* name) { return engine::HeadlessDriver::Find(name)->GetComponent<Switcher>(); }

  std::shared_ptr<Marivel::Application::ApplicationManager> app;
  Common::EventsSystem::Callback<QTEType> listener;
  // Families in report order, so `back()` is the latest one.
  std::vector<QTEType> changes;
  LiveSettingsDialog* dialog = nullptr;
};

TEST_F(LiveSettingsDialogTest, OpeningReportsEveryFamilyAndThePreviewEndsOnTheLastWithOneSlotRow) {
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), QTEType::Waterfall);
  EXPECT_EQ(dialog->Preview()->ShownFamily(), QTEType::Waterfall);
  // Every report rebuilt the preview; only the last copy of the slot row is left.
  EXPECT_EQ(dialog->Preview()->SlotRowCopies(), 1);
  // The same family twice must replace the row, not stack a second one; Bubble shows no slot row,
  // so the count then falls to 0.
  dialog->Preview()->OnModeChanged(QTEType::Reflect);
  dialog->Preview()->OnModeChanged(QTEType::Reflect);
  EXPECT_EQ(dialog->Preview()->SlotRowCopies(), 1);
  dialog->Preview()->OnModeChanged(QTEType::Bubble);
  EXPECT_EQ(dialog->Preview()->SlotRowCopies(), 0);
}

TEST_F(LiveSettingsDialogTest, SwitchersStopAtTheirEndsAndTheSameChoiceIsReportedWithoutStoring) {
  Switcher* waterfall = Find("EffectSwitcher0");
  ASSERT_GT(waterfall->MaxIndex, 0);
  // MaxIndex is one past the last choice: with a MaxIndex of 3 the choices are 0 to 2, and 2 is
  // the end.
  waterfall->SetSwitcherIndex(waterfall->MaxIndex - 1);
  EXPECT_EQ(Live().WaterfallTapEffectIndex(), waterfall->MaxIndex - 1);
  changes.clear();
  // Next on the last choice neither wraps round nor reports.
  waterfall->Next();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(waterfall->SwitcherIndex(), waterfall->MaxIndex - 1);

  // Choosing the index already set still sends one report, unlike a step past the end.
  waterfall->SetSwitcherIndex(waterfall->MaxIndex - 1);
  EXPECT_EQ(changes, std::vector<QTEType>{QTEType::Waterfall});

  Switcher* reflectSlots = Find("ReflectSlotsSwitcher");
  reflectSlots->SetSwitcherIndex(0);
  changes.clear();
  reflectSlots->Previous();
  EXPECT_TRUE(changes.empty());
}

TEST_F(LiveSettingsDialogTest, TabsStoreTheirSetsAndDefaultsGoBackToTheFirst) {
  auto* sprites = dialog->Sprites();
  const auto& settable = sprites->Settable(0);
  // At least two sets are needed: tab 1 is chosen, and the default must then go back to a
  // different one.
  ASSERT_GE(settable.size(), 2u);
  sprites->Tab(0, 1)->Toggle()->SetIsOn(true);
  // The settings hold the value listed for the tab, which need not equal the tab's position.
  EXPECT_EQ(Live().WaterfallMarkerSpriteIndex(), settable[1]);
  EXPECT_EQ(changes.back(), QTEType::Waterfall);
  EXPECT_TRUE(engine::HeadlessDriver::Click("SpritesDefault"));
  EXPECT_EQ(Live().WaterfallMarkerSpriteIndex(), settable[0]);

  // Written straight into the settings, past the dialog, so that the default button starts from
  // the last sound and not from the first.
  Live().SetAudioIndex(dialog->Sounds()->SettableIds().back());
  EXPECT_TRUE(engine::HeadlessDriver::Click("SoundsDefault"));
  EXPECT_EQ(Live().AudioIndex(), 0);
}

TEST_F(LiveSettingsDialogTest, TabsSitInTheirFamilysArea) {
  using Marivel::GUI::MarkerSpritesChanger;
  auto* sprites = dialog->Sprites();
  // The areas are laid out in the changer's family order, under the family's name.
  const char* areas[] = {"SpritesArea0", "SpritesArea1", "SpritesArea2"};
  // Listed in the same order as the changer's families, so one index picks the area, the getter
  // and the expected report.
  const std::function<int()> stored[] = {[this] { return Live().WaterfallMarkerSpriteIndex(); },
                                         [this] { return Live().ReflectMarkerSpriteIndex(); },
                                         [this] { return Live().BubbleMarkerSpriteIndex(); }};
  for (int family = 0; family < MarkerSpritesChanger::FAMILIES; ++family) {
    SCOPED_TRACE(Common::EnumName(MarkerSpritesChanger::ORDER[static_cast<std::size_t>(family)]));
    const auto& settable = sprites->Settable(family);
    ASSERT_FALSE(settable.empty());
    engine::GameObject* area = engine::HeadlessDriver::Find(areas[family]);
    ASSERT_NE(area, nullptr);
    for (int k = 0; k < static_cast<int>(settable.size()); ++k) {
      auto* tab = sprites->Tab(family, k);
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(tab->gameObject()->Parent(), area);
      // A group per area keeps a choice in one family from switching off a tab in another.
      EXPECT_EQ(tab->Toggle()->Group(), area->GetComponent<engine::ToggleGroup>());
    }
    const int last = static_cast<int>(settable.size()) - 1;
    sprites->Tab(family, last)->Toggle()->SetIsOn(true);
    EXPECT_EQ(stored[family](), settable[static_cast<std::size_t>(last)]);
    EXPECT_EQ(changes.back(), MarkerSpritesChanger::ORDER[static_cast<std::size_t>(family)]);
  }
}

using Sample = Marivel::GUI::PreviewAnimations::Sample;

// Null when the sample or its graphic component is absent, so callers check the result before use.
Marivel::GUI::EventFeedbackView* FeedbackOf(Marivel::GUI::PreviewScreen& preview, Sample sample) {
  auto* view = preview.SampleOf(sample);
  auto* graphic = view != nullptr
                      ? view->gameObject()->GetComponent<Marivel::GUI::QTEMarkers::SlotMarkerGraphicComponent>()
                      : nullptr;
  return graphic != nullptr ? graphic->GetEventFeedbackView() : nullptr;
}

// An effect counts as playing while its object is active in the hierarchy; entries without an
// object are passed over. The feedback itself must not be null.
bool EffectPlaying(Marivel::GUI::EventFeedbackView* feedback) {
  for (const auto& effect : feedback->Effects()) {
    if (effect.value && effect.value->ActiveInHierarchy()) {
      return true;
    }
  }
  return false;
}

TEST_F(LiveSettingsDialogTest, ThePreviewLandsEachSampleWithItsEffectAndReInitialisingAddsNoEffects) {
  Marivel::GUI::PreviewScreen& preview = *dialog->Preview();
  preview.OnModeChanged(QTEType::Waterfall);
  const Sample waterfall[] = {Sample::TapLine, Sample::HoldLine, Sample::SwipeLine};
  // Latched over the frames: samples and effects come and go, so a single look at the end could
  // miss them.
  std::map<Sample, bool> shown;
  std::map<Sample, bool> played;
  bool reflectShown = false;
  for (int frame = 0; frame < 200; ++frame) {
    engine::HeadlessDriver::Frames(1);
    for (const Sample sample : waterfall) {
      ASSERT_NE(FeedbackOf(preview, sample), nullptr);
      shown[sample] = shown[sample] || preview.SampleOf(sample)->gameObject()->ActiveSelf();
      played[sample] = played[sample] || EffectPlaying(FeedbackOf(preview, sample));
    }
    // One frame with the Reflect sample active is enough to fail the check after the loop.
    reflectShown = reflectShown || preview.SampleOf(Sample::TapReflect)->gameObject()->ActiveSelf();
  }
  for (const Sample sample : waterfall) {
    EXPECT_TRUE(shown[sample]) << static_cast<int>(sample);
    EXPECT_TRUE(played[sample]) << static_cast<int>(sample);
  }
  EXPECT_FALSE(reflectShown);

  // A sample lands on its slot row: the Reflect one on the row's one target slot.
  preview.OnModeChanged(QTEType::Reflect);
  auto* row = preview.SlotRowCopy()->GetComponentInChildren<Marivel::GUI::QTEMarkers::QTESlots::ReflectQTESlotsView>();
  ASSERT_NE(row, nullptr);
  Marivel::GUI::EventFeedbackView* landing = FeedbackOf(preview, Sample::TapReflect);
  ASSERT_NE(landing, nullptr);
  // Stops on the first frame with an effect, while the sample still lies where it landed; running
  // on could let it move before the heights are compared. The limit of 200 frames keeps a missing
  // effect from looping forever.
  for (int frame = 0; frame < 200 && !EffectPlaying(landing); ++frame) {
    engine::HeadlessDriver::Frames(1);
  }
  ASSERT_TRUE(EffectPlaying(landing));
  EXPECT_NEAR(preview.SampleOf(Sample::TapReflect)->transform()->Position().y, row->GetTargetSlotPosition(0).y, 1.0f);
  preview.OnModeChanged(QTEType::Waterfall);

  // Every report re-initialises the family's sample: its effect copies are replaced, not added to.
  engine::GameObject* effects = FeedbackOf(preview, Sample::TapLine)->gameObject();
  // Frames run before each count so that replaced copies are gone; otherwise they could be counted
  // along with the new ones.
  engine::HeadlessDriver::Frames(2);
  const int copies = effects->ChildCount();
  ASSERT_GT(FeedbackOf(preview, Sample::TapLine)->Effects().size(), 0u);
  // Five more reports would raise the child count if each one added its copies.
  for (int i = 0; i < 5; ++i) {
    preview.OnModeChanged(QTEType::Waterfall);
  }
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(effects->ChildCount(), copies);
  EXPECT_EQ(preview.SlotRowCopies(), 1);
}

} // namespace
