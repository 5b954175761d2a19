// links: zelvan_card_screens zelvan_battle_hub zelvan_screens zelvan_prefabs zelvan_hero_cards
// links: zelvan_foundation_testing zelvan_profile_testing zelvan_records_testing zelvan_sides_testing
// links: zelvan_player_army zelvan_units zelvan_combat zelvan_ai engine_testing engine_core engine_ui engine_assets
// links: korvel_core korvel_screens zelvan_unit_cards zelvan_cards
//
// The card screen's army tab filled for a show and re-sorted, over fake army, hero and unit card
// services: 100 owned units and 20 not owned yet. Each figure is given in milliseconds and as a
// ratio to a show of the same screen without any card, timed in the same run.
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/Combat/Players/Hero.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/PlayerArmyHealingStub.h"
#include "game/ProfileTesting/PlayerArmyStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/SidesTesting/FakePowerCalculator.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::CardScreens::CardNavigationTab;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::Screens::CardManagmentScreen;

    // Inherits every answer from the stub. BenchArmy holds one by value and hands out a reference
    // to it, so it lives exactly as long as the army.
    class NoHealing final : public Scripts::Testing::PlayerArmyHealingStub
    {
    };

    // The screen's source of owned units. CardScreen fills Cards before the screen is initialized,
    // and GetCardArmy returns the vector by value, so a call inside a timed stretch also pays for
    // copying its entries.
    class BenchArmy final : public Scripts::Testing::PlayerArmyStub
    {
    public:
        ENGINE_DECLARE_BASES(BenchArmy, Scripts::Testing::PlayerArmyStub);
        std::vector<ArmyStackCard> Cards;
        Scripts::Runtime::Units::UnitCardArmy Stacks;
        NoHealing Heal;
        Scripts::Runtime::Units::UnitCardArmy& Army() override { return Stacks; }
        Scripts::Runtime::Player::IPlayerArmyHealingSubservice& Healing() override { return Heal; }
        std::vector<ArmyStackCard> GetCardArmy() override { return Cards; }
    };

    // Answers with no hero cards, so the units are the only owned cards that the fakes supply.
    class BenchHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(BenchHeroes, Scripts::Testing::PlayerHeroesStub);
        std::vector<ArmyStackCard> GetHeroCardArmy() override { return {}; }
    };

    // Hands out the not owned cards. The vector is copied on each call, but the records in it stay
    // shared.
    class BenchUnitCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(BenchUnitCards, Scripts::Testing::UnitCardServiceStub);
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> Records;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanUnitCard>> GetUnOwnedCards() override
        {
            return Records;
        }
    };

    // The card screen built from its template and initialized over the fakes.
    struct CardScreen
    {
        // The fakes are filled first, then registered, and only then is the screen built and
        // initialized. With 0 and 0 both loops are skipped, which gives the screen without cards
        // that serves as the yardstick.
        CardScreen(int units, int locked)
        {
            Scripts::Runtime::CardScreens::RegisterCardScreensContent();
            auto definition = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::Hero>();
            // Set for the empty screen too, so that it differs from the full one only in its
            // cards.
            heroes.Selected = Scripts::Cards::CardsPlayerHero::Create(definition, 1, 1);
            heroes.UnitSlots = 3;
            for (int i = 0; i < units; ++i)
            {
                auto unit = std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Unit" + std::to_string(i));
                // The power table below is keyed by raw pointer. Keeping the unit here means that
                // no key can dangle or be reused by a later unit.
                templates.push_back(unit);
                auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                stack->SetUnitTemplate(unit);
                stack->SetMaxCount(10);
                stack->SetCount(10);
                army.Cards.push_back(ArmyStackCard{unit->Id(), nullptr, stack});
                // Powers come out of order: units 0, 1, 2 and 3 get 0, 37, 74 and 10. As 37 and
                // 101 share no factor, the first 101 units all differ.
                power.PerCreature[unit.get()] = static_cast<float>((i * 37) % 101);
            }
            for (int i = 0; i < locked; ++i)
            {
                auto card = std::make_shared<Scripts::Cards::UnitCard>();
                card->SetId(1000 + i);
                auto record = std::make_shared<Scripts::Cards::UnOwnedZelvanUnitCard>();
                record->CardReference = Scripts::Cards::UnitCardReference(card);
                // Ranks run from 0 to 10 out of order (0, 7, 3 for the first three) and repeat
                // from the twelfth card on, so 20 cards include ties.
                record->UnlockRank = (i * 7) % 11;
                unitCards.Records.push_back(record);
            }
            // These are pointers to members, so a CardScreen has to stay at its address once
            // built; the benchmarks pass it by reference.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&army}, {&heroes}, {&power}, {&unitCards}});
            const auto* entry = Engine::TemplateRegistry::Find(CardManagmentScreen::TemplateAddress);
            Engine::SceneObject* root = Engine::Instantiate(entry->Build(), nullptr);
            screen = root->GetComponent<CardManagmentScreen>();
            screen->Initialize(context);
        }

        // What a show does to the panels.
        void Show()
        {
            // The frame at the end belongs to the show, so its cost counts in both the full and
            // the empty timing.
            screen->ArmyPanel->FillCards();
            screen->CardNavigation->Navigate(CardNavigationTab::Army);
            runtime.RunFrames(1);
        }

        // Declared first, so it is constructed before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        BenchArmy army;
        BenchHeroes heroes;
        Scripts::Testing::FakePowerCalculator power;
        BenchUnitCards unitCards;
        std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplate>> templates;
        CardManagmentScreen* screen = nullptr;
    };

    // Runs the measured step and an empty show in turn, so that both see the same machine load.
    // The library's own time covers the two together: with 6 ms and 2 ms it reports about 8, while
    // the counters give 6, 2 and a ratio of 3.
    template <typename Measured> void AgainstAnEmptyShow(benchmark::State& state, CardScreen& full, Measured measured)
    {
        // Built before the loop, so its construction is not timed.
        CardScreen empty(0, 0);
        using Clock = std::chrono::steady_clock;
        double measuredSeconds = 0;
        double emptySeconds = 0;
        int64_t rounds = 0;
        for (auto _ : state)
        {
            const auto start = Clock::now();
            measured(full);
            const auto middle = Clock::now();
            empty.Show();
            const auto end = Clock::now();
            measuredSeconds += std::chrono::duration<double>(middle - start).count();
            emptySeconds += std::chrono::duration<double>(end - middle).count();
            ++rounds;
        }
        state.counters["ms"] = measuredSeconds * 1e3 / static_cast<double>(rounds);
        state.counters["empty_ms"] = emptySeconds * 1e3 / static_cast<double>(rounds);
        // A ratio of sums, not a mean of ratios: rounds of 4 to 1 and 4 to 3 give 8 / 4 = 2.
        state.counters["ratio"] = emptySeconds > 0 ? measuredSeconds / emptySeconds : 0.0;
    }

    void BM_ShowWith100OwnedAnd20LockedUnits(benchmark::State& state)
    {
        CardScreen full(100, 20);
        AgainstAnEmptyShow(state, full, [](CardScreen& screen) { screen.Show(); });
    }
    BENCHMARK(BM_ShowWith100OwnedAnd20LockedUnits)->Unit(benchmark::kMillisecond);

    void BM_ResortOf100OwnedUnits(benchmark::State& state)
    {
        CardScreen full(100, 20);
        // Fills the panel before the timing starts, so that the first sort already has cards to
        // work on.
        full.Show();
        int mode = 0;
        AgainstAnEmptyShow(state, full,
                           [&mode](CardScreen& screen)
                           {
                               // Goes 1, 2, 0, 1 and so on; no round repeats the mode of the one
                               // before it.
                               mode = (mode + 1) % 3;
                               // Unlike the empty show it is compared with, this step runs no
                               // frame of its own.
                               screen.screen->ArmyPanel->SortCards(mode);
                           });
    }
    BENCHMARK(BM_ResortOf100OwnedUnits)->Unit(benchmark::kMillisecond);
} // namespace
