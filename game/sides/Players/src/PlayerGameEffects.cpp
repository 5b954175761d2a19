/*
 * Runs the effects a side plays before a unit acts, after it acts and when it attacks. Create
 * fills three lists with private copies of the configured effects, OnNewTurn tells each copy that
 * a turn began, and the async methods hand a list to a coroutine that plays the triggered effects
 * one after another. The hero is taken from the player when a method is called and stays the same
 * for that whole walk.
 */
#include "game/Players/PlayerGameEffects.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    namespace
    {
        // Each link gets its own instance, so state an effect keeps between turns stays with this
        // side and does not leak into the shared asset. Links that resolve to nothing are skipped,
        // and an asset linked twice gives two independent copies.
        template <typename Effect>
        std::vector<std::shared_ptr<Effect>> Copies(const std::vector<Engine::AssetLink<Effect>>& links)
        {
            std::vector<std::shared_ptr<Effect>> copies;
            for (const auto& link : links)
                if (const Effect* effect = link.Get())
                    copies.push_back(Engine::DataAsset::Instantiate(*effect));
            return copies;
        }

        // The lists are walked by value, so an effect that changes the side's lists mid-walk
        // does not disturb it.
        Engine::Task<void> PlayEach(std::vector<std::shared_ptr<HeroEffect>> effects, BattleContext& context,
                                    IPlayerHero* hero, IUnit* unit, Engine::CancellationToken token)
        {
            // The trigger is asked just before each effect's turn, after the earlier ones have
            // finished, so an effect can change whether a later one plays. The context, hero and
            // unit are held by reference or raw pointer across the awaits and must outlive the
            // task.
            for (const auto& effect : effects)
                if (effect->ShouldTrigger(context, hero, unit))
                    co_await effect->Play(context, hero, unit, token);
        }

        // All effects receive the same result object, so what one changes in it is seen by the
        // next. No cancellation token reaches them.
        Engine::Task<void> PlayEachAttack(std::vector<std::shared_ptr<AttackEffect>> effects, IPlayerHero* hero,
                                          IUnit* attacker, IUnit* defender, AttackResultPtr result)
        {
            for (const auto& effect : effects)
                if (effect->Trigger(hero, attacker, defender, result))
                    co_await effect->Play(hero, attacker, defender, result);
        }
    } // namespace

    std::unique_ptr<PlayerGameEffects> PlayerGameEffects::Create(const BasicEffects& playerEffectsSettings)
    {
        auto effects = std::make_unique<PlayerGameEffects>();
        effects->m_BeforePlay = Copies(playerEffectsSettings.OnBeforeUnitPlayEffects);
        effects->m_AfterPlay = Copies(playerEffectsSettings.OnAfterUnitPlayEffects);
        effects->m_Attack = Copies(playerEffectsSettings.OnUnitPlayAttackEffects);
        return effects;
    }

    void PlayerGameEffects::OnNewTurn(IZelvanPlayer& player)
    {
        IPlayerHero* hero = player.PlayerHero();
        // Every copy hears of the new turn, whether or not it was triggered in the last one.
        for (const auto& effect : m_AfterPlay)
            effect->NewTurn(hero);
        for (const auto& effect : m_BeforePlay)
            effect->NewTurn(hero);
        for (const auto& effect : m_Attack)
            effect->NewTurn(hero);
    }

    Engine::Task<void> PlayerGameEffects::OnBeforeUnitPlayAsync(BattleContext& battleContext, IZelvanPlayer& player,
                                                                IUnit* unit, Engine::CancellationToken token)
    {
        return PlayEach(m_BeforePlay, battleContext, player.PlayerHero(), unit, token);
    }

    Engine::Task<void> PlayerGameEffects::OnAfterUnitPlayAsync(BattleContext& battleContext, IZelvanPlayer& player,
                                                               IUnit* unit, Engine::CancellationToken token)
    {
        return PlayEach(m_AfterPlay, battleContext, player.PlayerHero(), unit, token);
    }

    Engine::Task<void> PlayerGameEffects::OnUnitAttackAsync(BattleContext&, IZelvanPlayer& player, IUnit* attacker,
                                                            IUnit* defender, AttackResultPtr result)
    {
        return PlayEachAttack(m_Attack, player.PlayerHero(), attacker, defender, std::move(result));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
