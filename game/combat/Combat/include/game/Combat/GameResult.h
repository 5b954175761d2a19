#pragma once

#include "game/Combat/IUnitTemplate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    class IZelvanPlayer;

    namespace Grid
    {
        class Cell;
    }

    // The casualty record of one battle unit: Count is the creatures lost so far.
    class UnitCombat final : public IUnitStack
    {
    public:
        static std::shared_ptr<UnitCombat> Create(IUnit* unit);

        // InstanceUniqueId of the unit.
        int InstanceId = 0;

        std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate; }
        void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) override
        {
            m_UnitTemplate = std::move(unitTemplate);
        }
        int Count() const override { return m_Count; }
        void SetCount(int count) override { m_Count = count; }
        int StartingCount() const override { return m_StartingCount; }
        void SetStartingCount(int count) override { m_StartingCount = count; }
        // Same template and counts; the instance id is not copied.
        std::shared_ptr<IUnitStack> Clone() const override;

        bool HasLoos() const { return m_Count > 0; }
        bool Dead() const { return m_Count >= m_StartingCount; }
        int Survivors() const { return m_StartingCount - m_Count > 0 ? m_StartingCount - m_Count : 0; }

    private:
        std::shared_ptr<IUnitTemplate> m_UnitTemplate;
        int m_Count = 0;
        int m_StartingCount = 0;
    };

    // One side's battle outcome.
    class PlayerResult
    {
    public:
        std::shared_ptr<IZelvanPlayer> Player;
        int64_t PlayerArmyScore = 0;
        // One record per unit present at set-up.
        std::vector<std::shared_ptr<UnitCombat>> UnitState;
        bool Win = false;

        // Adds losses to the unit's record (none for units that joined later) and records
        // where it died once the whole stack is lost.
        void AddCasualty(IUnit* unit, int lost);
        // Keeps the first position when a death is reported twice (and warns).
        void AddDeathPosition(IUnit* unit);
        Grid::Cell* GetDeathPosition(const UnitCombat* unit) const;
        // Stacks lost entirely.
        int GetUnitsKilled() const;

    private:
        std::map<int, Grid::Cell*> m_DeathPositions;
    };

    // One result per side, indexed by player number.
    class GameResult
    {
    public:
        std::vector<std::shared_ptr<PlayerResult>> Result;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
