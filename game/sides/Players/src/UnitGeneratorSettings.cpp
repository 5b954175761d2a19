/*
 * Reads spawn layouts from JSON and applies them when a side's stacks need cells. Load, FromJson
 * and FromValue form a chain from file to text to record, passing the source name along.
 */
#include "game/Players/UnitGeneratorSettings.h"

#include "RecordSource.h"
#include "engine/reflect/Json.h"
#include "game/Combat/Grid/Cell.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    UnitGeneratorSettings UnitGeneratorSettings::FromJson(const std::string& text, const std::string& source)
    {
        return FromValue(RecordSource(source).Parse(text), source);
    }

    UnitGeneratorSettings UnitGeneratorSettings::FromValue(const Engine::Reflect::Json::Any& json,
                                                           const std::string& source)
    {
        UnitGeneratorSettings settings;
        RecordSource(source).Read(json, "", settings);
        return settings;
    }

    UnitGeneratorSettings UnitGeneratorSettings::Load(const std::filesystem::path& file)
    {
        return FromJson(RecordSource::ReadFile(file), file.string());
    }

    // Uses the first layout whose UnitCount equals the number of stacks, and the default selector
    // if there is none.
    std::vector<Grid::Cell*> StaticGenerationUnitPositionSelector::GetUnitCells(
        const std::vector<Grid::Cell*>& playerCellRange, const std::vector<std::shared_ptr<IUnitStack>>& playerUnits,
        const IPlayerSetup& playerSetup, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        const StartingCells* layout = nullptr;
        if (m_Settings != nullptr)
            for (const auto& candidate : m_Settings->UnitPositionSettings)
                if (candidate.UnitCount == static_cast<int32_t>(playerUnits.size()))
                {
                    layout = &candidate;
                    break;
                }
        if (layout == nullptr)
            return m_Default.GetUnitCells(playerCellRange, playerUnits, playerSetup, random);

        std::vector<Grid::Cell*> cells(playerUnits.size(), nullptr);
        int32_t k = 0;
        // The k-th occupied row belongs to the k-th stack: occupation yes, no, yes with two units
        // sends stack 0 to row 0 and stack 1 to row 2.
        for (size_t row = 0; row < layout->CellOccupation.size() && k < layout->UnitCount; ++row)
        {
            if (!layout->CellOccupation[row])
                continue;
            for (Grid::Cell* cell : playerCellRange)
                if (cell->Row() == static_cast<int>(row))
                {
                    cells[static_cast<size_t>(k)] = cell;
                    break;
                }
            // Advances even if the range has no cell in this row. That stack keeps null, which
            // makes SpawnUnits drop the layout, and later stacks keep their own rows.
            ++k;
        }
        return cells;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
