/*
 * Turns a power budget into army slots of unit card, creature count and level. The budget comes
 * from the arena rank or directly from the caller, and the distribution calculator splits it into
 * one value per slot. GenerateSlots then draws cards at random and buys as many creatures as each
 * value affords. The rank overload builds its own candidate list, while the other one works on the
 * caller's list and changes it. A random source given to a call takes precedence over the one kept
 * since construction.
 */
#include "game/OpponentGeneration/OpponentArmyGenerator.h"

#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <limits>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::AI::Opponents
{
    using Korvel::Framework::Core::Extensions::ListExtensions::PickRandom;
    using Scripts::Cards::UnitCardReference;

    // The random source is kept as a plain pointer and must outlive the generator; null selects
    // the generator's own m_GlobalRandom, so m_Random is never null.
    OpponentArmyGenerator::OpponentArmyGenerator(
        float slotVariance,
        std::shared_ptr<Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator> armyPowerCalculator,
        std::shared_ptr<const Scripts::AI::Power::IUnitPowerCalculator> unitPowerCalculator,
        std::shared_ptr<Scripts::Runtime::Opponents::IUnitSlotDistributionCalculator> slotDistributionCalculator,
        IRandom* random)
        : m_SlotVariance(slotVariance), m_ArmyPowerCalculator(std::move(armyPowerCalculator)),
          m_UnitPowerCalculator(std::move(unitPowerCalculator)),
          m_SlotDistributionCalculator(std::move(slotDistributionCalculator)),
          m_Random(random != nullptr ? random : &m_GlobalRandom)
    {
    }

    OpponentArmyGenerator::OpponentArmyGenerator(
        SlotVarianceFunc slotVarianceFunc,
        std::shared_ptr<Scripts::Runtime::Opponents::IOpponentArmyPowerCalculator> armyPowerCalculator,
        std::shared_ptr<const Scripts::AI::Power::IUnitPowerCalculator> unitPowerCalculator,
        std::shared_ptr<Scripts::Runtime::Opponents::IUnitSlotDistributionCalculator> slotDistributionCalculator,
        IRandom* random)
        : OpponentArmyGenerator(0.0f, std::move(armyPowerCalculator), std::move(unitPowerCalculator),
                                std::move(slotDistributionCalculator), random)
    {
        // Set in the body because a delegating constructor cannot initialize members itself. An
        // empty function leaves the fixed variance of 0 in force.
        m_SlotVarianceFunc = std::move(slotVarianceFunc);
    }

    int32_t OpponentArmyGenerator::GetUnitLevel(int32_t baseLevel, const UnitCardReference& unit) const
    {
        // Rarity is taken off the base level, so rarer cards come at lower levels: base 6 and
        // rarity 3 give 4, base 2 and rarity 4 give 1 instead of -1. The card's own level count is
        // applied last and wins.
        return std::min(std::max(baseLevel - unit.Rarity() + 1, 1), unit.Levels());
    }

    int32_t OpponentArmyGenerator::ArenaBaseLevel(int32_t rank)
    {
        // Integer division raises the level every second rank: rank 1 gives 2, ranks 2 and 3 give
        // 3, rank 4 gives 4.
        return rank < 1 ? 1 : rank / 2 + 2;
    }

    // Values computed as 10, 20, 30 come back as 30, 20, 10. The order matters because
    // GenerateSlots reads from the front and may stop early, so the values at the end are the ones
    // dropped.
    std::vector<float> OpponentArmyGenerator::StackedValues(int32_t slotCount, float power, float variance) const
    {
        std::vector<float> values = m_SlotDistributionCalculator->Calculate(slotCount, power, variance, nullptr);
        // Stacked: the last value computed is the first used.
        std::reverse(values.begin(), values.end());
        return values;
    }

    std::vector<UnitSlotSetup> OpponentArmyGenerator::GetOpponentArmy(
        const Scripts::Runtime::Opponents::RankProgressDefinition& rankDefinition, int32_t baseScore, int32_t slotCount,
        const std::vector<UnitCardReference>& availableCards, IRandom* random)
    {
        IRandom* source = random != nullptr ? random : m_Random;
        const int32_t baseLevel = ArenaBaseLevel(rankDefinition.Rank);
        std::vector<LevelUnitCard> candidates;
        candidates.reserve(availableCards.size());
        for (const UnitCardReference& card : availableCards)
        {
            // The upper bound is exclusive, so the shift is -2 to 2. At rank 4 the base level 4
            // becomes 2 to 6, which for a card of rarity 2 means levels 1 to 5 before its own cap.
            const int32_t jitter = source->Range(-2, 3);
            candidates.push_back(LevelUnitCard{card, GetUnitLevel(baseLevel + jitter, card)});
        }
        const float power = m_ArmyPowerCalculator->CalculateFromArenaRank(rankDefinition, baseScore);
        // A variance function, when set, overrides the fixed number.
        const float variance = m_SlotVarianceFunc ? m_SlotVarianceFunc(rankDefinition.Rank) : m_SlotVariance;
        return GenerateSlots(StackedValues(slotCount, power, variance), candidates, source);
    }

    std::vector<UnitSlotSetup> OpponentArmyGenerator::GetOpponentArmy(float armyPower, int32_t slotCount,
                                                                      std::vector<LevelUnitCard>& availableCards,
                                                                      float slotVariance, IRandom* random)
    {
        // Cards that get a slot are gone from availableCards afterwards, so pass a copy if the
        // list is needed again.
        IRandom* source = random != nullptr ? random : m_Random;
        return GenerateSlots(StackedValues(slotCount, armyPower, slotVariance), availableCards, source);
    }

    std::vector<UnitSlotSetup> OpponentArmyGenerator::GenerateSlots(std::vector<float> armyStackValues,
                                                                    std::vector<LevelUnitCard>& unitsToChoseFrom,
                                                                    IRandom* random) const
    {
        IRandom* source = random != nullptr ? random : m_Random;
        std::vector<UnitSlotSetup> slots;
        size_t next = 0;
        // The pass limit guarantees an end: a card that is too strong goes back into the list and
        // the value stays the same, so neither of the other two conditions has to come true.
        for (int32_t pass = 0; pass < MaxPasses && next < armyStackValues.size() && !unitsToChoseFrom.empty(); ++pass)
        {
            const float value = armyStackValues[next];
            // The pick takes the card out of the list, so one entry never fills two slots.
            LevelUnitCard candidate = PickRandom(unitsToChoseFrom, source);
            UnitCardReference variant;
            // Adding the rarity back undoes the deduction in GetUnitLevel: level 4 with rarity 3
            // counts as 6 against the threshold. The card is replaced only if it has that variant,
            // and it keeps its level.
            if (candidate.CardLevel + candidate.Card.Rarity() - 1 >= VariantThreshold &&
                candidate.Card.TryGetVariant(1, variant))
                candidate.Card = variant;
            // Measured after the variant swap, so the count fits the card that is really fielded.
            const float creaturePower = m_UnitPowerCalculator->Calculate(candidate.Card, candidate.CardLevel, nullptr);
            const int32_t count = m_SlotDistributionCalculator->CalculateUnitCount(value, creaturePower);
            if (count < 1)
            {
                // One creature is worth more than the slot: the card may still fit a later value.
                unitsToChoseFrom.push_back(candidate);
                continue;
            }
            // Moves on only when a slot is filled; a rejected card leaves the same value for the
            // next draw.
            ++next;
            slots.push_back(UnitSlotSetup{candidate.Card, count, candidate.CardLevel});
        }
        // A partly filled army is accepted, so the result may have fewer slots than were asked
        // for.
        if (!slots.empty())
            return slots;
        if (unitsToChoseFrom.empty())
        {
            LoggingConfiguration::GetLogger<OpponentArmyGenerator>().Error(
                "No candidate card is left for the opponent's army: the army is empty.");
            return slots;
        }
        // No slot was filled although cards are left, either because none drawn was affordable or
        // because there were no values. The weakest card then stands in, so the army is not empty.
        const LevelUnitCard* cheapest = nullptr;
        float cheapestPower = std::numeric_limits<float>::infinity();
        for (const LevelUnitCard& candidate : unitsToChoseFrom)
        {
            const float power = m_UnitPowerCalculator->Calculate(candidate.Card, 1, nullptr);
            // The null check makes sure that some card is chosen whatever its power; on a tie the
            // earlier card stays.
            if (cheapest == nullptr || power < cheapestPower)
            {
                cheapest = &candidate;
                cheapestPower = power;
            }
        }
        slots.push_back(UnitSlotSetup{cheapest->Card, 1, 1});
        return slots;
    }
} // namespace Scripts::AI::Opponents
