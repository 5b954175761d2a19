/*
 * Sets up everything a healing test needs and takes it down again. Settings are generated as JSON
 * text and loaded through the real loader, the rarity rows are then added in code, and the timers
 * are built on a clock that the test moves by hand. The settings registries are shared by the
 * whole process, so they are reset both before loading and at the end of each test. A typical test
 * creates stacks, starts healing them and calls TickAt to let time pass.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Testing/ManualClock.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/PlayerArmy/ArenaBasedUnitHealingSettings.h"
#include "game/PlayerArmy/RarityBasedUnitHealingSettings.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"
#include "game/PlayerArmy/UnitsHealthTimersSystem.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Settings/SettingsManager.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HealingTesting
{
    using namespace Scripts::Runtime::Player;
    using Korvel::Framework::MetaCards::GameCardRarity;
    using Korvel::Framework::Testing::ManualClock;
    using Scripts::Runtime::Units::CardUnitStack;

    // Lets a test set the inherited rarity directly, without loading card data.
    class RarityCard final : public Scripts::Cards::UnitCard
    {
    public:
        void SetRarityTo(std::shared_ptr<GameCardRarity> rarity) { m_Rarity = std::move(rarity); }
    };

    // A game context with the remote configuration, the arena progress, a clock, a timers
    // manager and the units health timers, and a settings registry whose healing collection
    // holds an arena-based variant (100 a destroyed stack, 600 s, free up to 0.2 damage) and a
    // rarity-based one (common creatures 60 s and 5 each, free under 120 s left; rare ones have
    // a price but no time).
    class HealingFixture : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        HealingFixture()
        {
            // Must come first, since Rarity() below reaches into the loaded collection.
            LoadSettings();
            // Rows are matched by this number, so the two rarities must have different values.
            common->Value = 1;
            rare->Value = 2;
            // Prices are per missing creature: a common stack of 7 out of 10 lacks 3, takes 180 s
            // and costs 15.
            Rarity().m_HealingCosts = {HealingCost{RarityLink(common), 5.0f}, HealingCost{RarityLink(rare), 7.5f}};
            // With no time row, a wounded rare stack takes 0 s and is free on its own. Its 7.5 a
            // creature is charged only in an army whose slowest stack is over the threshold.
            Rarity().m_HealingTimes = {HealingTime{RarityLink(common), Engine::TimeSpan::FromSeconds(60)}};
            timers = std::make_unique<Scripts::Runtime::Timers::ZelvanTimeComponentsManager>(
                &clock, &persistence.Manager, "Timers", "OldTimers");
            timers->Initialize();
            timers->OnStart();
            // Takes the timers manager by reference, so the manager has to exist first. The
            // manager itself is not registered below, because the health timers already have it
            // from here.
            health = std::make_unique<UnitsHealthTimersSystem>(*timers, clock);
            for (const Descriptor& service :
                 {Descriptor(&remote), Descriptor(&progress), Descriptor(&clock), Descriptor(health.get())})
                context.DependencyManager().Register(service);
        }
        ~HealingFixture() override
        {
            // Done while the clock and the persistence are still alive, as members are destroyed
            // only after this body.
            timers->DeInitialize();
            Korvel::Framework::Settings::BaseSettingsManager::Reset();
            Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
            Korvel::Framework::Settings::SettingsAssets::Reset();
        }

        // Every settings node gets an id of its own, new on each run, so tests cannot rely on a
        // particular value.
        static std::string NewId()
        {
            using namespace Korvel::Framework::Settings;
            return GuidExtensions::ToShortGuid(Guid::NewGuid());
        }

        void LoadSettings()
        {
            using namespace Korvel::Framework::Settings;
            // Clears what an earlier test in the same process may have left behind.
            BaseSettingsManager::Reset();
            Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
            SettingsAssets::Reset();
            // The types have to be registered before loading, because the "$type" names in the
            // text are resolved through them.
            Scripts::Runtime::Settings::SettingsManager::RegisterTypes();
            RegisterHealingSettingsTypes();
            Engine::Reflect::Json::Any manager = {{"$type", "SettingsManager"}, {"ID", NewId()}};
            manager["$children"] = Engine::Reflect::Json::Any::object();
            // Gives each asset name an empty collection, so that the loader finds an entry for all
            // of them. The healing entry is filled in further down.
            for (const auto name : Scripts::Runtime::Settings::SettingsManager::AssetNames)
                manager["$children"][std::string(name)] = {{"$type", "SettingsCollection"}, {"ID", NewId()}};
            const auto coefficient = [](int rank, float value) {
                return Engine::Reflect::Json::Any{{"Rank", rank}, {"Value", value}};
            };
            Engine::Reflect::Json::Any arena = {
                {"$type", "ArenaBasedUnitHealingSettings"},
                {"ID", NewId()},
                {"m_MaxCurrencyPrice", 100},
                {"m_MaxTime", {{"_ticks", Engine::TimeSpan::FromSeconds(600).Ticks()}}},
                {"m_FreeHealingThresholdDamage", 0.2},
                {"m_ArenaCoefficientForCurrency", {coefficient(1, 1.0f)}},
                {"m_ArenaCoefficientForTime", {coefficient(1, 1.0f), coefficient(5, 1.5f), coefficient(10, 2.0f)}}};
            // Only the free threshold comes from the text; the cost and time rows are added in the
            // constructor.
            Engine::Reflect::Json::Any rarity = {
                {"$type", "RarityBasedUnitHealingSettings"}, {"ID", NewId()}, {"m_FreeHealingThresholdTime", 120.0}};
            // The arena variant must stay child 0 and the rarity variant child 1, because Arena(),
            // Rarity() and the remote variant index all go by position.
            manager["$children"]["UnitHealingSettings"] = {
                {"$type", "UnitHealingSettingsCollection"},
                {"ID", NewId()},
                {"$children", {{"ArenaBased", arena}, {"RarityBased", rarity}}}};
            const std::string text = manager.dump();
            // The reader outlives this function, so it holds its own copy of the text. It knows
            // only the manager's address and reports anything else as absent.
            SettingsAssets::SetReader(
                [text](const std::string& address) -> std::optional<std::string>
                { return address == SettingsAssets::ManagerAddress ? std::optional(text) : std::nullopt; });
            BaseSettingsManager::LoadSetting("");
        }

        // Dereferences without a check, so it may be used only while the settings are loaded.
        UnitHealingSettingsCollection& Collection() { return *UnitHealingSettingsCollection::FromRegistry(); }
        ArenaBasedUnitHealingSettings& Arena()
        {
            // The cast to a reference throws std::bad_cast if the children are in another order,
            // instead of giving a null pointer.
            return dynamic_cast<ArenaBasedUnitHealingSettings&>(*Collection()[0]);
        }
        RarityBasedUnitHealingSettings& Rarity()
        {
            return dynamic_cast<RarityBasedUnitHealingSettings&>(*Collection()[1]);
        }
        // Takes effect at the next choice of a variant, as the configuration is read each time.
        // With two variants loaded, an index of 2 exercises the fallback to variant 0.
        void UseVariant(int index) { remote.Record.UnitHealingVariant = index; }

        // A stack of a unit of its own name.
        std::shared_ptr<CardUnitStack> Stack(int32_t count, int32_t max,
                                             const std::shared_ptr<GameCardRarity>& of = nullptr)
        {
            auto card = std::make_shared<RarityCard>();
            // The new number also goes into the name, from which the timer's identification is
            // built. Two stacks with one name would share a saved timer.
            card->SetId(++lastId);
            card->SetName("Unit" + std::to_string(lastId));
            card->SetLevelAtributes({Scripts::Runtime::Units::UnitStats{}});
            // A stack made without a rarity is common and so has both a price and a time.
            card->SetRarityTo(of != nullptr ? of : common);
            auto definition = std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>();
            const Scripts::Cards::UnitCardReference reference{std::shared_ptr<Scripts::Cards::UnitCard>(card)};
            definition->CardReference = reference;
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(
                std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(definition, reference, 1));
            stack->SetCount(count);
            stack->SetMaxCount(max);
            return stack;
        }

        // The clock moves to the given seconds after the start, then one pass of the timers.
        void TickAt(double seconds)
        {
            // Seconds count from the start of the test, not from the last call: TickAt(60)
            // followed by TickAt(150) leaves the clock at 150 s.
            clock.Utc = start + Engine::TimeSpan::FromSeconds(seconds);
            clock.Frame += 1.0f;
            timers->OnUpdate();
        }

        Engine::Log::ScopedCapture log;
        ManualClock clock;
        // Copied from the clock at construction, so it must be declared after it.
        Engine::DateTime start = clock.Utc;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persistence;
        // Holds pointers to the clock and the persistence manager. Both are declared above it and
        // are therefore destroyed after it.
        std::unique_ptr<Scripts::Runtime::Timers::ZelvanTimeComponentsManager> timers;
        // Declared after the timers manager so that it is destroyed first, while the manager it
        // refers to still exists.
        std::unique_ptr<UnitsHealthTimersSystem> health;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        // Created with the members, so the rarities already exist when the constructor body sets
        // their values.
        std::shared_ptr<GameCardRarity> common = std::make_shared<GameCardRarity>();
        std::shared_ptr<GameCardRarity> rare = std::make_shared<GameCardRarity>();
        // Raised before use, so the first stack's card has id 1 and the name "Unit1".
        int32_t lastId = 0;
    };
} // namespace HealingTesting
