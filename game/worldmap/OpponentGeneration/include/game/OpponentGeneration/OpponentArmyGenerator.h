#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "game/AI/Power/IUnitPowerCalculator.h"
#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"
#include "game/Opponents/RankProgressDefinition.h"
#include "game/Opponents/UnitSlotDistributionCalculator.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Utils/VeyraRandom.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Scripts::AI::Opponents
{
    using Korvel::Framework::Core::Randomization::IRandom;

    // A candidate card with the level the opponent will field it at.
    struct LevelUnitCard
    {
        Scripts::Cards::UnitCardReference Card;
        int32_t CardLevel = 0;

        friend bool operator==(const LevelUnitCard& a, const LevelUnitCard& b)
        {
            return a.Card.Id() == b.Card.Id() && a.CardLevel == b.CardLevel;
        }
    };

    // One generated army slot.
    struct UnitSlotSetup
    {
        Scripts::Cards::UnitCardReference Card;
        int32_t Count = 0;
        int32_t UnitLevel = 0;
    };

    class IOpponentArmyGenerator
    {
    public:
        virtual ~IOpponentArmyGenerator() = default;
        // An arena army: its power comes from the trophy score inside the rank.
        virtual std::vector<UnitSlotSetup> GetOpponentArmy(
            const Scripts::Runtime::Opponents::RankProgressDefinition& rankDefinition, int32_t baseScore,
            int32_t slotCount, const std::vector<Scripts::Cards::UnitCardReference>& availableCards,
            IRandom* random) = 0;
        // An army of a given power; the candidates are consumed.
        virtual std::vector<UnitSlotSetup> GetOpponentArmy(float armyPower, int32_t slotCount,
                                                           std::vector<LevelUnitCard>& availableCards,
                                                           float slotVariance, IRandom* random) = 0;
        virtual int32_t GetUnitLevel(int32_t baseLevel, const Scripts::Cards::UnitCardReference& unit) const = 0;
    };

    // Turns an army power into stacks: the power is split into one value per slot and each slot
    // takes as many creatures of a drawn card as its value buys. A null random means the
    // generator's own.
    class OpponentArmyGenerator : public IOpponentArmyGenerator
    {
    public:
        using SlotVarianceFunc = std::function<float(int32_t)>;

        // Passes over the slot values before the generator gives up on the slots left.
        static constexpr int32_t MaxPasses = 45;
        // Candidates whose level plus rarity reach this are fielded as their first variant.
        static constexpr int32_t VariantThreshold = 16;

        OpponentArmyGenerator(
            float slotVariance,
            std::shared_ptr<Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator> armyPowerCalculator,
            std::shared_ptr<const Scripts::AI::Power::IUnitPowerCalculator> unitPowerCalculator,
            std::shared_ptr<Scripts::Runtime::Opponents::IUnitSlotDistributionCalculator> slotDistributionCalculator,
            IRandom* random);
        OpponentArmyGenerator(
            SlotVarianceFunc slotVarianceFunc,
            std::shared_ptr<Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator> armyPowerCalculator,
            std::shared_ptr<const Scripts::AI::Power::IUnitPowerCalculator> unitPowerCalculator,
            std::shared_ptr<Scripts::Runtime::Opponents::IUnitSlotDistributionCalculator> slotDistributionCalculator,
            IRandom* random);
        OpponentArmyGenerator(const OpponentArmyGenerator&) = delete;
        OpponentArmyGenerator& operator=(const OpponentArmyGenerator&) = delete;

        std::vector<UnitSlotSetup> GetOpponentArmy(
            const Scripts::Runtime::Opponents::RankProgressDefinition& rankDefinition, int32_t baseScore,
            int32_t slotCount, const std::vector<Scripts::Cards::UnitCardReference>& availableCards,
            IRandom* random) override;
        std::vector<UnitSlotSetup> GetOpponentArmy(float armyPower, int32_t slotCount,
                                                   std::vector<LevelUnitCard>& availableCards, float slotVariance,
                                                   IRandom* random) override;
        // Rarer cards are fielded lower: base - rarity + 1, at least 1, at most the card's levels.
        int32_t GetUnitLevel(int32_t baseLevel, const Scripts::Cards::UnitCardReference& unit) const override;

        // The base level of an arena rank's units: 1 below rank 1, else rank / 2 + 2.
        static int32_t ArenaBaseLevel(int32_t rank);

        // Fills slots from the values (the first value is used first) with candidates drawn and
        // removed from `unitsToChoseFrom`; a candidate too strong for the value goes back to
        // the end of the list. Without any slot made, one creature of the cheapest candidate at
        // level 1; without candidates, an empty army (logged as an error).
        std::vector<UnitSlotSetup> GenerateSlots(std::vector<float> armyStackValues,
                                                 std::vector<LevelUnitCard>& unitsToChoseFrom, IRandom* random) const;

    private:
        std::vector<float> StackedValues(int32_t slotCount, float power, float variance) const;

        float m_SlotVariance = 0.0f;
        SlotVarianceFunc m_SlotVarianceFunc;
        std::shared_ptr<Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator> m_ArmyPowerCalculator;
        std::shared_ptr<const Scripts::AI::Power::IUnitPowerCalculator> m_UnitPowerCalculator;
        std::shared_ptr<Scripts::Runtime::Opponents::IUnitSlotDistributionCalculator> m_SlotDistributionCalculator;
        // The engine's global source when no random is given.
        Scripts::Runtime::Utils::VeyraRandom m_GlobalRandom;
        IRandom* m_Random;
    };
} // namespace Scripts::AI::Opponents
