// The screen tour: the game as the binary starts it, on SDL's offscreen driver, through every scene
// and dialog there is — the title, the curtain, a battle of each family at its intro, the markers
// of every kind mid-song, Showtime, a break, the generic popups and the out-of-HP chain — in
// English and in Russian. Each screen is written to <build>/tour/<language>/<screen>.png, and the
// tour fails for every picture drawn without its art and every label whose text does not fit its
// rectangle. A new screen joins with one line in `BattleScreens` or `Popups`.

#include "app/Autoplay.h"
#include "app/LevelRun.h"
#include "battle/dispatch/EventController.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "hud/markers/BaseEventView.h"
#include "hud/widgets/AbilityPopup.h"
#include "tests/app/support/TourCanvas.h"
#include "tests/app/support/TourFixture.h"
#include "engine/ui/RectTransform.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/hp/RestoreHPPopup.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/result/ScoreScreenView.h"
#include "menus/levelup/LevelUpDialog.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "dancers/views/CharactersPairView.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/dancers/Character.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using engine::GameObject;
using Marivel::BattleManager;
using Marivel::DialogManager;
using Marivel::Localization::LocalizationManager;

constexpr float Step = 1.0f / 30.0f;
// Game time a run may take to reach all its screens.
constexpr float TimeLimit = 240.0f;

std::shared_ptr<BattleManager> Battle() { return ContainerManager::Find<BattleManager>(); }

// The object (by name, then a child's name) is active and fully faded in.
bool Shown(std::string_view name, const char* child = nullptr) {
  GameObject* object = engine::HeadlessDriver::Find(name);
  if (object != nullptr && child != nullptr) {
    object = object->FindChild(child);
  }
  if (object == nullptr || !object->ActiveInHierarchy() || engine::CanvasGroup::EffectiveAlpha(object) < 0.99f) {
    return false;
  }
  const auto* image = object->GetComponent<engine::Image>();
  return image == nullptr || image->GetColor().a >= 0.99f;
}

// A marker of this kind, faded in and waiting for the player.
bool MarkerShown(Marivel::EventTypes type) {
  GameObject* pool = engine::HeadlessDriver::Find("EventViewsPool");
  for (int i = 0; pool != nullptr && i < pool->ChildCount(); ++i) {
    auto* view = pool->GetChild(i)->GetComponent<Marivel::GUI::QTEMarkers::BaseEventView>();
    if (view != nullptr && view->IsActiveAndEnabled() && view->IsInteractable() && !view->IsHiding() &&
        view->Target() != nullptr && view->Target()->EventType() == type) {
      return true;
    }
  }
  return false;
}

// Showtime has darkened the club (3.5 s after it started).
bool LocalShowtime() {
  auto battle = Battle();
  GameObject* blackRoom = engine::HeadlessDriver::Find("BlackRoomEffect");
  return battle != nullptr && !battle->GetPlayers().empty() && battle->GetPlayers().front().Controller != nullptr &&
         battle->GetPlayers().front().Controller->Model().ShowtimeIsActive && blackRoom != nullptr &&
         blackRoom->ActiveInHierarchy();
}

std::string L(const char* key) { return LocalizationManager::GetLocalizedString(key); }

// The break banner has slid in to the middle.
bool BannerIn() {
  GameObject* holder = engine::HeadlessDriver::Find("BreakAnnouncement");
  GameObject* banner = holder != nullptr ? holder->FindChild("Banner") : nullptr;
  return banner != nullptr && Shown("BreakAnnouncement", "Banner") &&
         std::abs(banner->transform()->LocalPosition().x) < 1.0f;
}

// The ability popup has slid in with the ability's own text (after its "activated" line).
bool AbilityInfoShown() {
  GameObject* popup = engine::HeadlessDriver::Find("AbilityPopup");
  if (popup == nullptr || !popup->ActiveInHierarchy()) {
    return false;
  }
  auto* rect = popup->GetComponent<engine::RectTransform>();
  const std::string text = engine::HeadlessDriver::ReadLabel(popup);
  return rect != nullptr && rect->AnchoredPosition().y == 0.0f && !text.empty() &&
         text != L(Marivel::GUI::AbilityPopup::ACTIVATED_KEY);
}

// The local dancer is past the first fragment: the stage mid-song.
bool LocalDancing() {
  auto battle = Battle();
  return battle != nullptr && !battle->GetPlayers().empty() && battle->GetPlayers().front().Controller != nullptr &&
         battle->GetPlayers().front().Controller->Model().CurrentAnimationFragment >= 1;
}

struct Screen {
  const char* name;
  std::function<bool()> onScreen;
};

// The moments of a battle, caught the first frame each is on screen.
const std::vector<Screen> BattleScreens = {
    {"intro-song", [] { return Shown("GameInfoView", "SongInfo"); }},
    {"intro-goal", [] { return Shown("GameInfoView", "LevelInfo"); }},
    {"tutorial", [] { return Shown("TutorialPanel"); }},
    {"marker-tap", [] { return MarkerShown(Marivel::EventTypes::Tap); }},
    {"marker-hold", [] { return MarkerShown(Marivel::EventTypes::Hold); }},
    {"marker-double", [] { return MarkerShown(Marivel::EventTypes::Double); }},
    {"marker-swipe", [] { return MarkerShown(Marivel::EventTypes::Swipe); }},
    {"showtime", [] { return LocalShowtime(); }},
    {"ability", [] { return AbilityInfoShown(); }},
    {"break", [] { return BannerIn(); }},
    {"stage-mid-song", [] { return LocalDancing(); }},
};

struct Popup {
  const char* name;
  std::function<void(DialogManager&)> open;
};

// The generic popups, opened over the running battle with the texts the game opens them with.
const std::vector<Popup> Popups = {
    {"popup-warning",
     [](DialogManager& d) {
       d.OpenWarningPopupView(L("BATTLE_LOAD_FAILED_TITLE"), L("BATTLE_LOAD_FAILED_MESSAGE"),
                              L("BATTLE_LOAD_FAILED_RETRY"), L("BATTLE_LOAD_FAILED_LEAVE"), false, false, nullptr,
                              nullptr);
     }},
    {"popup-update",
     [](DialogManager& d) {
       d.OpenWarningPopupView(L("GAME_IS_NOT_UP_TO_DATE_TITLE"), L("GAME_IS_NOT_UP_TO_DATE_ANDROID"),
                              L("GAME_IS_NOT_UP_TO_DATE_UPDATE"), L("GAME_IS_NOT_UP_TO_DATE_QUIT"), false, false,
                              nullptr, nullptr);
     }},
    {"popup-saving",
     [](DialogManager& d) {
       d.OpenWarningPopupView(L("LEVEL_RESULT_SAVING_TITLE"), L("LEVEL_RESULT_SAVING_MESSAGE"),
                              L("LEVEL_RESULT_SAVING_RETRY"), L("LEVEL_RESULT_SAVING_LATER"), false, false, nullptr,
                              nullptr);
     }},
    {"popup-confirmation",
     [](DialogManager& d) { d.OpenConfirmationPopup(L("HPDEPLETED_NOTEXT"), L("HPDEPLETED_MESSAGE2"), nullptr); }},
    {"popup-input",
     [](DialogManager& d) {
       d.OpenInputFieldPopup(L("CHANGE_NAME_POPUP_TITLE"), L("CHANGE_NAME_POPUP_MESSAGE"), "Dancer", nullptr, nullptr,
                             16, L("INPUT_FIELD_POPUP_CONFIRM"), L("INPUT_FIELD_POPUP_CANCEL"));
     }},
    {"popup-countdown", [](DialogManager& d) { d.OpenCountDownPopup(3, nullptr); }},
    {"popup-no-internet", [](DialogManager& d) { d.OpenNoInternetConnectionPopup(nullptr); }},
    {"popup-click-preventer", [](DialogManager& d) { d.OpenClickPreventerPopup(); }},
    {"received-items",
     [](DialogManager& d) {
       d.OpenReceivedItemsPopup("ACHIEVEMENTS_ITEMSRECEIVEDMESSAGE",
                                std::vector<Marivel::RewardData>{{L("RESOURCE_TYPE_SC"), "SC", 150},
                                                                 {L("RESOURCE_TYPE_BE"), "BE", 5},
                                                                 {L("RESOURCE_TYPE_EXP"), "Exp", 40},
                                                                 {L("RESOURCE_TYPE_TC"), "TC", 2}});
     }},
};

struct TourRun {
  // Written before the battle's screens: "bubble-intro-song.png".
  const char* family;
  engine::SystemLanguage language;
  int level;
  // Only the intro of the battle, or the whole tour.
  bool introOnly;
  int windowWidth = 1280;
  int windowHeight = 720;
  // Dances the level to its end for the screens after the song instead.
  bool endScreens = false;
  // The marker kind the family has none of (Waterfall levels have no doubles, Reflect no swipes).
  const char* absentMarker = nullptr;
};

class ScreenTour : public Marivel::Testing::TourFixture<> {
protected:
  void Start(const TourRun& tour) {
    run = tour;
    // The tour draws only the frames it keeps; files and the backend answer on worker threads
    // while start-up runs.
    ASSERT_NO_FATAL_FAILURE(Open(run.family, run.language, run.windowWidth, run.windowHeight,
                                 {.step = Step, .where = Marivel::Testing::FramePause::OutsideBattles}));
    StartUp([this] {
      Marivel::App::LevelRunSettings level;
      level.LevelId = run.level;
      level.Report = Marivel::App::ResultReport::KeepScoreScreen;
      Marivel::App::LevelRun::Install(level);
    });
  }

  // Writes the screen and notes what it drew without art or out of its rectangle.
  void Capture(const std::string& screen) {
    const bool shared = screen == "title" || screen == "curtain";
    const std::string file = shared ? screen : std::string(run.family) + "-" + screen;
    ASSERT_TRUE(camera->Capture(screen, file));
    captured.insert(screen);
  }

  // Runs frames until `done`, catching `screens` on the way; false when the time ran out.
  bool RunUntil(const std::vector<Screen>& screens, const std::function<bool()>& done) {
    while (engine::Time::TimeSinceStart() < TimeLimit) {
      for (const Screen& screen : screens) {
        if (!captured.contains(screen.name) && screen.onScreen()) {
          Capture(screen.name);
        }
      }
      if (done()) {
        return true;
      }
      Frame();
      // The player: every marker is answered on time once it has been on screen for a while; a
      // travelling marker once it has been seen over its slot.
      if (auto battle = Battle(); battle != nullptr && run.absentMarker != nullptr) {
        AnswerOverTheSlot(*battle);
      } else if (battle != nullptr && ++framesSinceAnswer >= 30) {
        framesSinceAnswer = 0;
        autoplay.Answer(*battle);
      }
    }
    return false;
  }

  void AnswerOverTheSlot(const BattleManager& battle) {
    std::set<const void*> touchable;
    for (const auto& controller : battle.EventControllers()) {
      auto* view =
          controller != nullptr ? dynamic_cast<Marivel::GUI::QTEMarkers::BaseEventView*>(controller->View()) : nullptr;
      if (view == nullptr || !view->IsInteractable() || !battle.IsLocalPlayer(controller->PlayerId())) {
        continue;
      }
      if (overTheSlot.contains(view)) {
        controller->FinishEvent(Marivel::App::Autoplay::ON_TIME);
      } else {
        touchable.insert(view);
      }
    }
    overTheSlot = std::move(touchable);
  }

  bool AllCaught(const std::vector<Screen>& screens) const {
    return std::all_of(screens.begin(), screens.end(), [&](const Screen& s) { return captured.contains(s.name); });
  }

  void OpenPopups() {
    auto dialogs = Dialogs();
    ASSERT_NE(dialogs, nullptr);
    BattleManager::Pause();
    for (const Popup& popup : Popups) {
      popup.open(*dialogs);
      engine::HeadlessDriver::Frames(2, Step);
      Capture(popup.name);
      dialogs->CloseAllOpenedDialogs();
      engine::HeadlessDriver::Frames(1, Step);
    }
    // The pause menu through the HUD's own button, then the countdown its resume starts.
    auto* hud = Hud();
    ASSERT_NE(hud, nullptr);
    hud->OnPauseButtonClicked();
    engine::HeadlessDriver::Frames(2, Step);
    ASSERT_NE(hud->PauseMenu(), nullptr);
    Capture("pause-menu");
    EXPECT_TRUE(engine::HeadlessDriver::Click(hud->PauseMenu()->ResumeButton()->gameObject()));
    engine::HeadlessDriver::Frames(2, Step);
    Capture("pause-countdown");
    dialogs->CloseAllOpenedDialogs();
    engine::HeadlessDriver::Frames(1, Step);
    BattleManager::Unpause();
  }

  static Marivel::GUI::BattleUIManager* Hud() {
    auto battle = Battle();
    return battle != nullptr ? dynamic_cast<Marivel::GUI::BattleUIManager*>(battle->BattleUI()) : nullptr;
  }

  // The song to its end: the rewards cards, the result of a won level, a level-up over it, and the
  // result screen of a lost level.
  void RunToTheEnd() {
    auto rewardsShown = [this] {
      auto dialogs = Dialogs();
      auto* popup = dialogs != nullptr ? dialogs->GetDialog<Marivel::PostMatchRewardsPopup>() : nullptr;
      return popup != nullptr && popup->NextButton() != nullptr &&
             engine::CanvasGroup::EffectiveAlpha(popup->NextButton()->gameObject()) >= 0.99f &&
             engine::Time::TimeSinceStart() > rewardsSince + 2.5f;
    };
    auto rewardsOpen = [this] {
      auto dialogs = Dialogs();
      if (dialogs != nullptr && dialogs->GetDialog<Marivel::PostMatchRewardsPopup>() != nullptr) {
        if (rewardsSince == 0.0f) {
          rewardsSince = engine::Time::TimeSinceStart();
        }
        return true;
      }
      return false;
    };
    ASSERT_TRUE(RunUntil({}, rewardsOpen)) << "the rewards popup never opened";
    ASSERT_TRUE(RunUntil({}, rewardsShown)) << "the rewards cards never turned";
    Capture("rewards-cards");
    auto* popup = Dialogs()->GetDialog<Marivel::PostMatchRewardsPopup>();
    EXPECT_TRUE(engine::HeadlessDriver::Click(popup->NextButton()->gameObject()));
    auto* screen = dynamic_cast<Marivel::GUI::ScoreScreenView*>(Hud() != nullptr ? Hud()->ScoreScreenView() : nullptr);
    ASSERT_NE(screen, nullptr);
    auto resultDone = [screen] { return screen->IsActiveAndEnabled() && !screen->IsInputBlocked(); };
    ASSERT_TRUE(RunUntil({}, resultDone)) << "the result screen never finished";
    engine::HeadlessDriver::Frames(2, Step);
    Capture("score-won");

    Common::EventsSystem::EventHolder<Marivel::GameEvents>::Dispatcher().Broadcast(Marivel::GameEvents::LevelUp, 7);
    engine::HeadlessDriver::Frames(10, Step);
    Capture("level-up");
    engine::HeadlessDriver::Frames(90, Step);

    // The same screen for a dance that scored nothing.
    auto battle = Battle();
    ASSERT_NE(battle, nullptr);
    auto lost = std::make_shared<Marivel::BattleStats>(*battle->GetBattleStats());
    for (auto& stat : lost->Stats) {
      stat = std::make_shared<Marivel::BattleStatsInfo>(*stat);
      stat->SetTotalScore(0.0f);
      stat->PerfectCount = stat->GreatCount = stat->GoodCount = 0;
      stat->MissesCount = 35;
      stat->MaxCombo = 0;
    }
    // The won level's end tutorial belongs to the won result, not to this one.
    if (GameObject* tutorial = engine::HeadlessDriver::Find("TutorialView")) {
      tutorial->SetActive(false);
    }
    screen->Show(lost, {});
    ASSERT_TRUE(RunUntil({}, resultDone));
    engine::HeadlessDriver::Frames(2, Step);
    Capture("score-lost");
  }

  float rewardsSince = 0.0f;

  // A team panel over the running battle: the pair view of the local player with a female and a
  // male dancer of the catalog, the name plate over the main one.
  void ShowPairView() {
    auto battle = Battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_FALSE(battle->GetPlayers().empty());
    GameObject* root = Marivel::Testing::TourCanvas("PairViewTour", 500);
    engine::RectTransform* panel = Marivel::PopupLayout::Rect(*root, "Panel", {0.0f, 0.0f}, {900.0f, 760.0f});
    panel->gameObject()->AddComponent<engine::Image>()->SetColor({0.1f, 0.03f, 0.18f, 0.95f});
    engine::RectTransform* frame =
        Marivel::PopupLayout::Rect(*panel->gameObject(), "Pair", {0.0f, 0.0f}, {820.0f, 680.0f});
    auto* pair = Marivel::Dancers::CharactersPairView::Build(*frame);
    pair->Show(battle->GetPlayers().front().Player, {std::make_shared<Marivel::Character>("1001", "tour-f"),
                                                     std::make_shared<Marivel::Character>("1002", "tour-m")});
    // As the lobby shows a member: the name above the main dancer.
    pair->SetNickNameVisible(true);
    engine::HeadlessDriver::Frames(40, Step);
    Capture("pair-view");
    engine::Object::Destroy(root);
    engine::HeadlessDriver::Frames(1, Step);
  }

  // Runs the dancer out of HP: the out-of-HP popup, the restore offer, back, then the give-up check.
  void RunOutOfHP() {
    auto battle = Battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->HPManager(), nullptr);
    ASSERT_NE(battle->LocalPlayerStats(), nullptr);
    for (int i = 0; i < 200 && Dialogs()->GetDialog<Marivel::ConfirmationPopup>() == nullptr; ++i) {
      battle->HPManager()->UpdateHP(*battle->LocalPlayerStats(), Marivel::EventRating::Miss);
      battle->HPManager()->UpdateView(*battle->LocalPlayerStats());
      engine::HeadlessDriver::Frames(1, Step);
    }
    auto* outOfHP = Dialogs()->GetDialog<Marivel::ConfirmationPopup>();
    ASSERT_NE(outOfHP, nullptr) << "no out-of-HP popup";
    engine::HeadlessDriver::Frames(2, Step);
    Capture("hp-out");
    // Above the HUD and the markers: the press lands on the button itself.
    EXPECT_TRUE(engine::HeadlessDriver::Click(outOfHP->YesButton()->gameObject()));
    engine::HeadlessDriver::Frames(2, Step);
    auto* restore = Dialogs()->GetDialog<Marivel::RestoreHPPopup>();
    ASSERT_NE(restore, nullptr) << "no restore popup";
    Capture("hp-restore");
    EXPECT_TRUE(engine::HeadlessDriver::Click(restore->NoButton()->gameObject()));
    engine::HeadlessDriver::Frames(2, Step);
    auto* again = Dialogs()->GetDialog<Marivel::ConfirmationPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(engine::HeadlessDriver::Click(again->NoButton()->gameObject()));
    engine::HeadlessDriver::Frames(2, Step);
    ASSERT_NE(Dialogs()->GetDialog<Marivel::ConfirmationPopup>(), nullptr) << "no give-up popup";
    Capture("hp-give-up");
  }

  // Every screen of the run, then the findings.
  void Tour(const TourRun& tour) {
    Start(tour);
    if (HasFatalFailure()) {
      return;
    }
    engine::Engine::Tick(Step);
    Capture("title");
    auto curtainShown = [] {
      const auto loading = ContainerManager::Find<Marivel::Application::ISceneLoadingView>();
      return loading != nullptr && loading->IsShown() && !Shown("TitleCanvas", "TitleImage");
    };
    const std::vector<Screen> curtain = {{"curtain", curtainShown}};

    if (run.endScreens) {
      RunToTheEnd();
    } else if (run.introOnly) {
      const std::vector<Screen> intro(BattleScreens.begin(), BattleScreens.begin() + 2);
      std::vector<Screen> screens = curtain;
      screens.insert(screens.end(), intro.begin(), intro.end());
      EXPECT_TRUE(RunUntil(screens, [&] { return AllCaught(screens); })) << "the intro was not reached";
    } else {
      std::vector<Screen> screens = curtain;
      for (const Screen& screen : BattleScreens) {
        if (run.absentMarker == nullptr || std::string_view(screen.name) != run.absentMarker) {
          screens.push_back(screen);
        }
      }
      // The popups come mid-song, once every marker kind of the family has been seen.
      EXPECT_TRUE(RunUntil(screens, [&] {
        for (const Screen& screen : screens) {
          if (std::string_view(screen.name).starts_with("marker-") && !captured.contains(screen.name)) {
            return false;
          }
        }
        return true;
      }));
      OpenPopups();
      ShowPairView();
      EXPECT_TRUE(RunUntil(screens, [&] { return AllCaught(screens); }));
      for (const Screen& screen : screens) {
        EXPECT_TRUE(captured.contains(screen.name)) << screen.name << " never came on screen";
      }
      RunOutOfHP();
    }

    camera->WriteMissingArt(run.family);
    EXPECT_TRUE(camera->Clean()) << "pictures in " << camera->Folder().string() << ":" << camera->Report();
  }

  TourRun run{};
  Marivel::App::Autoplay autoplay;
  int framesSinceAnswer = 0;
  std::set<const void*> overTheSlot;
  std::set<std::string> captured;
};

TEST_F(ScreenTour, BubbleEn) { Tour({"bubble", engine::SystemLanguage::English, 0, false, 1920, 1080}); }
TEST_F(ScreenTour, BubbleRu) { Tour({"bubble", engine::SystemLanguage::Russian, 0, false}); }
TEST_F(ScreenTour, WaterfallEn) {
  Tour({"waterfall", engine::SystemLanguage::English, 2, false, 1920, 1080, false, "marker-double"});
}
TEST_F(ScreenTour, WaterfallRu) {
  Tour({"waterfall", engine::SystemLanguage::Russian, 2, false, 1280, 720, false, "marker-double"});
}
TEST_F(ScreenTour, ReflectEn) {
  Tour({"reflect", engine::SystemLanguage::English, 4, false, 1920, 1080, false, "marker-swipe"});
}
TEST_F(ScreenTour, ReflectRu) {
  Tour({"reflect", engine::SystemLanguage::Russian, 4, false, 1280, 720, false, "marker-swipe"});
}
TEST_F(ScreenTour, EndEn) { Tour({"bubble", engine::SystemLanguage::English, 0, false, 1920, 1080, true}); }
TEST_F(ScreenTour, EndRu) { Tour({"bubble", engine::SystemLanguage::Russian, 0, false, 1280, 720, true}); }

} // namespace
