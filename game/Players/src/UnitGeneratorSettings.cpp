/*
 * Reads starting layouts from JSON and uses them to place a player's units on fixed rows. Load
 * reads a file and passes its text to FromJson, which checks each field and throws
 * std::invalid_argument at the first bad one. GetUnitCells then looks for a layout made for the
 * exact number of units and leaves the choice to the default selector when there is none.
 */
#include "game/Players/UnitGeneratorSettings.h"

#include "engine/reflect/Json.h"
#include "game/Combat/Grid/Cell.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        // The message names the exact spot, for example "a.json:
        // UnitPositionSettings[0].CellOccupation[1]: expected true or false".
        [[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& reason)
        {
            throw std::invalid_argument(source + ": " + field + ": " + reason);
        }
    } // namespace

    UnitGeneratorSettings UnitGeneratorSettings::FromJson(const std::string& text, const std::string& source)
    {
        nlohmann::json json;
        try
        {
            json = nlohmann::json::parse(text);
        }
        catch (const nlohmann::json::parse_error&)
        {
            Fail(source, "(text)", "not valid JSON");
        }
        // Without this check a list or a number at the top would look like an object that lacks
        // the key, and would give empty settings instead of an error.
        if (!json.is_object())
            Fail(source, "(text)", "expected an object");
        UnitGeneratorSettings settings;
        const auto layouts = json.find("UnitPositionSettings");
        // A missing key is allowed and means no layouts, so every army goes to the default
        // selector.
        if (layouts == json.end())
            return settings;
        if (!layouts->is_array())
            Fail(source, "UnitPositionSettings", "expected a list");
        for (size_t i = 0; i < layouts->size(); ++i)
        {
            const auto& entry = (*layouts)[i];
            const std::string at = "UnitPositionSettings[" + std::to_string(i) + "]";
            if (!entry.is_object())
                Fail(source, at, "expected an object");
            StartingCells layout;
            // Both fields are optional; an absent one keeps the default of StartingCells.
            if (const auto count = entry.find("UnitCount"); count != entry.end())
            {
                if (!count->is_number_integer())
                    Fail(source, at + ".UnitCount", "expected a whole number");
                layout.UnitCount = count->get<int32_t>();
            }
            if (const auto rows = entry.find("CellOccupation"); rows != entry.end())
            {
                if (!rows->is_array())
                    Fail(source, at + ".CellOccupation", "expected a list of true/false");
                for (size_t r = 0; r < rows->size(); ++r)
                {
                    if (!(*rows)[r].is_boolean())
                        Fail(source, at + ".CellOccupation[" + std::to_string(r) + "]", "expected true or false");
                    layout.CellOccupation.push_back((*rows)[r].get<bool>());
                }
            }
            settings.UnitPositionSettings.push_back(std::move(layout));
        }
        return settings;
    }

    UnitGeneratorSettings UnitGeneratorSettings::Load(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            Fail(file.string(), "(file)", "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        return FromJson(text.str(), file.string());
    }

    std::vector<Grid::Cell*> StaticGenerationUnitPositionSelector::GetUnitCells(
        const std::vector<Grid::Cell*>& playerCellRange, const std::vector<std::shared_ptr<IUnitStack>>& playerUnits,
        const IPlayerSetup& playerSetup)
    {
        const StartingCells* layout = nullptr;
        // The first layout with a matching count wins, so later duplicates have no effect.
        if (m_Settings != nullptr)
            for (const auto& candidate : m_Settings->UnitPositionSettings)
                if (candidate.UnitCount == static_cast<int32_t>(playerUnits.size()))
                {
                    layout = &candidate;
                    break;
                }
        if (layout == nullptr)
            return m_Default.GetUnitCells(playerCellRange, playerUnits, playerSetup);

        // One slot per unit, in the units' order; slots that get no cell stay null, so callers
        // must expect null entries.
        std::vector<Grid::Cell*> cells(playerUnits.size(), nullptr);
        int32_t k = 0;
        // The layout's UnitCount equals the number of units here, so this bound keeps k inside
        // cells. With occupation {true, false, true} and two units, row 0 fills slot 0 and row 2
        // fills slot 1.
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
            // Advances even if the range has no cell in this row, so the following units keep
            // their own rows.
            ++k;
        }
        return cells;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
