/*
 * Follows a single adventure run from the hub to its end, with clicks as the only way forward and
 * the services read beside the screens to confirm what each click did. The wallet, the perks
 * service and the adventure service are checked after the roll, after play and after the end, so
 * the popups and the saved state of the run must agree. On the map, the info popup and the shop
 * are opened and closed in turn, and each must give the map back before the next click. The run is
 * then ended at its finishing object, which must clear both the adventure and its perks.
 */
#include "AppTestSupport.h"

#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/AdventureMapInfoPopup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Settings/MapDefinition.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::AdventureScreens::AdventureFinishedPopup;
    using Scripts::Runtime::AdventureScreens::AdventureMainPopup;
    using Scripts::Runtime::AdventureScreens::AdventureMapInfoPopup;
    using Scripts::Runtime::AdventureScreens::AdventureShopPopup;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The id the rolled adventure's map must carry, compared after the roll.
    constexpr int32_t AdventureMapId = 101;
    // Looked up on the loaded map with MapObject; the hero is sent to this object to end the run.
    constexpr int32_t FinishingObjectId = 3;

    bool Shown(const Engine::ObjectRef<Engine::UI::Button>& button)
    {
        // A button that exists but is hidden or greyed out does not count as shown, since a click
        // on it would do nothing and the wait after it would time out.
        return button.Get() != nullptr && button->Owner()->ActiveInHierarchy() && button->Interactable();
    }
} // namespace

// A returning player with the adventures switched on taps the hub's adventure button, pays for a
// roll (adventure-popup.png: the run's map, its restricted factions and three perks), plays, and
// lands on the adventure map (adventure-map.png), where the info and shop buttons open their
// popups. At its finishing object he confirms the end of the run and is back on the hub, with no
// run left.
TEST_F(ReturningPlayer, AnAdventureIsRolledFromTheHubPlayedOnItsMapAndEndedAtTheFinishingObject)
{
    // The switch is written into the persistent data folder before the hub is reached; the
    // IsUnlocked check below depends on it.
    std::ofstream(Engine::Storage::DataPaths::Persistent() / "remote_config.json") << R"({"AdventureEnabled":true})";
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    auto* adventure = Service<Scripts::Runtime::Adventure::IAdventureService>();
    auto* perks = Service<Scripts::Runtime::Adventure::IPerksService>();
    auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
    ASSERT_TRUE(adventure != nullptr && perks != nullptr && wallet != nullptr);
    ASSERT_TRUE(adventure->IsUnlocked()) << "the switch is on and the player meets the unlock";
    ASSERT_TRUE(Shown(hub->AdventureButton)) << "the hub offers the adventure";
    const auto cost = perks->GetPerksRollCost();
    ASSERT_NE(cost.Currency.Get(), nullptr);
    // The price is added first and the balance read after it, so the later check is exact whatever
    // the player owned. With 20 in the wallet and a price of 50, the balance read is 70 and must
    // be 20 after the roll.
    wallet->Add(*cost.Currency.Get(), cost.Value);
    const int32_t before = (*wallet)[*cost.Currency.Get()];

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->AdventureButton->Owner());
    AdventureMainPopup* popup = WaitForTop<AdventureMainPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(popup, nullptr) << "no run yet: the adventure popup opens";
    ASSERT_TRUE(Shown(popup->m_RollPerksButton));
    Click(runtime, input, popup->m_RollPerksButton->Owner());
    // Waiting for the button alone is not enough: the roll must have ended too, because the
    // balance, the map and the perks are read straight after this.
    ASSERT_TRUE(
        runtime.RunUntil([&] { return !popup->IsRolling() && Shown(popup->m_PlayButton); }, std::chrono::seconds(20)))
        << "the roll ends on the play layout";
    EXPECT_EQ((*wallet)[*cost.Currency.Get()], before - cost.Value);
    EXPECT_TRUE(adventure->IsAdventureInitialized());
    ASSERT_NE(adventure->GetAdventureMap(), nullptr);
    EXPECT_EQ(adventure->GetAdventureMap()->Id, AdventureMapId);
    // Before play the three perks are only offered, so they are read from PreRolledPerks; once the
    // map is loaded the same number must come from GetCurrentPerks.
    EXPECT_EQ(perks->PreRolledPerks().size(), 3u);
    EXPECT_FALSE(popup->m_ArmyPowerText->GetText().empty());
    runtime.RunFrames(30);
    Picture(game, "adventure-popup.png");

    Click(runtime, input, popup->m_PlayButton->Owner());
    ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(60)), nullptr) << "play opens the run's map";
    auto* maps = Service<Scripts::Runtime::Map::IMapService>();
    ASSERT_NE(maps, nullptr);
    // The map screen can be on top before its map is ready, so the loaded map is awaited
    // separately; the pointer taken from it below is used until the end of the run.
    ASSERT_TRUE(runtime.RunUntil([&] { return maps->LoadedMap() != nullptr && maps->LoadedMap()->Active(); },
                                 std::chrono::seconds(30)));
    Scripts::Runtime::Map::IWorldMap* map = maps->LoadedMap();
    EXPECT_TRUE(adventure->IsAdventureInProgress());
    EXPECT_EQ(perks->GetCurrentPerks().size(), 3u) << "the offered perks are the run's";
    runtime.RunFrames(30);
    Picture(game, "adventure-map.png");

    // The map's info button recalls the run: its perks over the map (adventure-info.png).
    auto* mapScreen = holder->GetOnStack<MapScreen>(true);
    // This pointer is used again for the shop button after the info popup has closed, because the
    // map screen stays on the stack under the popups.
    ASSERT_NE(mapScreen, nullptr);
    ASSERT_TRUE(mapScreen->AdventureInfoButton->ActiveInHierarchy()) << "shown on the adventure's map";
    Click(runtime, input, mapScreen->AdventureInfoButton.Get());
    AdventureMapInfoPopup* info = WaitForTop<AdventureMapInfoPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(info, nullptr);
    // The perk visuals may appear some frames after the popup is on top, so their number is waited
    // for instead of being checked at once.
    ASSERT_TRUE(
        runtime.RunUntil([&] { return info->m_InfoPerksPanel->Visuals().size() == 3; }, std::chrono::seconds(10)))
        << "the run's three perks";
    runtime.RunFrames(30);
    Picture(game, "adventure-info.png");
    Click(runtime, input, info->CloseButton->Owner());
    ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(20)), nullptr) << "closed over the map";

    // The map's shop button opens the adventure shop: the heroes, and the perk chest during the
    // run (adventure-shop.png); a tap on the chest shows it on the item popup before any buy.
    ASSERT_TRUE(mapScreen->AdventureShopButton->ActiveInHierarchy()) << "shown on the adventure's map";
    Click(runtime, input, mapScreen->AdventureShopButton.Get());
    AdventureShopPopup* shop = WaitForTop<AdventureShopPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(shop, nullptr);
    // The size is asserted before the first card is indexed. The same goes for the chest panel
    // below, where front() on an empty list would be undefined.
    ASSERT_EQ(shop->m_HeroCards.size(), 2u);
    EXPECT_NE(shop->m_HeroCards[0].Slot->Offer, nullptr);
    ASSERT_TRUE(shop->m_PerkChestProductPanel->Owner()->ActiveInHierarchy()) << "the run is in progress";
    ASSERT_EQ(shop->m_PerkChestProductPanel->Instances().size(), 1u);
    runtime.RunFrames(30);
    Picture(game, "adventure-shop.png");
    Click(runtime, input, shop->m_PerkChestProductPanel->Instances().front()->Owner());
    using Scripts::UI::Shop::SchopItemDetailPopup;
    SchopItemDetailPopup* item = WaitForTop<SchopItemDetailPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ChestOfferDetail->Owner()->ActiveSelf());
    EXPECT_EQ(item->ChestOfferDetail->Caption->GetText(), "Perk Chest");
    Click(runtime, input, item->CloseButton->Owner());
    // The shop must be on top again before its own close button is clicked, or the click could
    // land on the item popup.
    ASSERT_NE(WaitForTop<AdventureShopPopup>(runtime, holder, std::chrono::seconds(20)), nullptr);
    EXPECT_FALSE(item->BuyClicked());
    Click(runtime, input, shop->CloseButton()->Owner());
    ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(20)), nullptr) << "closed over the map";

    Engine::SceneObject* finish = MapObject(*map, FinishingObjectId);
    ASSERT_NE(finish, nullptr);
    // The map's camera turns the object's world position into the screen point to tap; the hero
    // then has to walk there, hence the longer wait for the popup.
    const Engine::Vector3 at = map->MapCamera()->WorldToScreenPoint(finish->GetTransform()->Position());
    InjectedPointer{runtime, {}}.Click({at.x, at.y});
    AdventureFinishedPopup* end = WaitForTop<AdventureFinishedPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(end, nullptr) << "the hero reaches the finishing object and is asked";
    Click(runtime, input, end->ConfirmButton->Owner());
    EXPECT_NE(WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30)), nullptr) << "back on the hub";
    EXPECT_FALSE(adventure->IsAdventureInitialized()) << "the run is over";
    EXPECT_TRUE(perks->PreRolledPerks().empty());
    // A few more frames let work started by the end of the run finish, so that a failure in it is
    // counted before the test ends.
    runtime.RunFrames(10);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
