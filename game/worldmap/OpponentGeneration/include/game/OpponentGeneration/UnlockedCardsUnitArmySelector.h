#pragma once

#include "framework/Core/Randomization/IRandom.h"
#include "game/OpponentGeneration/OpponentArchetype.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Scripts::AI::Opponents
{
    class IUnitArmySelector
    {
    public:
        virtual ~IUnitArmySelector() = default;
        virtual std::vector<Scripts::Cards::UnitCardReference> GetAvailableCards(
            int32_t rank, int32_t slotCount, Korvel::Framework::Core::Randomization::IRandom* random) = 0;
        virtual std::vector<Scripts::Cards::UnitCardReference> GetAvailableCards(
            const ArmySelector& selector, int32_t rank, int32_t slotCount,
            Korvel::Framework::Core::Randomization::IRandom* random) = 0;
    };

    // The unit cards unlocked up to one rank above the given one. A null random draws from the
    // engine's global source.
    class UnlockedCardsUnitArmySelector : public IUnitArmySelector
    {
    public:
        // The unlock lists are read on every call (none: no cards).
        explicit UnlockedCardsUnitArmySelector(std::function<const Scripts::Cards::CardUnlocking*()> unlocking);

        // Every unlocked card for slot count -1, else up to slotCount distinct ones at random.
        std::vector<Scripts::Cards::UnitCardReference> GetAvailableCards(
            int32_t rank, int32_t slotCount, Korvel::Framework::Core::Randomization::IRandom* random) override;
        // Each type rule first takes cards of its type (another card when the type runs out),
        // then the remaining slots take any card; a card is taken once.
        std::vector<Scripts::Cards::UnitCardReference> GetAvailableCards(
            const ArmySelector& selector, int32_t rank, int32_t slotCount,
            Korvel::Framework::Core::Randomization::IRandom* random) override;

    private:
        std::function<const Scripts::Cards::CardUnlocking*()> m_Unlocking;
    };
} // namespace Scripts::AI::Opponents
