/*
 * Answers the root configuration's questions straight from public fields, so a test fills in what
 * it needs and passes the object wherever an IZelvanConfiguration is wanted. The fields are read
 * when a getter is called, so a change made after the object was handed over shows up in the next
 * answer. The lists come back as references to the fields and the assets as raw pointers.
 */
#pragma once

#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <memory>
#include <vector>

namespace Scripts::Testing
{
    // The root configuration as a test sets it: the heroes, cards and spells a new player starts with,
    // and the assets it points at, none unless the test sets them. The card unlocks are the
    // arena configuration's, as in the game.
    class FakeConfiguration final : public Scripts::Runtime::Configuration::IZelvanConfiguration
    {
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using UnitCardRewardAmount = Scripts::Runtime::Rewards::UnitCardRewardAmount;
        using SpellCardRewardAmount = Scripts::Runtime::Rewards::SpellCardRewardAmount;

    public:
        ENGINE_DECLARE_BASES(FakeConfiguration, IZelvanConfiguration);

        // The three lists are handed out by reference, so growing one while a caller loops over it
        // breaks that loop.
        std::vector<std::shared_ptr<Hero>> StartingHeroes;
        std::vector<UnitCardRewardAmount> StartingCards;
        std::vector<SpellCardRewardAmount> StartingSpells;
        // None of these assets is owned here: the test keeps each one alive for as long as a
        // reader may reach it.
        Scripts::Runtime::Configuration::ArenaConfiguration* Arena = nullptr;
        Scripts::Runtime::Configuration::ArenaObjectRepository* Arenas = nullptr;
        Scripts::Runtime::Configuration::HeroConfigurations* HeroTables = nullptr;
        Scripts::Runtime::Rewards::IRewardChestDefinitions* Chests = nullptr;
        Scripts::Runtime::Rewards::BattleRewardConfig* BattleRewards = nullptr;
        Scripts::Runtime::Rewards::TimedRewards::GameplayRewardDefinition* PlayTimeRewards = nullptr;
        Scripts::Runtime::Rewards::TimedRewards::DailyRewardDefinition* DailyRewards = nullptr;

        const std::vector<std::shared_ptr<Hero>>& DefaultHeroes() const override { return StartingHeroes; }
        const std::vector<UnitCardRewardAmount>& DefaultCards() const override { return StartingCards; }
        const std::vector<SpellCardRewardAmount>& DefaultSpells() const override { return StartingSpells; }
        Scripts::Runtime::Configuration::ArenaConfiguration* ArenaConfig() const override { return Arena; }
        // There is no field for the unlocks: they come through Arena, so replacing Arena replaces
        // them too. With no Arena the answer is null instead of a call through a null pointer.
        const Scripts::Cards::CardUnlocking* CardUnlocks() const override
        {
            return Arena != nullptr ? Arena->UnlockConfig() : nullptr;
        }
        Scripts::Runtime::Configuration::ArenaObjectRepository* BattleArenas() const override { return Arenas; }
        Scripts::Runtime::Configuration::HeroConfigurations* HeroConfig() const override { return HeroTables; }
        Scripts::Runtime::Rewards::IRewardChestDefinitions* ChestDefinitions() const override { return Chests; }
        Scripts::Runtime::Rewards::BattleRewardConfig* BattleRewardsConfig() const override { return BattleRewards; }
        // Inside the class this name means the getter, so the type needs its namespace in front.
        Scripts::Runtime::Rewards::TimedRewards::GameplayRewardDefinition* GameplayRewardDefinition() const override
        {
            return PlayTimeRewards;
        }
        Scripts::Runtime::Rewards::TimedRewards::DailyRewardDefinition* DailyRewardDefinition() const override
        {
            return DailyRewards;
        }
    };
} // namespace Scripts::Testing
