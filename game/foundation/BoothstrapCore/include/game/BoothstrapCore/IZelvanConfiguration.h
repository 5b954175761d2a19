#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class Hero;
}

namespace Scripts::Cards
{
    class CardUnlocking;
}

namespace Scripts::Runtime::Rewards
{
    class UnitCardRewardAmount;
    class SpellCardRewardAmount;
    class IRewardChestDefinitions;
    class BattleRewardConfig;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class GameplayRewardDefinition;
    class DailyRewardDefinition;
} // namespace Scripts::Runtime::Rewards::TimedRewards

namespace Scripts::Runtime::Configuration
{
    class ArenaConfiguration;
    class ArenaObjectRepository;
    class HeroConfigurations;

    // The game's root configuration: the older configuration assets in one place. The hero,
    // reward, chest and sandbox parts join it with their subsystems.
    class IZelvanConfiguration : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanConfiguration, Korvel::Framework::Core::IService);

        // The heroes a new player starts with.
        virtual const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::Hero>>&
        DefaultHeroes() const = 0;
        // The unit cards a new player starts with.
        virtual const std::vector<Rewards::UnitCardRewardAmount>& DefaultCards() const = 0;
        // The spell cards a new player starts with, the spells his hero carries into battle.
        virtual const std::vector<Rewards::SpellCardRewardAmount>& DefaultSpells() const = 0;
        virtual ArenaConfiguration* ArenaConfig() const = 0;
        // The arena configuration's card unlocks, for the card services below the arena tables;
        // none when either is missing.
        virtual const Scripts::Cards::CardUnlocking* CardUnlocks() const = 0;
        virtual ArenaObjectRepository* BattleArenas() const = 0;
        // The heroes' slot, rank and ability cost tables; none when the configuration names none.
        virtual HeroConfigurations* HeroConfig() const = 0;
        // The chest catalogue with the battle chest cycle; none when the configuration names none.
        virtual Rewards::IRewardChestDefinitions* ChestDefinitions() const = 0;
        // What a finished battle pays in currencies; none when the configuration names none.
        virtual Rewards::BattleRewardConfig* BattleRewardsConfig() const = 0;
        // The play-time and daily-login reward tracks; none when the configuration names none.
        virtual Rewards::TimedRewards::GameplayRewardDefinition* GameplayRewardDefinition() const = 0;
        virtual Rewards::TimedRewards::DailyRewardDefinition* DailyRewardDefinition() const = 0;
    };
} // namespace Scripts::Runtime::Configuration
