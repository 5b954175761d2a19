// links: zelvan_boothstrap engine_testing engine_render engine_storage engine_net engine_input engine_ui
// links: zelvan_devserver_routes zelvan_shell_testing httplib::httplib engine_assets engine_async engine_core
// links: engine_log zelvan_battle_hub zelvan_screens zelvan_popups zelvan_shop_screen zelvan_card_screens
//
// Frames of the screens a player spends his time on, each drawn headless at 540 x 960 with the
// baked pictures and timed in turn with a bare frame (BareFrame.h): the hub with the special
// offer a returning player is shown on start, and the shop and the card screen of that player,
// each reached from the hub by a tap on its tab once the offers are closed. Each screen is left
// two seconds to settle first.
#include "BareFrame.h"
#include "HeadlessGame.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/ShopScreen/ShopScreen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;

    constexpr int SettleFrames = 120;

    // The offers a returning player's start puts in front of him closed as "Not now", until the
    // hub has been on top and the stack at rest for two seconds.
    bool SettleOffers(Bench::HeadlessGame& game)
    {
        using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
        int quietFrames = 0;
        return game.Runtime().RunUntil(
            [&]
            {
                auto* holder = Bench::HeadlessGame::Holder();
                if (holder == nullptr || holder->IsProcessing())
                {
                    quietFrames = 0;
                    return false;
                }
                if (auto* popup = dynamic_cast<SpecialOfferPopup*>(holder->GetOnStack<SpecialOfferPopup>(true)))
                {
                    popup->CloseClick();
                    quietFrames = 0;
                    return false;
                }
                quietFrames = holder->GetOnStack<BattleScreen>(true) != nullptr ? quietFrames + 1 : 0;
                return quietFrames >= SettleFrames;
            },
            std::chrono::seconds(60));
    }

    void Measure(benchmark::State& state, Bench::HeadlessGame& game)
    {
        game.Runtime().RunFrames(SettleFrames);
        Bench::CompareWithBareFrame(state, [&] { game.Runtime()->Frame(); });
        state.counters["draw calls"] = static_cast<double>(game.Pipeline().LastDrawCalls());
    }

    void HubWithOfferPopupToBareFrame(benchmark::State& state)
    {
        const Bench::GameServices services;
        Bench::HeadlessGame game(services);
        game.SeedReturningPlayer();
        if (!game.RunToFirstScreen())
            return state.SkipWithError("The first screen did not appear within 30 s.");
        if (game.WaitForScreen<Scripts::Runtime::Screens::Popups::SpecialOfferPopup>(std::chrono::seconds(30)) ==
            nullptr)
            return state.SkipWithError("No special offer was shown within 30 s.");
        Measure(state, game);
    }

    // A returning player's hub, its offers closed, and the tab of that name tapped; then the
    // screen it opens awaited.
    template <typename Screen> void TabToBareFrame(benchmark::State& state, const std::string& tab)
    {
        const Bench::GameServices services;
        Bench::HeadlessGame game(services);
        game.SeedReturningPlayer();
        if (!game.RunToFirstScreen())
            return state.SkipWithError("The first screen did not appear within 30 s.");
        if (!SettleOffers(game))
            return state.SkipWithError("The hub did not come to rest within 60 s.");
        auto* hub = game.WaitForScreen<BattleScreen>(std::chrono::seconds(10));
        Engine::SceneObject* button = hub != nullptr && hub->NavigationPanel.Get() != nullptr
                                          ? Bench::HeadlessGame::Child(hub->NavigationPanel->Owner(), tab)
                                          : nullptr;
        if (button == nullptr || !button->ActiveInHierarchy())
            return state.SkipWithError(("The hub shows no " + tab + " tab.").c_str());
        game.Tap(button);
        if (game.WaitForScreen<Screen>(std::chrono::seconds(10)) == nullptr)
            return state.SkipWithError(("The " + tab + " tab opened no screen within 10 s.").c_str());
        Measure(state, game);
    }

    void ShopToBareFrame(benchmark::State& state)
    {
        TabToBareFrame<Scripts::Runtime::Shop::ShopScreen>(state, "Shop");
    }

    void CardScreenToBareFrame(benchmark::State& state)
    {
        TabToBareFrame<Scripts::Runtime::Screens::CardManagmentScreen>(state, "Cards");
    }
} // namespace

BENCHMARK(HubWithOfferPopupToBareFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->Apply(Bench::NineRuns);
BENCHMARK(ShopToBareFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->Apply(Bench::NineRuns);
BENCHMARK(CardScreenToBareFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->Apply(Bench::NineRuns);
