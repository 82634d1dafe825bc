/*
 * Shows the profile's pages one at a time for a local account and checks the texts, slots and
 * dialogs that come out. A page is registered as a template, instantiated under a common root and
 * given the account through Show, which is where it reads its data. Changes to the name or avatar
 * go to backend functions supplied by the test, which keep the callbacks instead of answering, so
 * a test can look at the page before, after and without an answer. Dialogs opened by the pages are
 * found through the fixture's dialog manager, and one frame is run before checking what has
 * closed.
 */
#include "menus/profile/ImageSelectionPopup.h"
#include "menus/profile/MultiplayerTabContentView.h"
#include "menus/profile/ProfileTabContentView.h"
#include "menus/profile/SingleplayerTabContentView.h"
#include "menus/profile/WardrobeTabContentView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/BroadcastedGUI.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/popups/InputFieldDialog.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::MainMenu {
namespace {

using Testing::Entry;

// A booster cell that only remembers what it was shown (the game's is the booster tile).
class FakeBoosterCell : public ProfileTabContentView::BoosterCell {};

// Gives each test its own dialog manager, page root and account, so a page changed by one test is
// not the page seen by the next.
class ProfileTabsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Dialogs are made from registered templates, so both registrations come before a test can
    // open one.
    GenericPopupTemplates::Register();
    ImageSelectionPopup::RegisterTemplate();
    engine::GameObject* canvas = engine::GameObject::Create("DialogCanvas");
    canvas->AddComponent<engine::RectTransform>();
    dialogs = canvas->AddComponent<DialogManager>();
    // The canvas and the parent are handed over before Initialize, so that it runs with both in
    // place.
    dialogs->SetCanvas(canvas->AddComponent<engine::Canvas>());
    dialogs->SetDialogParent(canvas->transform());
    dialogs->Initialize();
    root = engine::GameObject::Create("Pages");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 760.0f});
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    // The account page test expects this id inside its localized text.
    account->SetPlayFabId("ABC123");
  }

  // Registers the builder and instantiates it at once under the same name, with the fixture's root
  // as parent. T has to be the page component that the builder puts on the object, since that is
  // what the caller gets back.
  template <typename T>
  T* Page(const char* name, engine::TemplateRegistry::Builder builder) {
    engine::TemplateRegistry::Register(name, std::move(builder));
    return engine::TemplateRegistry::Instantiate<T>(name, root);
  }

  // The template takes a factory for its booster cells. Passing one that adds FakeBoosterCell lets
  // the page fill and expose its cells without the real tile.
  ProfileTabContentView* AccountPage() {
    return Page<ProfileTabContentView>(ProfileTabContentView::TEMPLATE, [](engine::GameObject& page) {
      ProfileTabContentView::BuildTemplate(
          page, [](engine::GameObject& parent, const std::string& name, engine::Vector2) {
            return engine::GameObject::Create(name, &parent)->AddComponent<FakeBoosterCell>();
          });
    });
  }

  DialogManager* dialogs = nullptr;
  engine::GameObject* root = nullptr;
  std::shared_ptr<PlayerAccount> account;
};

TEST_F(ProfileTabsTest, TheWinRateIsAWholePercentOfThePlayedMatches) {
  auto* page =
      Page<MultiplayerTabContentView>(MultiplayerTabContentView::TEMPLATE, &MultiplayerTabContentView::BuildTemplate);
  struct Case {
    std::uint64_t played, won;
    const char* rate;
  };
  // The rate is cut, not rounded: 2 of 3 is 66.67 and shows 66%. With no matches played it is 0%,
  // so the division by zero has to be avoided.
  for (const Case& c : {Case{3, 1, "33%"}, Case{0, 0, "0%"}, Case{3, 2, "66%"}, Case{4, 4, "100%"}}) {
    account->MultiplayerStats = {c.played, c.won};
    // std::any hands its content back only as the exact type stored, here a shared pointer to
    // PlayerAccount. The same page is shown again for each case, so Show has to read the stats
    // anew.
    page->Show(std::any(account));
    EXPECT_EQ(page->WinRate()->GetText(), c.rate);
    EXPECT_EQ(page->DancesText()->GetText(), std::to_string(c.played));
    EXPECT_EQ(page->WinsText()->GetText(), std::to_string(c.won));
  }
}

TEST_F(ProfileTabsTest, ALevelRatedBelowItsLetterCountsInTheRatingsButIsNotPassed) {
  std::vector<std::shared_ptr<GameLevel>> levels;
  // Level 1 asks for a C, level 2 for an A and level 3 for a B; the results below beat, miss and
  // exactly meet these letters.
  for (auto [id, letter] :
       {std::pair{1, RatingLetters::C}, std::pair{2, RatingLetters::A}, std::pair{3, RatingLetters::B}}) {
    auto level = std::make_shared<GameLevel>();
    level->Id = id;
    level->LetterToPass = letter;
    levels.push_back(level);
  }
  // The database is filled before the page is shown, because the passed count compares each result
  // with the letter its level asks for.
  LevelsDatabase::SetLevels(levels);
  account->SetCompletedChapters({1});
  account->SetCompletedLevels({{1, RatingLetters::S, 4, {}},
                               {2, RatingLetters::B, 2, {7}},
                               {3, RatingLetters::B, 1, {}},
                               {99, RatingLetters::S, 1, {}}});
  auto* page = Page<SingleplayerTabContentView>(SingleplayerTabContentView::TEMPLATE,
                                                &SingleplayerTabContentView::BuildTemplate);
  page->Show(std::any(account));
  EXPECT_EQ(page->ChaptersText()->GetText(), "1");
  // Level 2 wants an A, and level 99 is not in the database.
  EXPECT_EQ(page->LevelsText()->GetText(), "2");
  // The third field of each result is summed over all four entries, 4 + 2 + 1 + 1 = 8, so the
  // failed level 2 and the unknown level 99 count here.
  EXPECT_EQ(page->TotalText()->GetText(), "8");
  // The rating counters take every result too: S comes from levels 1 and 99, B from levels 2 and
  // 3, and the other two letters stay at 0.
  EXPECT_EQ(page->RatingText(0)->GetText(), "2");
  EXPECT_EQ(page->RatingText(1)->GetText(), "0");
  EXPECT_EQ(page->RatingText(2)->GetText(), "2");
  EXPECT_EQ(page->RatingText(3)->GetText(), "0");
}

TEST_F(ProfileTabsTest, TheWardrobeShowsEveryEmptySlotHidden) {
  auto* page = Page<WardrobeTabContentView>(WardrobeTabContentView::TEMPLATE, &WardrobeTabContentView::BuildTemplate);
  // Set before Show on purpose: Show draws the slots again from the account, so this sprite must
  // not survive it.
  page->SetSpriteForSlot("Legs", "Wardrobe/DiscoSkirt");
  page->Show(std::any(account));
  // Slot names and elements share their indexes, so a failure can print the name of the slot that
  // stayed visible.
  for (std::size_t i = 0; i < WardrobeTabContentView::SLOTS.size(); ++i) {
    EXPECT_FALSE(page->Element(i)->gameObject()->ActiveSelf()) << WardrobeTabContentView::SLOTS[i];
  }
  EXPECT_EQ(page->SkillAttributeText()->GetText(), "0");
  page->SetSpriteForSlot("Feet", "Wardrobe/DiscoShoes");
  // Once the page is shown, giving a slot a sprite is enough to make it visible; index 4 is the
  // element of "Feet".
  EXPECT_TRUE(page->Element(4)->gameObject()->ActiveSelf());
  page->SetSpriteForSlot("Hat", "Wardrobe/DiscoShoes"); // no such slot: logged, nothing shown
}

TEST_F(ProfileTabsTest, TheAccountPageShowsTheAccountAndAcceptedRenamesOnly) {
  // The catalog holds a Miss and a Score booster but no Perfect one. The cells below have fixed
  // places by buff type: packed in catalog order, 5001 would slide into cell 1, but it has to stay
  // in cell 2.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Entry("5003", "Buff", R"({"Type":"Buff","BuffType":"Miss","IconAddressable":"Icons/Boosters/Miss"})"),
      Entry("5001", "Buff", R"({"Type":"Buff","BuffType":"Score","IconAddressable":"Icons/Boosters/Score"})")});
  account->InitializeExperienceModel(4, 0);
  // The data is tab separated, a header row and then one row for each key. The {0} takes the
  // account's id, which gives "Player ID: ABC123".
  Localization::LocalizationManager::SetLocalizationFileData("KEYS\tEnglish\nGENERAL_PLAYER_ID\tPlayer ID: {0}");
  ProfileTabContentView* page = AccountPage();
  std::vector<ProfileTabContentView::Done> saves;
  // The save function only stores its callback, so a rename stays open until the test calls the
  // stored entry. The avatar function is left null because this test never confirms an avatar.
  page->SetBackend(nullptr, [&saves](ProfileTabContentView::Done done) { saves.push_back(std::move(done)); });
  page->Show(std::any(account));
  EXPECT_EQ(page->NameText()->GetText(), "Dancer");
  EXPECT_EQ(page->PlayFabIdText()->GetText(), "Player ID: ABC123");
  EXPECT_EQ(page->Booster(0)->Target()->Item().ItemId, "5003");
  EXPECT_EQ(page->Booster(1)->Target(), nullptr); // no Perfect booster in the catalog
  EXPECT_EQ(page->Booster(2)->Target()->Item().ItemId, "5001");

  int renamed = 0;
  Common::EventsSystem::EventHolder<BroadcastedGUI>::Dispatcher().AddListener<>(BroadcastedGUI::NicknameChanged,
                                                                                [&renamed] { ++renamed; });
  // Renames through the real dialog: opens it with the button, types, confirms, then runs a frame
  // so the next call does not meet the old dialog. A failed ASSERT_NE leaves only this lambda, not
  // the test, which is why the callers check the size of saves before going on.
  const auto rename = [&](const std::string& name) {
    page->ChangeNicknameButton()->OnClick().Invoke();
    auto* input = dialogs->GetDialog<InputFieldDialog>();
    ASSERT_NE(input, nullptr);
    input->Field()->SetText(name);
    input->ConfirmButton()->OnClick().Invoke();
    engine::HeadlessDriver::Frames(1, 0.05f);
  };
  // Refused by the backend: no broadcast, the page keeps the name it showed.
  rename("Refused");
  // The save function has no failure callback, so a refusal is simply an entry that is never
  // called; saves[0] stays that way.
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(renamed, 0);
  EXPECT_EQ(page->NameText()->GetText(), "Dancer");
  // Accepted: every listener, this page included, shows the new name.
  rename("Star");
  ASSERT_EQ(saves.size(), 2u);
  // The new name and the broadcast come only with this call, not with the confirm click before it.
  saves[1]();
  EXPECT_EQ(renamed, 1);
  EXPECT_EQ(page->NameText()->GetText(), "Star");
  // A hidden page no longer listens.
  page->Hide();
  // The name is changed and broadcast by hand, so only a page still listening would pick up
  // "Later".
  account->SetPlayerName("Later");
  Common::EventsSystem::EventHolder<BroadcastedGUI>::Dispatcher().Broadcast(BroadcastedGUI::NicknameChanged);
  EXPECT_EQ(page->NameText()->GetText(), "Star");
}

TEST_F(ProfileTabsTest, TheAvatarPickerOffersEachDancerIconOnceAndSavesTheChoiceBehindABlocker) {
  // Characters 1001 and 1003 share one icon, so three catalog entries must give two pictures, in
  // the order in which they first appear.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Entry("1001", "Character",
            R"({"Type":"Character","Sex":"Female","AbilityType":"Heal","IconAddressable":"Icons/Dancers/Mira"})"),
      Entry("1002", "Character",
            R"({"Type":"Character","Sex":"Male","AbilityType":"Heal","IconAddressable":"Icons/Dancers/Teo"})"),
      Entry("1003", "Character",
            R"({"Type":"Character","Sex":"Female","AbilityType":"Heal","IconAddressable":"Icons/Dancers/Mira"})")});
  EXPECT_EQ(ProfileTabContentView::AvatarAddressables(),
            (std::vector<std::string>{"Icons/Dancers/Mira", "Icons/Dancers/Teo"}));
  // Written in lower case to differ from the catalog's spelling, which the preselection has to
  // bridge.
  account->AvatarAddressable = "icons/dancers/teo";
  ProfileTabContentView* page = AccountPage();
  std::vector<std::pair<ProfileTabContentView::Done, ProfileTabContentView::Done>> updates;
  // Each request keeps its two callbacks as a pair, success first and failure second, so the test
  // decides when and how a save ends.
  page->SetBackend(
      [&updates](std::string, ProfileTabContentView::Done ok, ProfileTabContentView::Done failed) {
        updates.emplace_back(std::move(ok), std::move(failed));
      },
      nullptr);
  int avatarChanged = 0;
  Common::EventsSystem::EventHolder<BroadcastedGUI>::Dispatcher().AddListener<>(BroadcastedGUI::AvatarChanged,
                                                                                [&avatarChanged] { ++avatarChanged; });
  page->Show(std::any(account));
  page->ChangeAvatarButton()->OnClick().Invoke();
  auto* picker = dialogs->GetDialog<ImageSelectionPopup>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->ImageViews().size(), 2u);
  // The preselection matches ignoring case.
  EXPECT_TRUE(picker->ImageViews()[1]->ImageToggle()->IsOn());
  EXPECT_FALSE(picker->ImageViews()[0]->ImageToggle()->IsOn());
  // The pictures exclude each other: turning on the first must turn off the preselected second.
  picker->ImageViews()[0]->ImageToggle()->SetIsOn(true);
  EXPECT_FALSE(picker->ImageViews()[1]->ImageToggle()->IsOn());

  // A failed save closes the blocker and keeps the avatar.
  picker->ConfirmButton()->OnClick().Invoke();
  ASSERT_EQ(updates.size(), 1u);
  // The blocker is up while the save is pending, since neither callback has been called yet.
  EXPECT_EQ(dialogs->GetDialog<ClickPreventerPopup>() != nullptr, true);
  updates[0].second();
  engine::HeadlessDriver::Frames(1, 0.05f);
  EXPECT_EQ(dialogs->GetDialog<ClickPreventerPopup>(), nullptr);
  // The account still has its old lower-case value, so the choice is written on success and not on
  // confirm.
  EXPECT_EQ(account->AvatarAddressable, "icons/dancers/teo");
  EXPECT_EQ(avatarChanged, 0);
  // The picker stays open; a second confirm goes through.
  ASSERT_NE(dialogs->GetDialog<ImageSelectionPopup>(), nullptr);
  // No picture is picked again: the choice made before the failed save has to still be selected.
  picker->Confirm();
  ASSERT_EQ(updates.size(), 2u);
  updates[1].first();
  engine::HeadlessDriver::Frames(1, 0.05f);
  // The saved value is the picture's own catalog spelling.
  EXPECT_EQ(account->AvatarAddressable, "Icons/Dancers/Mira");
  EXPECT_EQ(avatarChanged, 1);
  EXPECT_EQ(dialogs->GetDialog<ClickPreventerPopup>(), nullptr);
}

TEST_F(ProfileTabsTest, APickerWithoutPicturesConfirmsItsPreselectionAndClosesWhenAsked) {
  std::vector<std::string> confirmed;
  // With an empty picture list there is nothing to select, so confirming has to hand over the
  // default it was given. The true asks the popup to close itself after confirming, unlike the
  // avatar picker, which stays open while its save runs.
  auto* picker = dialogs->OpenImageSelectionPopup(ImageSelectionData(
      "Title", "OK", "Stickers/None", true, {}, [&confirmed](const std::string& a) { confirmed.push_back(a); }));
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->ImageViews().empty());
  EXPECT_EQ(picker->TitleText()->GetText(), "Title");
  picker->Confirm();
  engine::HeadlessDriver::Frames(1, 0.05f);
  EXPECT_EQ(confirmed, std::vector<std::string>{"Stickers/None"});
  EXPECT_EQ(dialogs->GetDialog<ImageSelectionPopup>(), nullptr);
  // The text joins the addressables with spaces and leaves out the closing flag and the callback.
  EXPECT_EQ(ImageSelectionData("T", "C", "a", false, {"x", "y"}, nullptr).ToString(),
            "Title: T, ConfirmButtonText: C, DefaultSelected: a, ImageAddressables: x y");
}

} // namespace
} // namespace Marivel::MainMenu
