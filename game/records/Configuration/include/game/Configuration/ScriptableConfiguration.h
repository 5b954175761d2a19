/*
 * Holds the root configuration as links to further assets plus two plain lists of starting cards
 * and spells, and answers the IZelvanConfiguration getters from them. Most getters only ask their
 * link for its object; DefaultHeroes builds and keeps a list, and CardUnlocks goes through the
 * arena configuration. The record at the end pairs each designer-set member with a text name, so
 * code that walks described fields can reach it, while the resolved hero list stays out of the
 * record.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Rewards/BattleRewardConfig.h"
#include "game/Rewards/ChestDefinitions.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/TimedRewards/DailyRewardDefinition.h"
#include "game/Rewards/TimedRewards/GameplayRewardDefinition.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    // The root configuration asset, a designer asset that is a service. The default heroes are
    // links to hero card assets, resolved on first use; a link that loads nothing is left out.
    class ScriptableConfiguration : public Engine::DataAssetOf<ScriptableConfiguration>, public IZelvanConfiguration
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableConfiguration, IZelvanConfiguration);

        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;

        // Returns a reference to the kept list, the same vector on every call. Positions follow
        // the resolved heroes and not the links: with three links of which the second loads
        // nothing, the list has two entries and the third link's hero is at index 1. A hero linked
        // twice appears twice.
        const std::vector<std::shared_ptr<Hero>>& DefaultHeroes() const override
        {
            // A separate flag marks the work as done, because an empty result is valid: with no
            // links, or none that load, testing the list for emptiness would walk the links again
            // on every call.
            if (!m_DefaultHeroesResolved)
            {
                for (const auto& link : m_DefaultHeroes)
                    if (link.Shared() != nullptr)
                        m_ResolvedDefaultHeroes.push_back(link.Shared());
                m_DefaultHeroesResolved = true;
            }
            return m_ResolvedDefaultHeroes;
        }
        const std::vector<Rewards::UnitCardRewardAmount>& DefaultCards() const override { return m_DefaultCards; }
        const std::vector<Rewards::SpellCardRewardAmount>& DefaultSpells() const override { return m_DefaultSpells; }
        ArenaConfiguration* ArenaConfig() const override { return m_ArenaConfig.Get(); }
        // The unlock rules have no link here; they come from the arena configuration, so without
        // one the result is null and callers must check for it.
        const Scripts::Cards::CardUnlocking* CardUnlocks() const override
        {
            const ArenaConfiguration* arena = ArenaConfig();
            return arena != nullptr ? arena->UnlockConfig() : nullptr;
        }
        ArenaObjectRepository* BattleArenas() const override { return m_ArenaRepository.Get(); }
        HeroConfigurations* HeroConfig() const override { return m_HeroConfig.Get(); }
        // The link holds the concrete ChestDefinitions, and the getter hands it out as its
        // interface.
        Rewards::IRewardChestDefinitions* ChestDefinitions() const override { return m_ChestDefinitions.Get(); }
        Rewards::BattleRewardConfig* BattleRewardsConfig() const override { return m_BattleRewardsConfig.Get(); }
        Rewards::TimedRewards::GameplayRewardDefinition* GameplayRewardDefinition() const override
        {
            return m_GameplayRewardDefinition.Get();
        }
        Rewards::TimedRewards::DailyRewardDefinition* DailyRewardDefinition() const override
        {
            return m_DailyRewardDefinition.Get();
        }

        // The linked and listed members are public because the Describe specialization below,
        // which is outside the class, takes their member pointers.
        Engine::AssetLink<ArenaConfiguration> m_ArenaConfig;
        std::vector<Engine::AssetLink<Hero>> m_DefaultHeroes;
        std::vector<Rewards::UnitCardRewardAmount> m_DefaultCards;
        std::vector<Rewards::SpellCardRewardAmount> m_DefaultSpells;
        Engine::AssetLink<ArenaObjectRepository> m_ArenaRepository;
        Engine::AssetLink<HeroConfigurations> m_HeroConfig;
        Engine::AssetLink<Rewards::ChestDefinitions> m_ChestDefinitions;
        Engine::AssetLink<Rewards::BattleRewardConfig> m_BattleRewardsConfig;
        Engine::AssetLink<Rewards::TimedRewards::GameplayRewardDefinition> m_GameplayRewardDefinition;
        Engine::AssetLink<Rewards::TimedRewards::DailyRewardDefinition> m_DailyRewardDefinition;

    private:
        // Mutable so that the const getter can fill them on first use. Changes to m_DefaultHeroes
        // after that call do not reach this list.
        mutable std::vector<std::shared_ptr<Hero>> m_ResolvedDefaultHeroes;
        mutable bool m_DefaultHeroesResolved = false;
    };
} // namespace Scripts::Runtime::Configuration

// The text names are separate from the C++ identifiers, so renaming a member leaves its described
// name as it was until the string is changed too. A member without an entry here is not seen by
// code that walks the fields, such as DotEnvConfig::ApplyOverrides.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ScriptableConfiguration>()
{
    using T = Scripts::Runtime::Configuration::ScriptableConfiguration;
    return Record<T>("ScriptableConfiguration")
        .Field("m_ArenaConfig", &T::m_ArenaConfig)
        .Field("m_DefaultHeroes", &T::m_DefaultHeroes)
        .Field("m_DefaultCards", &T::m_DefaultCards)
        .Field("m_DefaultSpells", &T::m_DefaultSpells)
        .Field("m_ArenaRepository", &T::m_ArenaRepository)
        .Field("m_HeroConfig", &T::m_HeroConfig)
        .Field("m_ChestDefinitions", &T::m_ChestDefinitions)
        .Field("m_BattleRewardsConfig", &T::m_BattleRewardsConfig)
        .Field("m_GameplayRewardDefinition", &T::m_GameplayRewardDefinition)
        .Field("m_DailyRewardDefinition", &T::m_DailyRewardDefinition);
}
