#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/JsonFwd.h"
#include "game/Players/IUnitSpawnPositionSelector.h"
#include "game/Players/UnitSpawnPositionSelector.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // A static layout: for that many stacks, the grid rows (row 0 first) a stack starts in.
    struct StartingCells
    {
        int32_t UnitCount = 0;
        std::vector<bool> CellOccupation;
    };

    // Designer asset of the unit generator: the static spawn layouts.
    struct UnitGeneratorSettings
    {
        std::vector<StartingCells> UnitPositionSettings;

        // From JSON {"UnitPositionSettings": [{"UnitCount": 3, "CellOccupation": [false, true]}]}.
        // A bad text fails with std::invalid_argument naming the source and the field.
        static UnitGeneratorSettings FromJson(const std::string& text, const std::string& source);
        // The same from JSON already parsed (a scene document's field).
        static UnitGeneratorSettings FromValue(const Engine::Reflect::Json::Any& json, const std::string& source);
        static UnitGeneratorSettings Load(const std::filesystem::path& file);
    };

    // The layout for the number of stacks when there is one: the k-th stack in the k-th
    // flagged row, in that row's first range cell. Otherwise, or when the layout does not fit
    // the range, the default selector (the latter with a warning).
    class StaticGenerationUnitPositionSelector final : public IUnitSpawnPositionSelector
    {
    public:
        explicit StaticGenerationUnitPositionSelector(std::shared_ptr<const UnitGeneratorSettings> settings)
            : m_Settings(std::move(settings))
        {
        }

        std::vector<Grid::Cell*> GetUnitCells(
            const std::vector<Grid::Cell*>& playerCellRange,
            const std::vector<std::shared_ptr<IUnitStack>>& playerUnits, const IPlayerSetup& playerSetup,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr) override;

    private:
        std::shared_ptr<const UnitGeneratorSettings> m_Settings;
        UnitSpawnPositionSelector m_Default;
    };
} // namespace External_Assets::HexCombat::Scripts::Core

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::StartingCells>()
{
    using T = External_Assets::HexCombat::Scripts::Core::StartingCells;
    return Record<T>("StartingCells").Field("UnitCount", &T::UnitCount).Field("CellOccupation", &T::CellOccupation);
}

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::UnitGeneratorSettings>()
{
    using T = External_Assets::HexCombat::Scripts::Core::UnitGeneratorSettings;
    return Record<T>("UnitGeneratorSettings").Field("UnitPositionSettings", &T::UnitPositionSettings);
}
