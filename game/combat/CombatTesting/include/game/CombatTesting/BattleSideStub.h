/*
 * Implements the battle side interface with inert answers for derived test classes to replace.
 * Queries about hero, brain and casting give null or false, and notifications do nothing. Two
 * pieces of state are real: the side number, which also makes up the name, and the spell-cast
 * event, which can be subscribed to but isn't raised here.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/IZelvanPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    // A battle side known by its number, with no hero, brain or abilities, that may not cast:
    // every hook is done at once. A test derives from it and answers only what it looks at.
    class BattleSideStub : public HexCore::IZelvanPlayer
    {
    public:
        explicit BattleSideStub(int number = 0) : Number(number) {}

        // PlayerNumber, SetPlayerNumber and PlayerName share this one value, so BattleSideStub(2)
        // is called "side 2" until the number is changed.
        int Number;

        void OnUpdate() override {}
        int PlayerNumber() const override { return Number; }
        void SetPlayerNumber(int number) override { Number = number; }
        HexCore::IGamePlayHero* PlayerHero() const override { return nullptr; }
        HexCore::IPlayerBrain* PlayerBrain() const override { return nullptr; }
        std::string PlayerName() const override { return "side " + std::to_string(Number); }
        bool SpellCastThisTurn() const override { return false; }
        // The flag isn't kept: SpellCastThisTurn still gives false after a call with true.
        void SetSpellCastThisTurn(bool) override {}
        bool CanCast() const override { return false; }
        const std::vector<std::shared_ptr<HexCore::IHeroAbilityEffect>>& HeroAbilities() const override
        {
            // The method returns a reference, so the empty list has to be a member; a local one
            // would be gone on return.
            return m_NoAbilities;
        }
        Engine::Event<IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() override
        {
            // The same event object on each call, so a derived class can invoke it and reach those
            // who subscribed earlier.
            return m_OnSpellCast;
        }
        Engine::Task<void> OnStartCombat(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnEndCombat(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnTurnStart(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnTurnEnd(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> OnBeforeUnitPlayAsync(HexCore::BattleContext&, HexCore::IUnit*,
                                                 Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> OnAfterUnitPlayAsync(HexCore::BattleContext&, HexCore::IUnit*,
                                                Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> OnUnitAttackAsync(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                             HexCore::AttackResultPtr) override
        {
            return {};
        }
        void OnUnitDied(HexCore::BattleContext&, HexCore::IUnit*) override {}
        // Doesn't raise OnSpellCast; a derived class whose test listens for casts must invoke the
        // event itself.
        void SpellCast(const Scripts::Runtime::Spells::DynamicHeroSpell*) override {}
        // The brain passed in is not kept, and PlayerBrain still gives null.
        void SwapBrain(HexCore::BattleContext&, std::shared_ptr<HexCore::IPlayerBrain>) override {}
        Engine::Task<void> Play(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        void ApplyHeroBuffs(HexCore::IUnit*) override {}

    private:
        std::vector<std::shared_ptr<HexCore::IHeroAbilityEffect>> m_NoAbilities;
        Engine::Event<IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*> m_OnSpellCast;
    };
} // namespace Scripts::Testing
