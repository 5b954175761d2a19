/*
 * Teaches the scene document loader to build the battle scene: how the grid generator, the unit
 * generator and their field values are read from JSON. RegisterBattlefieldContent files the
 * component names, two of them with read functions; those go field by field, and the field's type
 * picks the conversion. Bad input is reported by exceptions whose text names the field, the asset
 * or the expected shape. The grid is laid out last, once the references between objects are
 * resolved.
 */
#include "game/Boothstrap/BattlefieldContent.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/reflect/VectorJson.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/CellRange.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Players/PlaceholderHexagon.h"
#include "game/Players/UnitGenerator.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/Units/UnitPools.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Core = External_Assets::HexCombat::Scripts::Core;
using Json = Engine::Reflect::Json::Any;

namespace
{
    // Reads an optional whole number: a missing key gives 0, while a present 6.0, "6" or null
    // throws. The callers have already checked that the record is an object.
    int ReadWhole(const Json& record, const char* name)
    {
        const auto found = record.find(name);
        if (found == record.end())
            return 0;
        if (!found->is_number_integer())
            throw std::invalid_argument(std::string(name) + ": a whole number");
        return found->get<int>();
    }

    Engine::Vector2 ReadOffset(const Json& record, const char* name)
    {
        Engine::Vector2 offset;
        // A missing key leaves the offset as default-built, so a cell can be left out without an
        // error.
        if (const auto found = record.find(name); found != record.end())
            Engine::Reflect::FieldJson::FromValue(*found, offset);
        return offset;
    }

    // A designer asset the catalogue holds for the run, by its address.
    template <typename T> std::shared_ptr<T> LoadFactory(const Json& json, const char* kind)
    {
        // Null means that no factory was assigned and is passed on as such; a wrong value type, a
        // failed load and a wrong asset class throw.
        if (json.is_null())
            return nullptr;
        if (!json.is_string())
            throw std::invalid_argument("the " + std::string(kind) + " is an address text");
        const std::string address = json.get<std::string>();
        std::string error;
        auto loaded = Engine::Catalog::Current().LoadPinned(address, &error);
        if (loaded == nullptr)
            throw std::runtime_error("cannot load '" + address + "': " + error);
        // The cast shares ownership with the loaded asset. An asset of another class turns up here
        // as null, while its address is still at hand for the message.
        auto factory = std::dynamic_pointer_cast<T>(loaded);
        if (factory == nullptr)
            throw std::invalid_argument("'" + address + "' is not a " + kind);
        return factory;
    }
} // namespace

// {"Height": 6, "Width": 8}
template <> struct Engine::SceneValue<Core::Grid::GridGenerationSettings>
{
    static void Read(const Json& json, Core::Grid::GridGenerationSettings& value)
    {
        if (!json.is_object())
            throw std::invalid_argument("the grid size is {\"Height\": rows, \"Width\": columns}");
        // {"Height": 6} alone gives 6 rows and 0 columns. A zero size passes the test below, a
        // size of -1 does not.
        value.Height = ReadWhole(json, "Height");
        value.Width = ReadWhole(json, "Width");
        if (value.Height < 0 || value.Width < 0)
            throw std::invalid_argument("the grid size cannot be negative");
    }
};

// {"Ranges": [{"PlayerNumber": 0, "CellRange": {"StartCell": {"x": 0, "y": 0}, "EndCell": {"x": 1, "y": 5}}}]}
template <> struct Engine::SceneValue<std::shared_ptr<Core::Grid::PlayerRanges>>
{
    static void Read(const Json& json, std::shared_ptr<Core::Grid::PlayerRanges>& value)
    {
        // Null and an object without a list differ: null gives no ranges object at all, {} gives
        // one with an empty list.
        if (json.is_null())
        {
            value.reset();
            return;
        }
        if (!json.is_object())
            throw std::invalid_argument("the player ranges are {\"Ranges\": [...]}");
        // Filled aside and moved into the value at the end, so a bad entry that throws leaves the
        // old value as it was.
        auto ranges = std::make_shared<Core::Grid::PlayerRanges>();
        if (const auto list = json.find("Ranges"); list != json.end())
        {
            if (!list->is_array())
                throw std::invalid_argument("Ranges: a list");
            for (size_t i = 0; i < list->size(); ++i)
            {
                const Json& entry = (*list)[i];
                const std::string at = "Ranges[" + std::to_string(i) + "]";
                // CellRange is required, but PlayerNumber and the two cells are not: {"CellRange":
                // {}} is player 0 with two default offsets.
                if (!entry.is_object() || !entry.contains("CellRange") || !entry["CellRange"].is_object())
                    throw std::invalid_argument(at + ": {\"PlayerNumber\": n, \"CellRange\": {...}}");
                Core::Grid::PlayerRange range;
                try
                {
                    range.PlayerNumber = ReadWhole(entry, "PlayerNumber");
                    range.CellRange.StartCell = ReadOffset(entry["CellRange"], "StartCell");
                    range.CellRange.EndCell = ReadOffset(entry["CellRange"], "EndCell");
                }
                catch (const std::exception& error)
                {
                    // Puts the entry's place before the inner message: a PlayerNumber of 1.5 in
                    // the second entry is reported as "Ranges[1].PlayerNumber: a whole number".
                    throw std::invalid_argument(at + "." + error.what());
                }
                ranges->Ranges.push_back(range);
            }
        }
        value = std::move(ranges);
    }
};

// {"UnitPositionSettings": [{"UnitCount": 2, "CellOccupation": [false, true, ...]}]}
template <> struct Engine::SceneValue<std::shared_ptr<const Core::UnitGeneratorSettings>>
{
    static void Read(const Json& json, std::shared_ptr<const Core::UnitGeneratorSettings>& value)
    {
        if (json.is_null())
            value.reset();
        else
            value = std::make_shared<const Core::UnitGeneratorSettings>(
                Core::UnitGeneratorSettings::FromValue(json, "UnitGenerationSettings"));
    }
};

template <> struct Engine::SceneValue<std::shared_ptr<Scripts::Runtime::Units::UnitAttackTypeFactory>>
{
    static void Read(const Json& json, std::shared_ptr<Scripts::Runtime::Units::UnitAttackTypeFactory>& value)
    {
        value = LoadFactory<Scripts::Runtime::Units::UnitAttackTypeFactory>(json, "UnitAttackTypeFactory");
    }
};

template <> struct Engine::SceneValue<std::shared_ptr<Scripts::Runtime::Units::UnitDefenseTypeFactory>>
{
    static void Read(const Json& json, std::shared_ptr<Scripts::Runtime::Units::UnitDefenseTypeFactory>& value)
    {
        value = LoadFactory<Scripts::Runtime::Units::UnitDefenseTypeFactory>(json, "UnitDefenseTypeFactory");
    }
};

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        // The conversion depends on the member's type. The SceneValue specializations have to stay
        // above this function, since C++ wants an explicit specialization declared before the
        // first use that would instantiate it.
        void ReadUnitGenerator(Core::UnitGenerator& generator, Engine::SceneFields& fields)
        {
            fields.Read("CanvasParent", generator.CanvasParent);
            fields.Read("PlayerRanges", generator.PlayerRanges);
            fields.Read("CarUnitPrefabPool", generator.CarUnitPrefabPool);
            fields.Read("UnitGenerationSettings", generator.UnitGenerationSettings);
            fields.Read("AttackFactory", generator.AttackFactory);
            fields.Read("DefenseTypeFactory", generator.DefenseTypeFactory);
        }

        // The document is where the battle scene is authored, so its generator lays the cells
        // out while the document is built; nothing calls it once the scene runs.
        void ReadRectangularHexGridGenerator(Core::Grid::RectangularHexGridGenerator& generator,
                                             Engine::SceneFields& fields)
        {
            fields.Read("CellsParent", generator.CellsParent);
            fields.Read("HexagonPrefab", generator.HexagonPrefab);
            fields.Read("Settings", generator.Settings);
            fields.Read("GridOffset", generator.GridOffset);
            fields.Read("SpaceType", generator.SpaceType);
            // The fields read above may hold references that are not resolved yet, so the check
            // and the layout wait until they are. The lambda holds the generator by reference, so
            // the generator has to stay at its address until then.
            fields.AfterReferences(
                [&generator]
                {
                    if (!generator.CellsParent)
                        throw std::invalid_argument("CellsParent: the grid generator needs the object to fill");
                    generator.GenerateGrid();
                });
        }
    } // namespace

    // Has to run before a document that uses these components is read. The names are the ones
    // written in the documents, so renaming one here breaks the documents that use it.
    void RegisterBattlefieldContent()
    {
        Engine::SceneDocument::RegisterComponent<Core::Grid::RectangularHexGridGenerator>(
            "RectangularHexGridGenerator",
            std::function<void(Core::Grid::RectangularHexGridGenerator&, Engine::SceneFields&)>(
                &ReadRectangularHexGridGenerator));
        Engine::SceneDocument::RegisterComponent<Core::UnitGenerator>(
            "UnitGenerator", std::function<void(Core::UnitGenerator&, Engine::SceneFields&)>(&ReadUnitGenerator));
        // These two are registered by name alone, without a function that reads fields.
        Engine::SceneDocument::RegisterComponent<Core::Grid::CellGrid>("CellGrid");
        Engine::SceneDocument::RegisterComponent<Scripts::Runtime::Units::CardUnitPrefabPool>("CardUnitPrefabPool");
        // Registers a function that makes the placeholder hexagon's template, not a finished
        // template.
        Engine::TemplateRegistry::Register(PlaceholderHexagonTemplate,
                                           [] { return Core::Grid::PlaceholderHexagon::CreateTemplate(); });
    }
} // namespace Scripts::Runtime::Boothstrap
