#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Combat/AttackResult.h"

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
    // A standing hero effect played around a unit's play (morale).
    class IHeroPlayEffect
    {
    public:
        virtual ~IHeroPlayEffect() = default;
        virtual bool ShouldTrigger(IPlayerHero* hero, IUnit* unit) = 0;
        virtual Engine::Task<void> PlayAsync(BattleContext& context, IPlayerHero* hero, IUnit* unit,
                                             Engine::CancellationToken token) = 0;
        virtual void OnNewTurn(IPlayerHero* hero) = 0;
        // A fresh copy for one side's battle.
        virtual std::shared_ptr<IHeroPlayEffect> Clone() const = 0;
    };

    // A standing hero effect played before an attack resolves; it may change the result
    // (a critical hit).
    class IHeroAttackEffect
    {
    public:
        virtual ~IHeroAttackEffect() = default;
        virtual bool ShouldTrigger(IPlayerHero* hero, IUnit* attacker, IUnit* defender,
                                   const AttackResultPtr& result) = 0;
        virtual Engine::Task<void> PlayAsync(BattleContext& context, IPlayerHero* hero, IUnit* attacker,
                                             IUnit* defender, AttackResultPtr result) = 0;
        virtual void OnNewTurn(IPlayerHero* hero) = 0;
        virtual std::shared_ptr<IHeroAttackEffect> Clone() const = 0;
    };

    // The designer set of the hero effects every side carries.
    struct BasicEffects
    {
        std::vector<std::shared_ptr<IHeroPlayEffect>> BeforePlay;
        std::vector<std::shared_ptr<IHeroPlayEffect>> AfterPlay;
        std::vector<std::shared_ptr<IHeroAttackEffect>> Attack;
    };

    // One side's hero effects: fresh copies of the designer's lists, in their order.
    class PlayerGameEffects
    {
    public:
        static std::unique_ptr<PlayerGameEffects> Create(const BasicEffects& setup);

        // Each effect whose trigger passes plays, one after the other.
        Engine::Task<void> OnBeforeUnitPlayAsync(BattleContext& context, IZelvanPlayer& player, IUnit* unit,
                                                 Engine::CancellationToken token);
        Engine::Task<void> OnAfterUnitPlayAsync(BattleContext& context, IZelvanPlayer& player, IUnit* unit,
                                                Engine::CancellationToken token);
        // Tells every effect of the three lists, in list order.
        void OnNewTurn(IZelvanPlayer& player);
        Engine::Task<void> OnUnitAttackAsync(BattleContext& context, IZelvanPlayer& player, IUnit* attacker,
                                             IUnit* defender, AttackResultPtr result);

        const std::vector<std::shared_ptr<IHeroPlayEffect>>& BeforePlay() const { return m_BeforePlay; }
        const std::vector<std::shared_ptr<IHeroPlayEffect>>& AfterPlay() const { return m_AfterPlay; }
        const std::vector<std::shared_ptr<IHeroAttackEffect>>& Attack() const { return m_Attack; }

    private:
        static Engine::Task<void> Play(std::vector<std::shared_ptr<IHeroPlayEffect>> effects, BattleContext& context,
                                       IPlayerHero* hero, IUnit* unit, Engine::CancellationToken token);

        std::vector<std::shared_ptr<IHeroPlayEffect>> m_BeforePlay;
        std::vector<std::shared_ptr<IHeroPlayEffect>> m_AfterPlay;
        std::vector<std::shared_ptr<IHeroAttackEffect>> m_Attack;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
