/*
 * Answers unit card requests in tests from two maps that a test fills directly. Both ways of
 * asking for a template end in the same lookup, which throws for an unknown card id, while an
 * unknown card's state simply reports no copies.
 */
#pragma once

#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ArmyTesting
{
    namespace CardUnits = Scripts::Runtime::Cards::Units;
    using External_Assets::HexCombat::Scripts::Core::IUnitTemplate;
    using Scripts::Cards::UnitCard;
    using Scripts::Cards::UnitCardReference;

    class TestUnitCard final : public Scripts::Cards::UnitCard
    {
    };

    // Templates by card id; the owned copies of each card; unknown ids fail as the real service does.
    class FakeUnitCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeUnitCards, Scripts::Testing::UnitCardServiceStub);

        std::map<int32_t, std::shared_ptr<IUnitTemplate>> Templates;
        std::map<int32_t, int32_t> Owned;

        std::shared_ptr<IUnitTemplate> GetPlayerUnitTemplate(int32_t cardId) override
        {
            auto found = Templates.find(cardId);
            if (found == Templates.end())
                throw std::out_of_range("Unit card with ID " + std::to_string(cardId) + " not found in the repository");
            // Repeated requests share one template object, so a change made through one result
            // shows in the others.
            return found->second;
        }
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t, int32_t) override
        {
            // No new template is built, and the two unnamed numbers have no effect on the result.
            return GetPlayerUnitTemplate(cardId);
        }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardDynamicStats> GetCardCurrentState(
            int32_t cardId) override
        {
            // Each call builds a new state, so changing it leaves the owned copies as they were.
            auto state = std::make_shared<CardUnits::UnitDynamicStats>();
            state->id = cardId;
            // The entry is tested first because indexing the map with an unknown id would insert
            // it.
            state->count = Owned.count(cardId) != 0 ? Owned[cardId] : 0;
            return state;
        }
    };

} // namespace ArmyTesting
