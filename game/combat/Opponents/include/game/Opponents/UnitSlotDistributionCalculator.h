#pragma once

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Opponents
{
    class IUnitSlotDistributionCalculator
    {
    public:
        virtual ~IUnitSlotDistributionCalculator() = default;
        virtual std::vector<float> Calculate(int32_t slotCount, float armyPower, float variance,
                                             Korvel::Framework::Core::Randomization::IRandom* random) = 0;
        virtual int32_t CalculateUnitCount(float slotValue, float unitValue) = 0;
    };

    // Spreads an army's power over its slots and turns a slot's share into creatures.
    class UnitSlotDistributionCalculator : public IUnitSlotDistributionCalculator
    {
    public:
        // The game's random source when none is given.
        explicit UnitSlotDistributionCalculator(Korvel::Framework::Core::Randomization::IRandom* random = nullptr);

        // One share per slot, each drawn in [power / slots x (1 - variance), power / slots x
        // (1 + variance)], both ends included, from `random` or else the calculator's own
        // source. The shares need not add up to the army's power.
        std::vector<float> Calculate(int32_t slotCount, float armyPower, float variance,
                                     Korvel::Framework::Core::Randomization::IRandom* random) override;

        // The c with c x (c + 1) = slotValue x (slotValue + 1) / unitValue, to the nearest
        // whole number (halves to even). A count of 2^31 or more (a unit of power 0 among them)
        // logs "OVERFLOW: CalculateUnitCount()" and gives the largest int; a count that is no
        // number gives 0.
        int32_t CalculateUnitCount(float slotValue, float unitValue) override;

    private:
        Korvel::Framework::Core::Randomization::IRandom* _random;
    };
} // namespace Scripts::Runtime::Opponents
