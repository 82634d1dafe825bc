/*
 * Shows a stub music player in the HUD's audio view by way of the displayer and follows what the
 * view makes of it. The view is built first, then the viewers controller is initialised, and then
 * the displayer is taken from the container. From there the player's signals update labels and
 * slider, until hiding the view ends its subscriptions.
 */
#include "hud/widgets/AudioPlayerView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ui/IDisplayer.h"
#include "foundation/ui/ViewersController.h"

#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace {

using Marivel::IAudioPlayer;
using Marivel::GUI::AudioPlayerView;

// A music player that plays nothing and says what it is told to.
class StubPlayer : public IAudioPlayer {
public:
  engine::Connection ConnectTimingChanged(std::function<void()> handler) override {
    return timing.Connect(std::move(handler));
  }
  engine::Connection ConnectClipChanged(std::function<void()> handler) override {
    return clip.Connect(std::move(handler));
  }
  bool IsPlaying() const override { return true; }
  float CurrentTime() const override { return now; }
  float ClipDuration() const override { return duration; }
  const std::shared_ptr<engine::AudioClip>& CurrentClip() const override { return audio; }
  int Bpm() const override { return 92; }
  const std::string& DisplayName() const override { return name; }
  void Play() override {}
  void Pause() override {}
  void PlayImmediate() override {}
  void PauseImmediate() override {}
  void RewindForward() override {}
  void RewindBack() override {}
  void Initialize(const std::shared_ptr<engine::AudioClip>&, const std::string&, int) override {}

  // Sets the time before it raises the signal, so a handler that reads CurrentTime gets the new
  // value.
  void Tick(float time) {
    now = time;
    timing.Invoke();
  }

  engine::Signal<> timing;
  engine::Signal<> clip;
  // The clip's name lacks the space in the display name, so the label shows which of the two was
  // used.
  std::shared_ptr<engine::AudioClip> audio = engine::AudioClip::CreateSilent("NightDrive", 1.0f);
  std::string name = "Night Drive";
  float now = 0.0f;
  float duration = 100.0f;
};

class AudioPlayerViewTest : public testing::Test {
protected:
  void SetUp() override {
    // {1:00} pads the seconds to two digits, which turns 1 and 5 into 1:05.
    Marivel::Localization::LocalizationManager::SetLocalizationFileData(
        "AUDIO_PLAYER_VIEW_BPM\t{0} · {1} BPM\nAUDIO_PLAYER_VIEW_TIMING\t{0} / {1}\n"
        "AUDIO_PLAYER_VIEW_TIME_FORMAT\t{0}:{1:00}");
    root = engine::GameObject::Create("RegularCanvas");
    root->AddComponent<engine::RectTransform>();
    view = AudioPlayerView::Build(*root);
    root->AddComponent<Common::GUI::ViewersController>()->Init();
    displayer = Common::Container::ContainerManager::Find<Common::GUI::IDisplayer>();
  }
  // The container and the localization data are reached through static calls, so they are reset
  // here and do not carry over to the next test.
  void TearDown() override { engine::StaticResets::RunAll(); }

  void Display(const std::shared_ptr<IAudioPlayer>& player) {
    // std::any gives its content back only under the exact type stored. The parameter is a pointer
    // to the interface, so the any holds that and not a pointer to the stub. The type index names
    // the interface as well.
    displayer->DisplayTargetViewer().Invoke(std::any(player), nullptr, std::type_index(typeid(IAudioPlayer)));
  }
  engine::Text* Label(const char* name) const {
    return view->gameObject()->FindChild(name)->GetComponent<engine::Text>();
  }

  engine::GameObject* root = nullptr;
  AudioPlayerView* view = nullptr;
  std::shared_ptr<Common::GUI::IDisplayer> displayer;
};

TEST_F(AudioPlayerViewTest, TheBattlesPlayerIsShownFollowedAndHiddenThroughTheDisplayer) {
  ASSERT_NE(displayer, nullptr);
  EXPECT_FALSE(view->gameObject()->ActiveSelf()) << "hidden until the battle has its music";
  auto player = std::make_shared<StubPlayer>();
  Display(player);
  ASSERT_TRUE(view->gameObject()->ActiveSelf());
  EXPECT_EQ(Label("ClipName")->GetText(), "Night Drive · 92 BPM");
  player->Tick(65.5f);
  // 65.5 s is cut to 65, which is 1:05, and the length of 100 s is 1:40.
  EXPECT_EQ(Label("Timing")->GetText(), "1:05 / 1:40");
  // The slider takes the share played without cutting it: 65.5 / 100 = 0.655.
  EXPECT_FLOAT_EQ(view->gameObject()->FindChild("Timeline")->GetComponent<engine::Slider>()->Value(), 0.655f);

  displayer->Hide(std::type_index(typeid(IAudioPlayer)));
  EXPECT_FALSE(view->gameObject()->ActiveSelf());
  // A handler left behind would still be called by the player after the view has let it go.
  EXPECT_TRUE(!player->timing.HasHandlers() && !player->clip.HasHandlers()) << "no longer subscribed";
}

TEST_F(AudioPlayerViewTest, APlayerDisposedBeforeTheViewIsLetGo) {
  auto player = std::make_shared<StubPlayer>();
  Display(player);
  // Gives up the test's reference while the view is still showing the player and has not been told
  // to hide.
  player.reset();
  // The tear-down ends the music before the HUD: hiding and destroying the view touch nothing.
  view->Hide();
  engine::Object::Destroy(root);
}

} // namespace
