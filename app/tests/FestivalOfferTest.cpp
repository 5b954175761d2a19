#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

#include <cstdint>
#include <string>

using namespace AppTests;

// A player of the fifth arena meets the festival's bundle while the festival runs: among the
// offers the start puts in front of him, each closed with "Not now" until it comes, its popup
// names it over its two cells (festival-offer.png).
TEST_F(ReturningPlayer, WhileTheFestivalRunsAPlayerOfTheFifthArenaIsOfferedItsBundle)
{
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
    // In the fourth arena, the last the hub shows, with the fifth once reached.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":12,"ArenaProgres":{"Unlocked":true,"ArenaRank":4,"MaxArenaReached":5}})");
    Engine::Storage::Prefs::Save();
    Engine::Input::InputInjector input;
    // Watched from the start, not from a settled hub: an offer popup left alone closes itself
    // after its time on screen, and which offer comes first is drawn at random.
    runtime->Scenes().LoadNow("scenes/Boot");
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            auto* world = Engine::World::Current();
            holder =
                world != nullptr ? world->FindObjectOfType<Scripts::Runtime::Screens::ZelvanScreenHolder>() : nullptr;
            auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
            return holder != nullptr && context != nullptr && context->GameState() != nullptr &&
                   context->GameState()->GameRunning() &&
                   world->FindObjectOfType<Scripts::Runtime::Boothstrap::SceneLoadingBar>() == nullptr;
        },
        std::chrono::seconds(60)))
        << "the game runs, its loading screen gone";

    const auto shownId = [](const SpecialOfferPopup& popup)
    { return popup.ShownOffer() != nullptr ? popup.ShownOffer()->Id() : std::string(); };
    // The same offer may come again at once, in a new view.
    const auto viewOf = [](const SpecialOfferPopup& popup) -> uint64_t
    {
        const auto* view = popup.Offer.Get() != nullptr ? popup.Offer->OfferView() : nullptr;
        return view != nullptr ? view->InstanceId() : 0;
    };
    bool festivalShown = false;
    for (int popups = 0; popups < 6 && !festivalShown; ++popups)
    {
        SpecialOfferPopup* popup = game.NextOfferPopup(*holder);
        ASSERT_NE(popup, nullptr) << "the offers on sale come up one by one";
        const std::string id = shownId(*popup);
        if (id == "festival_ember_bundle")
        {
            runtime.RunFrames(30);
            auto* view = popup->Offer.Get() != nullptr ? popup->Offer->OfferView() : nullptr;
            ASSERT_NE(view, nullptr) << "the bundle is shown in its own view";
            ASSERT_NE(view->NameLabel.Get(), nullptr);
            EXPECT_EQ(view->NameLabel->GetText(), "Ember Festival Bundle");
            // The caption beside the countdown is long: it must fit whole, not lose its last word.
            const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960},
                                                             Engine::Testing::LayoutRules::Finished);
            EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
            Picture(game, "festival-offer.png");
            festivalShown = true;
            break;
        }
        const uint64_t closedView = viewOf(*popup);
        Engine::SceneObject* close = popup->Owner()->Find("Panel/Close");
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        ASSERT_TRUE(runtime.RunUntil([&] { return !popup->IsScreenOnStack() || viewOf(*popup) != closedView; },
                                     std::chrono::seconds(10)))
            << "\"Not now\" closes " << id;
    }
    EXPECT_TRUE(festivalShown) << "the festival's bundle came up among the offers on sale";
}
