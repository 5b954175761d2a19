#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Combat/AttackResult.h"
#include "game/Players/AttackEffect.h"
#include "game/Players/BasicEffects.h"
#include "game/Players/HeroEffect.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IPlayerHero;
    class IUnit;
    class IZelvanPlayer;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // One side's hero effects: fresh copies of the designer's lists, in their order, so what an
    // effect counts during a battle never reaches the asset. The player's hero is read at every
    // call. The walks are sequential: each effect's play finishes before the next effect is
    // looked at, and an effect's failure ends the walk and fails the returned task.
    class PlayerGameEffects
    {
    public:
        // Links that name no effect are left out.
        static std::unique_ptr<PlayerGameEffects> Create(const BasicEffects& playerEffectsSettings);

        // Tells the after-play, then the before-play, then the attack effects, each list in order.
        void OnNewTurn(IZelvanPlayer& player);
        // Each effect whose trigger passes plays, one after the other.
        Engine::Task<void> OnBeforeUnitPlayAsync(BattleContext& battleContext, IZelvanPlayer& player, IUnit* unit,
                                                 Engine::CancellationToken token);
        Engine::Task<void> OnAfterUnitPlayAsync(BattleContext& battleContext, IZelvanPlayer& player, IUnit* unit,
                                                Engine::CancellationToken token);
        // The battle context is not passed on to attack effects.
        Engine::Task<void> OnUnitAttackAsync(BattleContext& battleContext, IZelvanPlayer& player, IUnit* attacker,
                                             IUnit* defender, AttackResultPtr result);

        const std::vector<std::shared_ptr<HeroEffect>>& OnBeforeUnitPlayEffects() const { return m_BeforePlay; }
        const std::vector<std::shared_ptr<HeroEffect>>& OnAfterUnitPlayEffects() const { return m_AfterPlay; }
        const std::vector<std::shared_ptr<AttackEffect>>& OnUnitPlayAttackEffects() const { return m_Attack; }

    private:
        std::vector<std::shared_ptr<HeroEffect>> m_BeforePlay;
        std::vector<std::shared_ptr<HeroEffect>> m_AfterPlay;
        std::vector<std::shared_ptr<AttackEffect>> m_Attack;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
