#pragma once

#include "game/Players/IUnitSpawnPositionSelector.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // The default selector: each stack starts at random in a band of rows chosen from its army
    // slot and the side's army size. A stack never gets a taken cell or one chosen for an
    // earlier stack of the call; an empty band falls back to the free cells of the range, and
    // with none left the stack gets no cell (logged as an error).
    class UnitSpawnPositionSelector final : public IUnitSpawnPositionSelector
    {
    public:
        std::vector<Grid::Cell*> GetUnitCells(
            const std::vector<Grid::Cell*>& playerCellRange,
            const std::vector<std::shared_ptr<IUnitStack>>& playerUnits, const IPlayerSetup& playerSetup,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr) override;

        // Position -1: the whole range. Otherwise the free range cells of the slot's band of
        // rows, or the whole range when none of them is free.
        static std::vector<Grid::Cell*> GetPossibleCells(const std::vector<Grid::Cell*>& range, int position,
                                                         int slots);
    };
} // namespace External_Assets::HexCombat::Scripts::Core
