/*
 * Answers the hero interface with fixed or empty values, so a derived hero overrides just the
 * calls its test needs. Mana, rank, hero card and properties are public state that a test writes
 * directly and the getters read back. Level, experience and stat points ignore their setters and
 * keep their constants.
 */
#pragma once

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scripts::Testing
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    // A battle hero with no army, spell book or abilities, at level 1, whose mana and rank are
    // plain fields. A test derives from it and answers only what it looks at.
    class GamePlayHeroStub : public HexCore::IGamePlayHero
    {
    public:
        int Mana = 0;
        int HeroRank = 0;
        // The hero card; none unless a test sets one.
        std::shared_ptr<HexCore::Players::Hero> Definition;
        HexCore::Players::HeroProperties HeroProperties;

        std::string Id() const override { return "hero"; }
        // Lends a pointer that Definition still owns, so it dangles once the last owner lets the
        // card go; null while Definition is empty.
        HexCore::Players::Hero* Hero() const override { return Definition.get(); }
        int Level() const override { return 1; }
        void SetLevel(int) override {}
        int Rank() const override { return HeroRank; }
        int64_t Experience() const override { return 0; }
        void SetExperience(int64_t) override {}
        int StatsToDistribute() const override { return 0; }
        void SetStatsToDistribute(int) override {}
        int CurrentMana() const override { return Mana; }
        // Stores the value unclamped: after SetCurrentMana(-5), CurrentMana() returns -5.
        void SetCurrentMana(int mana) override { Mana = mana; }
        bool IsMaxLevel() const override { return false; }
        HexCore::Players::HeroProperties& Properties() override { return HeroProperties; }
        void AddStat(int) override {}
        Scripts::Runtime::Spells::SpellBook* Spells() override { return nullptr; }
        std::unordered_map<int, int>& StackPositions() override { return m_Positions; }
        HexCore::IUnitArmyBase* Units() override { return nullptr; }
        // The list starts empty and AddAbility leaves it so, but a caller can still change it
        // through this reference.
        std::vector<std::shared_ptr<HexCore::IHeroAbilityEffect>>& AbilityEffects() override { return m_Effects; }
        std::vector<std::shared_ptr<HexCore::IHeroAbilityEffect>> CreateAbilityEffects() override { return {}; }
        void AddAbility(std::shared_ptr<HexCore::IHeroAbilityEffect>) override {}
        void RemoveAbility(HexCore::IHeroAbilityEffect*) override {}
        void RefreshMana() override {}

    protected:
        // Goes through the virtual Units(), so a derived hero that overrides Units() changes both
        // answers together.
        HexCore::IUnitArmyBase* UntypedArmy() override { return Units(); }

    private:
        std::unordered_map<int, int> m_Positions;
        std::vector<std::shared_ptr<HexCore::IHeroAbilityEffect>> m_Effects;
    };
} // namespace Scripts::Testing
