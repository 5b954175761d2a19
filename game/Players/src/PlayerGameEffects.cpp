/*
 * Holds one side's cloned hero effects and plays them around a unit's turn and its attacks. Create
 * fills the three lists once, and the public hooks then pass a list and the player's hero to a
 * coroutine that checks and plays the effects in order.
 */
#include "game/Players/PlayerGameEffects.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    std::unique_ptr<PlayerGameEffects> PlayerGameEffects::Create(const BasicEffects& setup)
    {
        auto effects = std::make_unique<PlayerGameEffects>();
        // Null entries in the setup are dropped here, which is why the later loops call the
        // effects without checking. Cloning keeps state such as per-turn counters from being
        // shared between sides.
        for (const auto& effect : setup.BeforePlay)
            if (effect != nullptr)
                effects->m_BeforePlay.push_back(effect->Clone());
        for (const auto& effect : setup.AfterPlay)
            if (effect != nullptr)
                effects->m_AfterPlay.push_back(effect->Clone());
        for (const auto& effect : setup.Attack)
            if (effect != nullptr)
                effects->m_Attack.push_back(effect->Clone());
        return effects;
    }

    // The effect list is taken by value so that the coroutine owns its copy and can suspend
    // without depending on the member list. The context is only referenced and must outlive the
    // task.
    Engine::Task<void> PlayerGameEffects::Play(std::vector<std::shared_ptr<IHeroPlayEffect>> effects,
                                               BattleContext& context, IPlayerHero* hero, IUnit* unit,
                                               Engine::CancellationToken token)
    {
        for (const auto& effect : effects)
            if (effect->ShouldTrigger(hero, unit))
                co_await effect->PlayAsync(context, hero, unit, token);
    }

    Engine::Task<void> PlayerGameEffects::OnBeforeUnitPlayAsync(BattleContext& context, IZelvanPlayer& player,
                                                                IUnit* unit, Engine::CancellationToken token)
    {
        // Not a coroutine itself: the hero is looked up at the time of the call, and the task of
        // Play is handed straight to the caller.
        return Play(m_BeforePlay, context, player.PlayerHero(), unit, token);
    }

    Engine::Task<void> PlayerGameEffects::OnAfterUnitPlayAsync(BattleContext& context, IZelvanPlayer& player,
                                                               IUnit* unit, Engine::CancellationToken token)
    {
        return Play(m_AfterPlay, context, player.PlayerHero(), unit, token);
    }

    void PlayerGameEffects::OnNewTurn(IZelvanPlayer& player)
    {
        IPlayerHero* hero = player.PlayerHero();
        for (const auto& effect : m_BeforePlay)
            effect->OnNewTurn(hero);
        for (const auto& effect : m_AfterPlay)
            effect->OnNewTurn(hero);
        for (const auto& effect : m_Attack)
            effect->OnNewTurn(hero);
    }

    namespace
    {
        Engine::Task<void> PlayAttack(std::vector<std::shared_ptr<IHeroAttackEffect>> effects, BattleContext& context,
                                      IPlayerHero* hero, IUnit* attacker, IUnit* defender, AttackResultPtr result)
        {
            // Every effect gets the same result, so a change made by one is visible to the trigger
            // and the play of the next. The order of the designer's list therefore matters.
            for (const auto& effect : effects)
                if (effect->ShouldTrigger(hero, attacker, defender, result))
                    co_await effect->PlayAsync(context, hero, attacker, defender, result);
        }
    } // namespace

    Engine::Task<void> PlayerGameEffects::OnUnitAttackAsync(BattleContext& context, IZelvanPlayer& player,
                                                            IUnit* attacker, IUnit* defender, AttackResultPtr result)
    {
        return PlayAttack(m_Attack, context, player.PlayerHero(), attacker, defender, std::move(result));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
