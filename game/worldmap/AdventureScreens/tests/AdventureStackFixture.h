/*
 * Puts the adventure popups on a screen stack over fakes whose failures and results a test can
 * set. The perk and run wrappers forward to an inner fake, adding a switchable failure and the
 * state changes a real run would show, while the army returns a fixed score and records what it
 * was asked with. The fixture fills these fakes, registers them, starts the stack and then
 * subscribes to the generated and rerolled messages. A test adjusts the fakes, calls ShowPopup,
 * and reads the wallet, the screens or the received messages. The message bus and the main screen
 * setting are global, so the destructor resets both.
 */
#pragma once

// The adventure's screens on a real screen stack over fake services: the run, the perks, the
// wallet and an army whose score the test sets.
#include "PerkFixtures.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Adventure/AdventureGeneratedEventArgs.h"
#include "game/AdventureScreens/AdventureFinishedPopup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/PerkReceivedPopup.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakePerksService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Screens/MainScreen.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace AdventureScreensTests
{
    using Scripts::Runtime::AdventureScreens::AdventureMainPopup;
    using PerkList = Scripts::Runtime::Adventure::IPerksService::PerkList;

    // The score of the best stacks, whatever the buffs; the buffs and constraints it was asked with.
    class ScoredArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(ScoredArmy, Scripts::Testing::InMemoryArmy);

        using Buffs =
            std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>;

        // Returns the inherited Score unchanged, so a test fixes the army's strength directly and
        // checks the arguments through the two records.
        int64_t GetArmyScore(const Buffs* buffs,
                             const std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>&
                                 constraints) const override
        {
            // A null list is recorded as an empty one, so the two cases look the same in
            // LastBuffs.
            LastBuffs = buffs != nullptr ? *buffs : Buffs{};
            LastConstraints = constraints.size();
            return Score;
        }

        // Mutable because the override that records them is const. Only the latest call is kept.
        mutable Buffs LastBuffs;
        mutable size_t LastConstraints = 0;
    };

    // The fake perks, whose rolls can fail before rolling anything.
    class FailingPerks final : public Scripts::Runtime::Adventure::IPerksService
    {
    public:
        ENGINE_DECLARE_BASES(FailingPerks, Scripts::Runtime::Adventure::IPerksService);

        PerkList RollPerks(const std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>>& restricted,
                           int32_t count) override
        {
            // Thrown before the inner fake is touched, so a failed roll leaves its perks and costs
            // as they were.
            if (FailRolls)
                throw std::out_of_range("no perk rarity to roll");
            return Inner.RollPerks(restricted, count);
        }
        void AddPerks(const PerkList& perks) override { Inner.AddPerks(perks); }
        PerkList GetCurrentPerks() override { return Inner.GetCurrentPerks(); }
        PerkList GetMergedPerks() override { return Inner.GetMergedPerks(); }
        PerkList& PreRolledPerks() override { return Inner.PreRolledPerks(); }
        void SetPreRolledPerks(const PerkList& perks) override { Inner.SetPreRolledPerks(perks); }
        Korvel::Framework::Currencies::CurrencyChange GetPerksRollCost() override { return Inner.GetPerksRollCost(); }
        Korvel::Framework::Currencies::CurrencyChange GetPerksReRollCost() override
        {
            return Inner.GetPerksReRollCost();
        }
        void IncreaseReRollCount() override
        {
            Inner.IncreaseReRollCount();
            // The next reroll costs more.
            Inner.ReRollCost.Value *= 2;
        }
        void Reset() override { Inner.Reset(); }

        // Tests set rolled perks and costs here directly; the wrapper keeps no copy of them.
        Scripts::Testing::FakePerksService Inner;
        bool FailRolls = false;
    };

    // The fake run, whose roll can fail as a roll without an open map pool does.
    class FailingAdventure final : public Scripts::Runtime::Adventure::IAdventureService
    {
    public:
        ENGINE_DECLARE_BASES(FailingAdventure, Scripts::Runtime::Adventure::IAdventureService);

        // Not a coroutine, so a failure is thrown by the call itself and not stored in the
        // returned task. The run then stays uninitialized, because the flag is set only after the
        // check.
        Engine::Task<void> InitAdventureAsync(Engine::CancellationToken token) override
        {
            if (FailRoll)
                throw std::out_of_range("no open adventure map pool");
            Inner.Initialized = true;
            return Inner.InitAdventureAsync(token);
        }
        Engine::Task<void> EnterAdventureAsync(Engine::CancellationToken token) override
        {
            // Set before the inner call, so the run already counts as in progress while the
            // returned task is pending.
            Inner.InProgress = true;
            return Inner.EnterAdventureAsync(token);
        }
        void FinishAdventure() override
        {
            // Both flags go down together, so after finishing the run is neither initialized nor
            // in progress.
            Inner.Initialized = false;
            Inner.InProgress = false;
            Inner.FinishAdventure();
        }
        void ClearData() override { Inner.ClearData(); }
        bool IsAdventureMap(int32_t mapId) override { return Inner.IsAdventureMap(mapId); }
        std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> GetRestrictedFractions() override
        {
            return Inner.GetRestrictedFractions();
        }
        Scripts::Runtime::Map::MapDefinition* GetAdventureMap() override { return Inner.GetAdventureMap(); }
        bool IsAdventureInProgress() override { return Inner.IsAdventureInProgress(); }
        bool IsAdventureInitialized() override { return Inner.IsAdventureInitialized(); }
        bool IsUnlocked() override { return Inner.IsUnlocked(); }
        int32_t GetUnlockArenaRank() override { return Inner.GetUnlockArenaRank(); }
        int32_t GetAdventureRank() const override { return Inner.GetAdventureRank(); }
        float GetModifiedAdventurePower() override { return Inner.GetModifiedAdventurePower(); }
        Scripts::Runtime::Adventure::AdventureStats& GetAdventureStats() override { return Inner.GetAdventureStats(); }
        Scripts::Runtime::Adventure::AdventureInfo& GetAdventureInfo() override { return Inner.GetAdventureInfo(); }
        std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain> GetUnitConstraints() override
        {
            return Inner.GetUnitConstraints();
        }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> GetAdventureTimer() override
        {
            return Inner.GetAdventureTimer();
        }

        // Holds the run's data, map and restricted factions; tests change them here and the
        // forwarded getters return them.
        Scripts::Testing::FakeAdventureService Inner;
        bool FailRoll = false;
    };

    // What arrived on one adventure channel.
    struct Received
    {
        // Plain copies of the message's values, so they can be compared after the message is gone.
        std::string Uid;
        std::string Map;
        int32_t Price = 0;
        int32_t ArenaRank = 0;
    };

    class AdventureStackFixture : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        using Args = Scripts::Runtime::Adventure::AdventureGeneratedEventArgs;
        using ChannelId = Scripts::Runtime::Events::ChannelId;

        AdventureStackFixture() : runtime(0.02)
        {
            Korvel::Framework::Core::Messages::Reset();
            // The templates are registered before the stack starts, as functions that build them.
            stack.RegisterTemplate<AdventureMainPopup>(AdventureMainPopup::TemplateAddress,
                                                       &AdventureMainPopup::BuildTemplate);
            stack.RegisterTemplate<Scripts::Runtime::AdventureScreens::AdventureFinishedPopup>(
                Scripts::Runtime::AdventureScreens::AdventureFinishedPopup::TemplateAddress,
                &Scripts::Runtime::AdventureScreens::AdventureFinishedPopup::BuildTemplate);
            stack.RegisterTemplate<Scripts::Runtime::AdventureScreens::PerkReceivedPopup>(
                Scripts::Runtime::AdventureScreens::PerkReceivedPopup::TemplateAddress,
                &Scripts::Runtime::AdventureScreens::PerkReceivedPopup::BuildTemplate);
            // A global setting, which the destructor puts back to null so that it does not reach
            // the next test.
            Scripts::Runtime::Screens::MainScreen::Set(&Engine::TypeInfo::Of<Scripts::Testing::StackBottomScreen>());
            // The locator has to know the stack's holder before the services are registered and
            // the stack starts.
            locator.Holder = stack.holder;

            gold = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetName("Gold");
            gold->SetId(1);
            // Rolling costs 50 and rerolling 10, so a wallet entry or a message price shows which
            // of the two was charged.
            perks.Inner.RollCost = {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 50};
            perks.Inner.ReRollCost = {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 10};
            // The first and third perk share faction and buff and differ in value and rarity,
            // while the second belongs to another faction.
            perks.Inner.Rolled = {MakePerk(12.5f, kingdom, attack, rare), MakePerk(5, wildwood, attack, rare),
                                  MakePerk(7, kingdom, attack, epic)};
            adventure.Inner.Data.Info.AdventureGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
            adventure.Inner.Data.Info.ArenaRank = 3;
            adventure.Inner.Data.Info.AdventureStats.AdventurePower = 1000;
            adventure.Inner.Restricted = {wildwood};
            map.Id = 101;
            map.SceneName = "maps/Adventure1/map";
            // The fake run points at the fixture's own map, so a test can edit the map and the run
            // sees the change.
            adventure.Inner.Map = &map;

            context.DependencyManager().Register(
                std::vector<Descriptor>{{&wallet}, {&locator}, {&adventure}, {&perks}, {&army}, {&cards}});
            stack.Start(context, runtime);
            // Subscribed after the start, so the lists hold only messages sent from here on.
            Listen(ChannelId::Adventure::ADVENTURE_GENERATED, generated);
            Listen(ChannelId::Adventure::PERKS_REROLLED, rerolled);
        }
        ~AdventureStackFixture() override
        {
            // Stopped in the destructor body, while all members still exist. Some of them, such as
            // the map and the gold, are declared after the stack and would otherwise be destroyed
            // before it.
            stack.Stop();
            Korvel::Framework::Core::Messages::Reset();
            Scripts::Runtime::Screens::MainScreen::Set(nullptr);
        }

        // The subscription keeps a reference to the list, which therefore has to live until the
        // bus is reset; the fixture's own lists do.
        template <typename Channel> void Listen(const Channel& channel, std::vector<Received>& into)
        {
            Korvel::Framework::Core::Messages::Subscribe(
                channel, Engine::Delegate<void(Args*)>(
                             [&into](Args* args)
                             {
                                 into.push_back({args->AdventureUid,
                                                 args->MapDefinition != nullptr ? args->MapDefinition->SceneName : "",
                                                 args->Price.Value, args->ArenaRank});
                             }));
        }

        // Runs frames until a screen of this type is found and reports itself on the stack, for at
        // most five seconds. After a timeout the result is the last one looked up: null, or a
        // screen that has not yet arrived on the stack.
        template <typename TScreen> TScreen* Top()
        {
            TScreen* screen = nullptr;
            runtime.RunUntil(
                [&]
                {
                    screen = stack.holder->GetOnStack<TScreen>(true);
                    return screen != nullptr && screen->IsScreenOnStack();
                },
                std::chrono::seconds(5));
            return screen;
        }

        // Runs three more frames once the popup is up, so its first updates are done. The result
        // can be null after a timeout, so callers have to check it.
        AdventureMainPopup* ShowPopup()
        {
            stack.holder->Show(AdventureMainPopup::ID, true);
            AdventureMainPopup* popup = Top<AdventureMainPopup>();
            runtime.RunFrames(3);
            return popup;
        }

        // A button link that is not set counts as hidden, so a check for a hidden button also
        // passes when the button is absent.
        static bool Shown(const Engine::ObjectRef<Engine::UI::Button>& button)
        {
            return button.Get() != nullptr && button->Owner()->ActiveSelf();
        }

        // Declared first, so it is destroyed last, after the stack and services that were started
        // with it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        FailingAdventure adventure;
        FailingPerks perks;
        ScoredArmy army;
        Scripts::Testing::UnitCardServiceStub cards;
        Scripts::Testing::TestScreenStack stack;
        Scripts::Runtime::Map::MapDefinition map;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold;
        // These initializers run before the constructor body, which already uses them to build the
        // rolled perks. Perks of one faction share the same object, and the restriction uses the
        // same wildwood object as its perk.
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> kingdom = Faction(1);
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> wildwood = Faction(2);
        std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> attack = Buff("attack");
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> rare = Rarity(2);
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> epic = Rarity(3);
        // One entry for each message on its channel, in order of arrival, so the size also shows
        // how often it was sent.
        std::vector<Received> generated;
        std::vector<Received> rerolled;
    };
} // namespace AdventureScreensTests
