#pragma once

#include "engine/core/Event.h"
#include "framework/Core/IUpdateable.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/ForeignTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IGamePlayHero;
    class IHeroAbilityEffect;
    class IPlayerBrain;
    class IUnit;

    // One side of a battle: its hero, its brain and the hooks the combat phases call.
    class IZelvanPlayer : public Korvel::Framework::Core::IUpdateable
    {
    public:
        virtual int PlayerNumber() const = 0;
        virtual void SetPlayerNumber(int playerNumber) = 0;
        virtual IGamePlayHero* PlayerHero() const = 0;
        // The brain currently playing this side.
        virtual IPlayerBrain* PlayerBrain() const = 0;
        virtual std::string PlayerName() const = 0;
        virtual bool SpellCastThisTurn() const = 0;
        virtual void SetSpellCastThisTurn(bool cast) = 0;
        virtual bool CanCast() const = 0;
        virtual const std::vector<std::shared_ptr<IHeroAbilityEffect>>& HeroAbilities() const = 0;
        // Raised with (the side, the spell) after each cast.
        virtual Engine::Event<IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() = 0;

        virtual Engine::Task<void> OnStartCombat(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnEndCombat(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnTurnStart(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnTurnEnd(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnBeforeUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                         Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnAfterUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                        Engine::CancellationToken token) = 0;
        // Before an attack made while this side plays resolves; the result may be changed.
        virtual Engine::Task<void> OnUnitAttackAsync(BattleContext& context, IUnit* attacker, IUnit* defender,
                                                     AttackResultPtr resultModification) = 0;
        // A unit of either side died.
        virtual void OnUnitDied(BattleContext& context, IUnit* unit) = 0;
        virtual void SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell) = 0;
        // Replaces the brain during a battle.
        virtual void SwapBrain(BattleContext& context, std::shared_ptr<IPlayerBrain> brain) = 0;
        // Plays the current unit of this side.
        virtual Engine::Task<void> Play(BattleContext& context, Engine::CancellationToken token) = 0;
        // Gives a unit the hero's attack and defense bonuses.
        virtual void ApplyHeroBuffs(IUnit* unit) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
