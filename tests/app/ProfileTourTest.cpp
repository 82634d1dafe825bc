// The profile's screens on SDL's offscreen driver, in English and in Russian: the profile panel on
// each of its tabs, the avatar picker, and the dancer, booster and attribute tiles in their
// states. Each picture goes to <build>/tour/<language>/profile-<screen>.png; the tour fails for
// every picture drawn without its art and every label that does not fit its rectangle.

#include "character_menu/attributes/ComparedDanceAttributesView.h"
#include "character_menu/attributes/DanceAttributesView.h"
#include "character_menu/attributes/ItemDanceAttributesView.h"
#include "character_menu/tiles/BuffView.h"
#include "character_menu/tiles/CharacterPairView.h"
#include "character_menu/tiles/SelectableCharacterView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/serialization/JsonSerializer.h"
#include "game/profile/ProfileComposition.h"
#include "menus/profile/ImageSelectionPopup.h"
#include "menus/profile/PlayerProfileDialog.h"
#include "menus/profile/ProfileTabContentView.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "progression/inventory/InventorySlotModel.h"
#include "progression/leveling/ExperienceTable.h"
#include "progression/levels/GameLevel.h"
#include "tests/app/support/TourCanvas.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;
using Social::Attributes;
using Social::DanceAttributes;

using Testing::ReadFile;

// The shipped catalog with each item's custom data, as the login reads it.
std::vector<CatalogItem> ShippedCatalog() {
  const fs::path content = fs::path(MARIVEL_SOURCE_DIR) / "content";
  std::vector<CatalogItem> items;
  const nlohmann::json seed = nlohmann::json::parse(ReadFile(content / "backend" / "catalog.json"));
  for (const auto& entry : seed.at("Catalog")) {
    CatalogItem item;
    // ItemId and ItemClass go through at(), which throws when the key is absent, so a broken
    // catalog entry stops the test here. DisplayName goes through value() and falls back to an
    // empty string.
    item.ItemId = entry.at("ItemId").get<std::string>();
    item.ItemClass = entry.at("ItemClass").get<std::string>();
    item.DisplayName = entry.value("DisplayName", "");
    // Custom data lives in one file per item, found by its id: item 5001 reads 5001.json. An item
    // added to the catalog needs a file of the same name beside the others.
    item.CustomData = ReadFile(content / "QV_Catalog_CustomData" / (item.ItemId + ".json"));
    items.push_back(item);
  }
  return items;
}

engine::Text* Caption(engine::GameObject& parent, const std::string& text, engine::Vector2 position) {
  engine::Text* label = PopupLayout::Label(parent, "Caption", position, {300.0f, 44.0f}, 28.0f);
  label->SetText(text);
  return label;
}

// Open fills the static tables and builds the account, Tour walks the panel and the avatar picker,
// and TilesAndAttributes draws the tiles on a board of its own. The steps share the account and
// the dialog manager kept in the fields below.
class ProfileTour : public Testing::TourFixture<> {
protected:
  // Hides the fixture's Open of the same name, hence the qualified call inside. A fatal failure in
  // that call returns from this function alone, so the caller has to check HasFatalFailure before
  // going on.
  void Open(engine::SystemLanguage language, int width, int height) {
    ASSERT_NO_FATAL_FAILURE(TourFixture::Open("profile", language, width, height, {.pause = {}}));
    Testing::UseShippedTexts(language);
    ItemsCatalog::SetItems(ShippedCatalog());
    std::vector<LevelingUpData> levels;
    for (int level = 1; level <= 20; ++level) {
      // The third argument grows with the square of the level: 0 for level 1, 100 for level 2,
      // 1600 for level 5, 2500 for level 6. MakeAccount's player at level 5 with 1930 sits between
      // the last two, so the two places must change together.
      levels.emplace_back(DanceAttributes(), level, (level - 1) * (level - 1) * 100, std::vector<PlayFabPrice>{});
    }
    ExperienceTable::SetPlayerExperienceLevels(levels);
    std::vector<std::shared_ptr<GameLevel>> story;
    for (int id = 1; id <= 6; ++id) {
      auto level = std::make_shared<GameLevel>();
      level->Id = id;
      // Level 4 asks for an A while the others ask for a C. MakeAccount records a B for level 4,
      // one letter short, and nothing for level 6, so the story holds passed, short and unplayed
      // levels.
      level->LetterToPass = id == 4 ? RatingLetters::A : RatingLetters::C;
      story.push_back(level);
    }
    LevelsDatabase::SetLevels(story);
    MakeAccount();
    GenericPopupTemplates::Register();
    Game::ProfileComposition::Register();
    dialogs = Testing::TourDialogs();
  }

  void MakeAccount() {
    account = std::make_shared<PlayerAccount>("Mira");
    account->SetPlayFabId("5F3A9C21D07B");
    // The level and the experience are given separately and must agree with the table set in Open,
    // where 1930 falls within level 5.
    account->InitializeExperienceModel(5, 1930);
    account->SetCurrencies({{"HC", 240}, {"SC", 1850}, {"SO", 35}, {"AC", 12}, {"TC", 4}, {"VC", 90}}, {});
    // Slots hold 5001, 5002 and 5004. There is none for 5003, which TilesAndAttributes relies on
    // to draw a booster the player does not have.
    account->Inventory = InventoryModel({std::make_shared<InventorySlotModel>("b1", "5001", 3),
                                         std::make_shared<InventorySlotModel>("b2", "5002", 1),
                                         std::make_shared<InventorySlotModel>("b4", "5004", 2)});
    int level = 1;
    for (const char* id : {"1001", "1002", "1003", "1004", "1005", "1006"}) {
      auto dancer = std::make_shared<Character>(id, std::string("tour-") + id);
      // Levels follow the order of the ids: 1001 gets level 1 and 1006 gets level 6, so the dancer
      // at index i has level i + 1. TilesAndAttributes picks dancers by index up to 5 and needs
      // all six.
      dancer->ExperienceModel.Level = level;
      ++level;
      account->Characters.push_back(dancer);
    }
    // These are the "tour-" ids given to the dancers above, not the catalog ids. A changed prefix
    // there has to be changed here as well.
    account->CurrentCharacters = {"tour-1001", "tour-1002"};
    account->AvatarAddressable = "Icons/Dancers/Mira";
    account->SetCompletedChapters({1});
    account->SetCompletedLevels({{1, RatingLetters::S, 5, {}},
                                 {2, RatingLetters::A, 3, {}},
                                 {3, RatingLetters::B, 2, {}},
                                 {4, RatingLetters::B, 4, {}},
                                 {5, RatingLetters::C, 1, {}}});
    account->SetMultiplayerStats({12, 5});
    // The container outlives a single test, so the second language's run replaces the manager left
    // by the first. The manager receives the same account object the fixture keeps, not a copy.
    ContainerManager::AddOrReplace<Application::ApplicationManager>(
        std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
  }

  void Tour(engine::SystemLanguage language, int width, int height) {
    Open(language, width, height);
    ASSERT_FALSE(HasFatalFailure());
    // The main menu's stand-in: its backdrop under the menu canvas the player bar lives on.
    engine::GameObject* menu = Testing::TourCanvas("MainMenuCanvas", 100);
    auto* backdrop = PopupLayout::Stretched(*menu, "Backdrop")->gameObject()->AddComponent<engine::Image>();
    backdrop->SetSprite("Backgrounds/HipHop");
    // Toggle shows the panel on this call and hides it on the next one with the same menu, further
    // down. The pointer is still read after that second call.
    MainMenu::PlayerProfileDialog* panel = Game::ProfileComposition::Toggle(*menu, account);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
    const char* tabs[] = {"account", "story", "online", "wardrobe", "dancers"};
    auto* tabView = panel->Tabs();
    // The loop below indexes both the tabs and their names up to 4, so a different count must stop
    // the test here. The names serve only the picture files; their order has to be kept in step
    // with the panel's by hand.
    ASSERT_EQ(tabView->TabContents().size(), 5u);
    for (int i = 0; i < 5; ++i) {
      tabView->SelectTab(i);
      Frames(20);
      Capture(std::string("panel-") + tabs[i]);
    }
    // The avatar picker from the account page.
    tabView->SelectTab(0);
    // The front content belongs to tab 0, selected just above. The cast gives null for a page of
    // another type, which the assertion catches before the button is used.
    auto* page = dynamic_cast<MainMenu::ProfileTabContentView*>(tabView->TabContents().front());
    ASSERT_NE(page, nullptr);
    page->ChangeAvatarButton()->OnClick().Invoke();
    Frames(20);
    ASSERT_NE(dialogs->GetDialog<ImageSelectionPopup>(), nullptr);
    Capture("avatar-picker");
    dialogs->CloseAllOpenedDialogs();
    Game::ProfileComposition::Toggle(*menu, account);
    EXPECT_FALSE(panel->IsShown());
    Frames(2);
    TilesAndAttributes();
    // Checked once after the last picture and without aborting, so one run yields the whole set of
    // pictures and a single report covering them.
    EXPECT_TRUE(camera->Clean()) << camera->Report();
  }

  // Every tile and attribute view in its states on one board.
  void TilesAndAttributes() {
    engine::GameObject* board = Testing::TourCanvas("TilesBoard", 200);
    auto* back = PopupLayout::Stretched(*board, "Backdrop")->gameObject()->AddComponent<engine::Image>();
    back->SetSprite("UI/PopupPanel");
    back->SetType(engine::ImageType::Sliced);
    engine::GameObject& b = *board;
    const auto& dancers = account->Characters;
    auto* rare = SelectableCharacterView::Build(b, "RareTile", {-780.0f, 300.0f});
    rare->Show(OwnedCharacter(account->PlayFabId(), dancers[5]));
    auto* common = SelectableCharacterView::Build(b, "CommonTile", {-560.0f, 300.0f});
    common->Show(OwnedCharacter(account->PlayFabId(), dancers[1]));
    auto* empty = SelectableCharacterView::Build(b, "EmptyTile", {-340.0f, 300.0f});
    // No dancer at all, which is the tile of a free slot, unlike the inactive tile beside it that
    // has a dancer but is switched off.
    empty->Show(std::nullopt);
    auto* locked = SelectableCharacterView::Build(b, "InactiveTile", {-120.0f, 300.0f});
    locked->Show(OwnedCharacter(account->PlayFabId(), dancers[2]));
    locked->ToggleActivate(false);
    auto* pair = CharacterPairView::Build(b, "Pair", {370.0f, 280.0f});
    pair->Show(Dancers::CharacterPairModel(account->PlayFabId(), dancers[3], dancers[4]));

    // Looks boosters up in the catalog set by Open, so the shipped catalog must keep 5001, 5002
    // and 5003 as boosters.
    const auto buff = [](const char* id) { return ItemsCatalog::GetItemById<BuffInventoryItem>(id); };
    auto* chosen = BuffView::Build(b, "ChosenBooster", {-780.0f, 20.0f});
    chosen->Show(buff("5001"));
    chosen->BuffToggle()->SetIsOn(true);
    auto* owned = BuffView::Build(b, "OwnedBooster", {-600.0f, 20.0f});
    owned->Show(buff("5002"));
    auto* none = BuffView::Build(b, "MissingBooster", {-420.0f, 20.0f});
    none->Show(buff("5003"));
    Caption(b, LocalizationManager::GetLocalizedString("PROFILE_BOOSTERS"), {-600.0f, 130.0f});

    auto* strongest = DanceAttributesView::Build(b, "Attributes", {-100.0f, -20.0f}, PowerLine::Shown);
    // Added across the three sets, the five attributes come to 11, 8, 6, 5 and 2, so a single one
    // leads.
    strongest->Show(DanceAttributes(DanceType::HipHop, Attributes(6, 5, 4, 3, 2), Attributes(2, 2, 1, 1, 0),
                                    Attributes(3, 1, 1, 1, 0)));
    auto* shared = DanceAttributesView::Build(b, "SharedTop", {300.0f, -20.0f}, PowerLine::Shown);
    // Here the sums are 10, 10, 4, 0 and 0: two attributes tie for the lead, the case the previous
    // view does not cover.
    shared->Show(DanceAttributes(DanceType::Latino, Attributes(10, 0, 0, 0, 0), Attributes(0, 10, 0, 0, 0),
                                 Attributes(0, 0, 4, 0, 0)));
    auto* item = ItemDanceAttributesView::Build(b, "ItemAttributes", {720.0f, -20.0f}, {300.0f, 260.0f});
    // Two of the five values are zero, so the picture shows how the view treats attributes an item
    // does not raise.
    item->Init(Attributes(12, 0, 4, 0, 3));

    auto* compared = ComparedDanceAttributesView::Build(b, "Compared", {-560.0f, -330.0f});
    compared->Show(DanceAttributes(DanceType::HipHop, Attributes(8, 2, 0, 0, 0), Attributes(4, 4, 0, 0, 0),
                                   Attributes(3, 0, 0, 0, 0)));
    // The first attribute totals 15 in the shown sets and 21 in these, the second 6 and 0, so one
    // comparison holds differences in both directions.
    compared->SetAttributesToCompare(DanceAttributes(DanceType::HipHop, Attributes(12, 0, 0, 0, 0),
                                                     Attributes(8, 0, 0, 0, 0), Attributes(1, 0, 0, 0, 0)));
    auto* fromEmpty = ComparedDanceAttributesView::Build(b, "ComparedToEmpty", {300.0f, -330.0f});
    // The comparison starts from default-made sets, with the values 3, 5 and 2 on the other side,
    // each in a different attribute and a different set.
    fromEmpty->Show(DanceAttributes(static_cast<DanceType>(0), {}, {}, {}));
    fromEmpty->SetAttributesToCompare(DanceAttributes(DanceType::HipHop, Attributes(3, 0, 0, 0, 0),
                                                      Attributes(0, 5, 0, 0, 0), Attributes(0, 0, 2, 0, 0)));
    Frames(30);
    Capture("tiles-and-attributes");
  }

  // Not owned here. It stays null until Open has run, so nothing may use it earlier.
  DialogManager* dialogs = nullptr;
  std::shared_ptr<PlayerAccount> account;
};

// Each language gets a fresh fixture, but the static tables are shared by the process, which is
// why Open fills them again on each run.
TEST_F(ProfileTour, English) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(ProfileTour, Russian) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
} // namespace Marivel
