/*
 * Plays one whole adventure by clicks in the fixture's game to pin down when a faction's allies
 * bundle goes on sale. The offer record and the remote switch are seeded before the hub is
 * reached; then the run goes from the hub through the paid roll and the map to the finishing
 * object and back, waiting at each step for the next popup or screen. OnSale is asked both before
 * and after play starts, which ties the offer to the running adventure and not to the roll. The
 * last steps check that the popup shown on the hub is for that same bundle.
 */
#include "AppTestSupport.h"

#include "engine/text/DateTime.h"

#include "game/Adventure/IAdventureService.h"
#include "game/Adventure/IPerksService.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Heroes/Fraction.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

#include <algorithm>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::AdventureScreens::AdventureFinishedPopup;
    using Scripts::Runtime::AdventureScreens::AdventureMainPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;

    // Id under which MapObject looks up the map object that ends the run; a map without it stops
    // the test at the null check before the click.
    constexpr int32_t FinishingObjectId = 3;

    bool Shown(const Engine::ObjectRef<Engine::UI::Button>& button)
    {
        // The null test has to come first, because the two checks after it go through the
        // reference.
        return button.Get() != nullptr && button->Owner()->ActiveInHierarchy() && button->Interactable();
    }
} // namespace

// A returning player of the first arena holds Kingdom and Wildwood units (the Peasant, the Archer
// and the Knight), so the adventure he rolls bars both; once he plays it, the Allies bundle of the
// faction it leaves him, Emberpeak, goes on sale and is put in front of him back on the hub
// (adventure-allies-offer.png).
TEST_F(ReturningPlayer, AnAdventureThatBarsThePlayersFactionsPutsTheAlliesOfAnotherOnSale)
{
    // The last offer came two days ago: the allies bundle waits more than a day after one.
    const int64_t twoDaysAgo = Engine::DateTime::UtcNow().Ticks() - 2 * 864000000000LL;
    // A tick is 100 ns, so 864,000,000,000 ticks make one day and the seeded time lies 48 hours
    // back. The list of active offers starts empty, so whatever OnSale finds later was put on sale
    // during this test.
    Engine::Storage::Prefs::SetString("Special_Offers", R"({"ActiveOffers":[],"LastOfferShow":{"_ticks":)" +
                                                            std::to_string(twoDaysAgo) + "}}");
    Engine::Storage::Prefs::Save();
    std::ofstream(Engine::Storage::DataPaths::Persistent() / "remote_config.json") << R"({"AdventureEnabled":true})";
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    auto* adventure = Service<Scripts::Runtime::Adventure::IAdventureService>();
    auto* perks = Service<Scripts::Runtime::Adventure::IPerksService>();
    auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
    ASSERT_TRUE(adventure != nullptr && perks != nullptr && wallet != nullptr);
    ASSERT_TRUE(adventure->IsUnlocked());
    const auto cost = perks->GetPerksRollCost();
    ASSERT_NE(cost.Currency.Get(), nullptr);
    // Adds exactly the price of one roll, so the roll can be paid whatever the wallet held before.
    wallet->Add(*cost.Currency.Get(), cost.Value);

    Engine::Input::InputInjector input;
    Click(runtime, input, hub->AdventureButton->Owner());
    AdventureMainPopup* popup = WaitForTop<AdventureMainPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->m_RollPerksButton));
    Click(runtime, input, popup->m_RollPerksButton->Owner());
    ASSERT_TRUE(
        runtime.RunUntil([&] { return !popup->IsRolling() && Shown(popup->m_PlayButton); }, std::chrono::seconds(20)));
    // A null faction is recorded as -1, so it fails the comparison with a readable list instead of
    // crashing. Sorting makes the check independent of the order in which the service lists the
    // factions: {2, 1} passes as {1, 2}.
    std::vector<int32_t> barred;
    for (const auto& faction : adventure->GetRestrictedFractions())
        barred.push_back(faction != nullptr ? faction->Id() : -1);
    std::sort(barred.begin(), barred.end());
    EXPECT_EQ(barred, (std::vector<int32_t>{1, 2})) << "the Kingdom and the Wildwood, the player's own";
    EXPECT_FALSE(OnSale("adventure_faction_emberpeak")) << "not before the run is played";

    Click(runtime, input, popup->m_PlayButton->Owner());
    ASSERT_NE(WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(60)), nullptr);
    auto* maps = Service<Scripts::Runtime::Map::IMapService>();
    ASSERT_NE(maps, nullptr);
    ASSERT_TRUE(runtime.RunUntil([&] { return maps->LoadedMap() != nullptr && maps->LoadedMap()->Active(); },
                                 std::chrono::seconds(30)));
    // Ten seconds leave room for two rounds of the five-second check, so a tap that falls just
    // after one round still passes.
    ASSERT_TRUE(runtime.RunUntil([] { return OnSale("adventure_faction_emberpeak"); }, std::chrono::seconds(10)))
        << "the running adventure's offer, asked every 5 s";
    EXPECT_FALSE(OnSale("adventure_faction_kingdom"));
    EXPECT_FALSE(OnSale("adventure_faction_wildwood"));

    // The run's end takes him back to the hub, where the bundle comes up.
    Scripts::Runtime::Map::IWorldMap* map = maps->LoadedMap();
    Engine::SceneObject* finish = MapObject(*map, FinishingObjectId);
    ASSERT_NE(finish, nullptr);
    // The click is given in screen pixels, so the object's world position goes through the camera
    // that draws the map.
    const Engine::Vector3 at = map->MapCamera()->WorldToScreenPoint(finish->GetTransform()->Position());
    InjectedPointer{runtime, {}}.Click({at.x, at.y});
    AdventureFinishedPopup* end = WaitForTop<AdventureFinishedPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(end, nullptr);
    Click(runtime, input, end->ConfirmButton->Owner());
    SpecialOfferPopup* offer = game.NextOfferPopup(*holder);
    ASSERT_NE(offer, nullptr) << "back on the hub the new offer comes up";
    ASSERT_NE(offer->ShownOffer(), nullptr);
    EXPECT_EQ(offer->ShownOffer()->Id(), "adventure_faction_emberpeak");
    EXPECT_EQ(ShownOfferName(runtime, *offer), "Emberpeak Allies");
    Picture(game, "adventure-allies-offer.png");
}
