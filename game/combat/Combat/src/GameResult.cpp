/*
 * Records battle losses per unit. A UnitCombat ties a unit's instance id to its starting stack
 * size, and its count holds what was lost, not what is left. PlayerResult adds losses to the
 * matching record and, once they reach the starting size, notes the cell where the unit stood, so
 * later queries can go from record to cell by instance id.
 */
#include "game/Combat/GameResult.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        std::string CellText(const Grid::Cell* cell)
        {
            return cell != nullptr ? cell->ToString() : std::string();
        }
    } // namespace

    std::shared_ptr<UnitCombat> UnitCombat::Create(IUnit* unit)
    {
        auto record = std::make_shared<UnitCombat>();
        record->InstanceId = unit->InstanceUniqueId();
        if (IUnitStack* stack = unit->Stack())
        {
            record->m_UnitTemplate = stack->UnitTemplate();
            record->m_StartingCount = stack->Count();
        }
        return record;
    }

    std::shared_ptr<IUnitStack> UnitCombat::Clone() const
    {
        auto copy = std::make_shared<UnitCombat>();
        copy->m_UnitTemplate = m_UnitTemplate;
        copy->m_Count = m_Count;
        copy->m_StartingCount = m_StartingCount;
        return copy;
    }

    void PlayerResult::AddCasualty(IUnit* unit, int lost)
    {
        for (const auto& record : UnitState)
        {
            if (record->InstanceId != unit->InstanceUniqueId())
                continue;
            record->SetCount(record->Count() + lost);
            // Losses add up: with a starting count of 10 and 7 lost so far, 3 more give 10 >= 10
            // and the unit counts as dead. A further loss calls AddDeathPosition again, which logs
            // a warning and keeps the first position.
            if (record->Count() >= record->StartingCount())
                AddDeathPosition(unit);
            return;
        }
    }

    void PlayerResult::AddDeathPosition(IUnit* unit)
    {
        auto known = m_DeathPositions.find(unit->InstanceUniqueId());
        if (known != m_DeathPositions.end())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerResult>().Warning(
                "Trying to log unit death which is already logged {} {} logged {}", unit->Name(),
                CellText(unit->FrontCell()), CellText(known->second));
            return;
        }
        m_DeathPositions.emplace(unit->InstanceUniqueId(), unit->FrontCell());
    }

    // Null means that no death is recorded for this instance id, or that the death was recorded
    // with a null cell.
    Grid::Cell* PlayerResult::GetDeathPosition(const UnitCombat* unit) const
    {
        if (unit == nullptr)
            return nullptr;
        auto found = m_DeathPositions.find(unit->InstanceId);
        return found != m_DeathPositions.end() ? found->second : nullptr;
    }

    int PlayerResult::GetUnitsKilled() const
    {
        int killed = 0;
        for (const auto& record : UnitState)
            if (record->Count() >= record->StartingCount())
                ++killed;
        return killed;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
