#include "MapTwoSteps.h"
#include "PlayerWallet.h"

#include "engine/testing/LayoutCheck.h"
#include "game/Heroes/Fraction.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/MapGates/GatePopups.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"
#include "game/UnitCards/UnitCard.h"

#include <algorithm>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::PremiumGatePopup;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;

    // Map 2's premium gate and the chest inside its zone (their scene objects' ids).
    constexpr int32_t PremiumGateId = 270;
    constexpr int32_t ZoneChestId = 271;
    constexpr int32_t MapTwo = 2;
    constexpr int32_t GatePrice = 30;
    constexpr int32_t Kingdom = 1;

    bool StillActive(int32_t objectId)
    {
        auto* records = Service<Map::Data::IMapDataManager>();
        Map::Data::MapData* record = records != nullptr ? records->LoadMap(MapTwo) : nullptr;
        return record != nullptr && std::find(record->ActiveInteractables.begin(), record->ActiveInteractables.end(),
                                              objectId) != record->ActiveInteractables.end();
    }
} // namespace

// On map 2 a player walks to the premium gate at the end of the west road and taps it: the
// premium popup shows the zone's Kingdom units and its price in gems (premium-gate.png). Unlock
// pays the gems and opens the zone, and the Kingdom's zone bundle goes on sale; back on the hub
// it is put in front of the player (premium-zone-offer.png). After a restart the gate stays open
// and the gems stay spent.
TEST(Game, OnMapTwoThePremiumGateOpensItsZoneForGemsAndPutsItsFactionsZoneBundleOnSale)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    Engine::Storage::Prefs::SetString("Currency_Gems", "100");
    Engine::Storage::Prefs::Save();
    std::optional<int32_t> spent;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        Map::IMapService* maps = nullptr;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(ReachMapTwoThroughThePortal(game, maps, holder));
        Map::IWorldMap& map = *maps->LoadedMap();
        Engine::SceneObject* gate = MapObject(map, PremiumGateId);
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(WalkUntilShown(game, map, gate));
        TapOnTheMap(game, map, gate);
        PremiumGatePopup* popup = WaitForTop<PremiumGatePopup>(runtime, holder, std::chrono::seconds(30));
        ASSERT_NE(popup, nullptr) << "the hero walks to the gate and its popup asks the price";
        ASSERT_TRUE(runtime.RunUntil([&] { return popup->Units().size() == 2; }, std::chrono::seconds(10)))
            << "the zone's two unit cards";
        EXPECT_EQ(popup->Units()[0]->DisplayName(), "Knight");
        EXPECT_EQ(popup->Units()[1]->DisplayName(), "Paladin");
        ASSERT_NE(popup->ZoneFaction(), nullptr);
        EXPECT_EQ(popup->ZoneFaction()->Id(), Kingdom) << "the zone is its units' faction";
        EXPECT_EQ(popup->CostText.Get()->GetText(), "30 Gems");
        runtime.RunFrames(30);
        const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960},
                                                         Engine::Testing::LayoutRules::Finished);
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
        Picture(game, "premium-gate.png");

        const std::optional<int32_t> before = PlayerGems();
        ASSERT_TRUE(before.has_value());
        Engine::Input::InputInjector input;
        Click(runtime, input, popup->BuyButton->Owner());
        ASSERT_TRUE(
            runtime.RunUntil([&] { return MapObject(map, PremiumGateId) == nullptr; }, std::chrono::seconds(20)))
            << "paid, the gate goes";
        EXPECT_EQ(PlayerGems(), *before - GatePrice);
        spent = PlayerGems();
        EXPECT_FALSE(StillActive(PremiumGateId));
        EXPECT_TRUE(StillActive(ZoneChestId)) << "the zone's chest waits inside";
        ASSERT_TRUE(runtime.RunUntil([] { return OnSale("premium_zone_kingdom_low"); }, std::chrono::seconds(10)))
            << "the offers are asked every 5 s";

        // The Battle tab of the map screen's bar leads back to the hub, where the bundle comes up.
        MapScreen* mapScreen = SettledTop<MapScreen>(holder);
        ASSERT_TRUE(mapScreen != nullptr && mapScreen->NavigationPanel.Get() != nullptr);
        Engine::SceneObject* battleTab = ChildNamed(mapScreen->NavigationPanel->Owner(), "Battle");
        ASSERT_TRUE(battleTab != nullptr && battleTab->ActiveInHierarchy());
        Click(runtime, input, battleTab);
        // The offers already on sale come up first; each is answered "Not now".
        SpecialOfferPopup* offer = nullptr;
        for (int shown = 0; shown < 8; ++shown)
        {
            offer = game.NextOfferPopup(*holder);
            if (offer == nullptr ||
                (offer->ShownOffer() != nullptr && offer->ShownOffer()->Id() == "premium_zone_kingdom_low"))
                break;
            offer->CloseClick();
            runtime.RunFrames(5);
        }
        ASSERT_NE(offer, nullptr) << "back on the hub the zone's bundle comes up";
        ASSERT_NE(offer->ShownOffer(), nullptr);
        EXPECT_EQ(offer->ShownOffer()->Id(), "premium_zone_kingdom_low");
        EXPECT_EQ(ShownOfferName(runtime, *offer), "Kingdom Zone Bundle");
        Picture(game, "premium-zone-offer.png");
    }
    outside.StartAgain();
    {
        // The entry tutorial is over, so the start lands on the hub or on the map the player left.
        InProcessGame game;
        game.runtime->Scenes().LoadNow("scenes/Boot");
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.runtime.RunUntil(
            [&]
            {
                return SettledTop<Scripts::Runtime::Screens::BattleScreen>(holder) != nullptr ||
                       SettledTop<MapScreen>(holder) != nullptr;
            },
            std::chrono::seconds(60)));
        EXPECT_EQ(PlayerGems(), spent) << "the gems stay spent";
        EXPECT_FALSE(StillActive(PremiumGateId)) << "the zone stays open";
        EXPECT_TRUE(StillActive(ZoneChestId));
    }
}
