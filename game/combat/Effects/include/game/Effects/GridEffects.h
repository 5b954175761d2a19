#pragma once

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatEvents;
    class IUnit;
    struct UnitPassedParams;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Effects
{
    class GridEffectsSettings;
    class UnitEffectPrefabReference;

    // Plays the grid's effects over a unit: the wait effect when a unit waits, the user-skip
    // effect when the player makes it skip. Lives as long as the battle's services; listens
    // between Initialize and DeInitialize.
    class GridEffects
    {
    public:
        GridEffects(External_Assets::HexCombat::Scripts::Core::ICombatEvents* combatEvents,
                    std::shared_ptr<GridEffectsSettings> effects);
        ~GridEffects();
        GridEffects(const GridEffects&) = delete;
        GridEffects& operator=(const GridEffects&) = delete;

        void Initialize();
        void DeInitialize();

        // The played effect's wait time; an effect that is unset or cannot be loaded plays
        // nothing and counts as 0.
        float PlayWaitEffect(External_Assets::HexCombat::Scripts::Core::IUnit* unit);
        float PlayUserSkipEffect(External_Assets::HexCombat::Scripts::Core::IUnit* unit);

    private:
        void HandleUnitPassed(const External_Assets::HexCombat::Scripts::Core::UnitPassedParams& args);
        void HandleUnitSkipped(External_Assets::HexCombat::Scripts::Core::IUnit* unit);
        float Play(UnitEffectPrefabReference* reference, External_Assets::HexCombat::Scripts::Core::IUnit* unit);

        External_Assets::HexCombat::Scripts::Core::ICombatEvents* m_CombatEvents;
        std::shared_ptr<GridEffectsSettings> m_Effects;
        bool m_Subscribed = false;
    };
} // namespace Scripts::Runtime::Effects
