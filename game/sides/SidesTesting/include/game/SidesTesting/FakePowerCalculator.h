#pragma once

#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnitTemplate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Scripts::Testing
{
    // Power scores a test sets. A creature is worth what PerCreature holds for its template (0
    // for one not listed); a stack is worth that times its count, or one creature's worth
    // whatever the count when CountsCreatures is off; each buff adds PerBuff. The heroes' scores
    // are what ArmyScore and SpellBookScore answer (0 without them). The questions are written
    // down: the level of each single creature, the count of each stack, the heroes whose army
    // was scored, and how many scores took buffs into account.
    class FakePowerCalculator final : public Scripts::AI::Power::IPowerCalculatorService
    {
        using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;
        using IUnitStack = External_Assets::HexCombat::Scripts::Core::IUnitStack;
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;
        using IGamePlayHero = External_Assets::HexCombat::Scripts::Core::IGamePlayHero;

    public:
        ENGINE_DECLARE_BASES(FakePowerCalculator, IPowerCalculatorService);

        std::map<const IUnitTemplate*, float> PerCreature;
        bool CountsCreatures = true;
        float PerBuff = 0;
        std::function<int64_t(IPlayerHero*)> ArmyScore;
        std::function<int64_t(IGamePlayHero*)> SpellBookScore;

        mutable std::vector<int> AskedLevels;
        mutable std::vector<int> AskedStackCounts;
        mutable std::vector<IPlayerHero*> AskedHeroes;
        mutable int BuffAwareRatings = 0;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        float ComputeUnitScore(const IUnitTemplate* unit, int level) const override
        {
            AskedLevels.push_back(level);
            return Creature(unit);
        }
        float ComputeUnitScore(const IUnitStack* unit, int level) const override
        {
            return ComputeUnitScore(unit->UnitTemplate().get(), unit->Count(), level);
        }
        float ComputeUnitScore(const IUnitTemplate* unit, int stackCount, int) const override
        {
            AskedStackCounts.push_back(stackCount);
            return Creature(unit) * static_cast<float>(CountsCreatures ? stackCount : 1);
        }
        float ComputeUnitScore(const IUnitTemplate* unit, int stackCount, int level,
                               const Scripts::AI::Power::BuffList* buffs) const override
        {
            ++BuffAwareRatings;
            const size_t buffCount = buffs != nullptr ? buffs->size() : 0;
            return ComputeUnitScore(unit, stackCount, level) + PerBuff * static_cast<float>(buffCount);
        }
        float ComputeUnitScore(const IUnitTemplate* unit, int stackCount, int level,
                               const Scripts::AI::Power::CombatModificationList*) const override
        {
            return ComputeUnitScore(unit, stackCount, level);
        }
        int64_t ComputeHeroArmyScore(IPlayerHero* player) const override
        {
            AskedHeroes.push_back(player);
            return ArmyScore ? ArmyScore(player) : 0;
        }
        int64_t ComputeHeroSpellBookScore(IGamePlayHero* player) const override
        {
            return SpellBookScore ? SpellBookScore(player) : 0;
        }
        Scripts::AI::Power::StackScores ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy&) const override
        {
            return {};
        }

    private:
        float Creature(const IUnitTemplate* unit) const
        {
            const auto found = PerCreature.find(unit);
            return found != PerCreature.end() ? found->second : 0.0f;
        }
    };
} // namespace Scripts::Testing
