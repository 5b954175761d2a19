#pragma once

#include "engine/log/Logger.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/BasePlayerSetup.h"
#include "game/Players/PlayerGameEffects.h"
#include "game/Units/UnitStack.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // A battle side: its hero (with the spell book and mana), the brain that plays its units,
    // the runtime effects of the hero's abilities and the hero's standing effects. The combat
    // phases call its hooks; it forwards them to the effects in a fixed order, keeps the mana
    // and the one-spell-per-turn rule and hands each play to the brain. Lives for one battle.
    class ZelvanPlayer : public IZelvanPlayer, public ::Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ZelvanPlayer();
        explicit ZelvanPlayer(std::shared_ptr<IPlayerBrain> brain);

        void ChangeHero(std::shared_ptr<IGamePlayHero> hero) { playerHero = std::move(hero); }
        void SetPlayerEffects(const BasicEffects& effectsSetup);
        void SetPlayerName(std::string name) { m_PlayerName = std::move(name); }
        PlayerGameEffects* PlayerEffects() const { return m_PlayerEffects.get(); }

        // A label; generated opponents carry their archetype's name.
        std::string Type;

        // IInitializableContext: the ability effects are created for this battle.
        void Initialize(::Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // IUpdateable: the brain's tick.
        void OnUpdate() override;

        // IZelvanPlayer
        int PlayerNumber() const override { return m_PlayerNumber; }
        void SetPlayerNumber(int playerNumber) override { m_PlayerNumber = playerNumber; }
        IGamePlayHero* PlayerHero() const override { return playerHero.get(); }
        IPlayerBrain* PlayerBrain() const override { return m_PlayerBrain.get(); }
        std::string PlayerName() const override { return m_PlayerName; }
        bool SpellCastThisTurn() const override { return m_SpellCastThisTurn; }
        void SetSpellCastThisTurn(bool cast) override { m_SpellCastThisTurn = cast; }
        // Not after a cast this battle turn; otherwise a spell of the book the mana covers.
        bool CanCast() const override;
        const std::vector<std::shared_ptr<IHeroAbilityEffect>>& HeroAbilities() const override
        {
            return m_HeroAbilities;
        }
        Engine::Event<IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() override
        {
            return m_OnSpellCast;
        }

        Engine::Task<void> OnStartCombat(BattleContext& context, Engine::CancellationToken token) override;
        Engine::Task<void> OnEndCombat(BattleContext& context, Engine::CancellationToken token) override;
        Engine::Task<void> OnTurnStart(BattleContext& context, Engine::CancellationToken token) override;
        Engine::Task<void> OnTurnEnd(BattleContext& context, Engine::CancellationToken token) override;
        Engine::Task<void> OnBeforeUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                 Engine::CancellationToken token) override;
        Engine::Task<void> OnAfterUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                Engine::CancellationToken token) override;
        Engine::Task<void> OnUnitAttackAsync(BattleContext& context, IUnit* attacker, IUnit* defender,
                                             AttackResultPtr resultModification) override;
        // Runs the effects' death hooks on its own; a failure there is logged, not passed on.
        void OnUnitDied(BattleContext& context, IUnit* unit) override;
        // Spends the cost (unchecked) and closes casting for this turn.
        void SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell) override;
        void SwapBrain(BattleContext& context, std::shared_ptr<IPlayerBrain> brain) override;
        Engine::Task<void> Play(BattleContext& context, Engine::CancellationToken token) override;
        // The hero's attack and defense bonuses as buffs for the rest of the battle, also at 0.
        void ApplyHeroBuffs(IUnit* unit) override;

    private:
        std::shared_ptr<IGamePlayHero> playerHero;
        int m_PlayerNumber = 0;
        std::string m_PlayerName;
        bool m_SpellCastThisTurn = false;
        Engine::Event<IZelvanPlayer*, const ::Scripts::Runtime::Spells::DynamicHeroSpell*> m_OnSpellCast;
        std::shared_ptr<IPlayerBrain> m_PlayerBrain;
        std::vector<std::shared_ptr<IHeroAbilityEffect>> m_HeroAbilities;
        std::unique_ptr<PlayerGameEffects> m_PlayerEffects;
        Engine::Logger Log;
    };

    // The set-up of a side made of plain unit stacks.
    class ZelvanPlayerSetup : public BasePlayerSetup<::Scripts::Runtime::Units::UnitStack>
    {
    public:
        void ChangePlayer(std::shared_ptr<IZelvanPlayer> player) override { SetPlayer(std::move(player)); }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
