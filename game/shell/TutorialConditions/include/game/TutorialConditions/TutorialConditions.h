#pragma once

#include "framework/ScriptableAssets/ScriptableCondition.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Tutorials::Conditions
{
    // The questions an onboarding guide asks before it shows itself. Each one reads the services
    // of the running game context afresh on every call.
    using Korvel::Framework::ScriptableAssets::ScriptableCondition;

    // Counts every battle fought, won or lost.
    class BattlesWonCondition final : public Engine::DataAssetOf<BattlesWonCondition, ScriptableCondition>
    {
    public:
        int32_t NumberOfBattlesWon = 0;
        bool IsConditionMet() const override;
    };

    // Anywhere in the player's whole army.
    class HaveARangedUnit final : public Engine::DataAssetOf<HaveARangedUnit, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class HaveASpellOnHero final : public Engine::DataAssetOf<HaveASpellOnHero, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class HaveSpellCondition final : public Engine::DataAssetOf<HaveSpellCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    // The current hero leads at least one stack.
    class HaveAUnitInArmyCondition final : public Engine::DataAssetOf<HaveAUnitInArmyCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class HaveRangedUnitInArmyCondition final
        : public Engine::DataAssetOf<HaveRangedUnitInArmyCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    // The card info popup, on top, shows a unit whose next level also costs one of the game's
    // own currencies.
    class HaveAdditionalCurrencyUpgradableCardPicked final
        : public Engine::DataAssetOf<HaveAdditionalCurrencyUpgradableCardPicked, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    // Only the first slot counts.
    class HaveChestCondition final : public Engine::DataAssetOf<HaveChestCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    // Some hero has points to spend while every hero is still below level 3.
    class HaveHeroForLevelUp final : public Engine::DataAssetOf<HaveHeroForLevelUp, ScriptableCondition>
    {
    public:
        static constexpr int32_t LevelLimit = 3;
        bool IsConditionMet() const override;
    };

    // More than two creatures missing over the current hero's stacks.
    class HaveInjuredUnit final : public Engine::DataAssetOf<HaveInjuredUnit, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class HaveScoreCondition final : public Engine::DataAssetOf<HaveScoreCondition, ScriptableCondition>
    {
    public:
        int32_t m_Score = 0;
        bool IsConditionMet() const override;
    };

    class HaveUpgradableCardCondition final
        : public Engine::DataAssetOf<HaveUpgradableCardCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class HaveUpgradedUnitCondition final : public Engine::DataAssetOf<HaveUpgradedUnitCondition, ScriptableCondition>
    {
    public:
        bool IsConditionMet() const override;
    };

    class IsInArenaCondition final : public Engine::DataAssetOf<IsInArenaCondition, ScriptableCondition>
    {
    public:
        // The arena's id, the key of the arena assets.
        int32_t Arena = 0;
        bool IsConditionMet() const override;
    };

    // No progress was ever saved for the map.
    class MapNotVisited final : public Engine::DataAssetOf<MapNotVisited, ScriptableCondition>
    {
    public:
        std::shared_ptr<Map::MapDefinition> m_Map;
        bool IsConditionMet() const override;
    };
} // namespace Scripts::Runtime::Tutorials::Conditions
