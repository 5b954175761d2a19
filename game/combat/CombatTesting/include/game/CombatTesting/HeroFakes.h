#pragma once

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/CombatTesting/GamePlayHeroStub.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace UnitsTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // A hero that is only its property lists.
    class FakeHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        void Add(Core::Players::HeroPropertyType type, float value)
        {
            HeroProperties.Add(std::make_shared<Core::Players::StaticValueHeroProperty>(type, value));
        }
    };

    // A side that is only its hero.
    class FakePlayer final : public Core::IZelvanPlayer
    {
    public:
        void OnUpdate() override {}
        int PlayerNumber() const override { return 0; }
        void SetPlayerNumber(int) override {}
        Core::IGamePlayHero* PlayerHero() const override { return const_cast<FakeHero*>(&Hero); }
        Core::IPlayerBrain* PlayerBrain() const override { return nullptr; }
        std::string PlayerName() const override { return "side"; }
        bool SpellCastThisTurn() const override { return false; }
        void SetSpellCastThisTurn(bool) override {}
        bool CanCast() const override { return false; }
        const std::vector<std::shared_ptr<Core::IHeroAbilityEffect>>& HeroAbilities() const override { return m_None; }
        Engine::Event<Core::IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() override
        {
            return m_SpellCast;
        }
        Engine::Task<void> OnStartCombat(Core::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnEndCombat(Core::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnTurnStart(Core::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnTurnEnd(Core::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnBeforeUnitPlayAsync(Core::BattleContext&, Core::IUnit*, Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> OnAfterUnitPlayAsync(Core::BattleContext&, Core::IUnit*, Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> OnUnitAttackAsync(Core::BattleContext&, Core::IUnit* attacker, Core::IUnit* defender,
                                             Core::AttackResultPtr) override
        {
            if (AttackHook)
                AttackHook(attacker, defender);
            return {};
        }
        void OnUnitDied(Core::BattleContext&, Core::IUnit*) override {}
        void SpellCast(const Scripts::Runtime::Spells::DynamicHeroSpell*) override {}
        void SwapBrain(Core::BattleContext&, std::shared_ptr<Core::IPlayerBrain>) override {}
        Engine::Task<void> Play(Core::BattleContext&, Engine::CancellationToken) override { return {}; }
        void ApplyHeroBuffs(Core::IUnit*) override {}

        FakeHero Hero;
        // Called for each attack made while this side plays.
        std::function<void(Core::IUnit*, Core::IUnit*)> AttackHook;

    private:
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> m_None;
        Engine::Event<Core::IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*> m_SpellCast;
    };
} // namespace UnitsTests
