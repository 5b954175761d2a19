/*
 * Test doubles for a hero and the player who leads it, so that a test can set hero properties and
 * watch attacks. A test fills the player's `Hero` through Add, and code that asks the player for
 * its hero reads the same properties through PlayerHero and Properties. Attacks reported to
 * OnUnitAttackAsync are passed on to AttackHook. The plain setters ignore their argument and the
 * matching getters return fixed values.
 */
#pragma once

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/HeroProperties.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace UnitsTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // A hero that is only its property lists.
    class FakeHero final : public Core::IGamePlayHero
    {
    public:
        std::string Id() const override { return "hero"; }
        // Null, as are Spells and Units, so code run against this hero has to cope without them.
        Core::Players::Hero* Hero() const override { return nullptr; }
        // Stays 1 whatever SetLevel is given, and IsMaxLevel stays false, so a loop that levels
        // the hero up until either changes would not end.
        int Level() const override { return 1; }
        void SetLevel(int) override {}
        int Rank() const override { return 0; }
        int64_t Experience() const override { return 0; }
        void SetExperience(int64_t) override {}
        int StatsToDistribute() const override { return 0; }
        void SetStatsToDistribute(int) override {}
        int CurrentMana() const override { return 0; }
        void SetCurrentMana(int) override {}
        bool IsMaxLevel() const override { return false; }
        Core::Players::HeroProperties& Properties() override { return m_Properties; }
        void AddStat(int) override {}
        Scripts::Runtime::Spells::SpellBook* Spells() override { return nullptr; }
        // The live map, not a copy: positions written through it last as long as the fake.
        std::unordered_map<int, int>& StackPositions() override { return m_Positions; }
        Core::IUnitArmyBase* Units() override { return nullptr; }
        // AddAbility does not fill this list; an effect gets in by being written through the
        // returned reference.
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>>& AbilityEffects() override { return m_Effects; }
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> CreateAbilityEffects() override { return {}; }
        void AddAbility(std::shared_ptr<Core::IHeroAbilityEffect>) override {}
        void RemoveAbility(Core::IHeroAbilityEffect*) override {}
        void RefreshMana() override {}

        // Wraps the value in a new property object on each call. How two properties of the same
        // type combine is left to HeroProperties.
        void Add(Core::Players::HeroPropertyType type, float value)
        {
            m_Properties.Add(std::make_shared<Core::Players::StaticValueHeroProperty>(type, value));
        }

    protected:
        Core::IUnitArmyBase* UntypedArmy() override { return nullptr; }

    private:
        Core::Players::HeroProperties m_Properties;
        std::unordered_map<int, int> m_Positions;
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> m_Effects;
    };

    // A side that is only its hero.
    class FakePlayer final : public Core::IZelvanPlayer
    {
    public:
        void OnUpdate() override {}
        int PlayerNumber() const override { return 0; }
        void SetPlayerNumber(int) override {}
        // The method is const but the interface wants a mutable hero, hence the cast. Writing
        // through the pointer is defined as long as the FakePlayer itself was not created const.
        Core::IGamePlayHero* PlayerHero() const override { return const_cast<FakeHero*>(&Hero); }
        Core::IPlayerBrain* PlayerBrain() const override { return nullptr; }
        std::string PlayerName() const override { return "side"; }
        bool SpellCastThisTurn() const override { return false; }
        void SetSpellCastThisTurn(bool) override {}
        bool CanCast() const override { return false; }
        // Returns a reference, so the empty list has to be a member; a temporary would dangle.
        const std::vector<std::shared_ptr<Core::IHeroAbilityEffect>>& HeroAbilities() const override { return m_None; }
        // Handlers can be attached, but SpellCast does not raise the event.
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
        // Not a coroutine: the hook runs during the call itself, even if the task is not awaited,
        // and an exception from it leaves the call directly. The attack result is not passed on.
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

        // Held by value, so pointers from PlayerHero are valid only while this player lives.
        FakeHero Hero;
        // Called for each attack made while this side plays.
        std::function<void(Core::IUnit*, Core::IUnit*)> AttackHook;

    private:
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> m_None;
        Engine::Event<Core::IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*> m_SpellCast;
    };
} // namespace UnitsTests
