/*
 * Pairs each progress condition with a definition that holds its configured values. The definition
 * is the reflected, reusable part, and its GetCondition makes a fresh condition from those values.
 * A new condition has only its configuration: its service pointer is null and its id list empty,
 * so SetContexts has to run before IsTrue is asked.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Commands/Conditions/Condition.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Map::Data
{
    class IMapDataManager;
}

// Conditions on the player's progress through dungeons and maps, for the challenges' unlock and
// schedule conditions.
namespace Scripts::Runtime::Challenges
{
    // Every dungeon of the classes is finished; true when the classes have no dungeon.
    class DungeonsFinishedCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // Taken by value and moved, so the condition owns its list and does not depend on the
        // definition staying alive.
        explicit DungeonsFinishedCondition(std::vector<Map::DungeonClass> classes) : m_Classes(std::move(classes)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "DungeonsFinishedCondition"; }

    private:
        std::vector<Map::DungeonClass> m_Classes;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
        // Empty at construction, because the constructor is given classes only and has no service
        // to find their dungeons with.
        std::vector<int32_t> m_DungeonIds;
    };

    class DungeonsFinishedConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(DungeonsFinishedConditionDefinition, Conditions::ConditionDefinition);

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            // Each call returns a separate condition with a copy of Classes, so later edits to the
            // definition do not reach conditions already made.
            return std::make_shared<DungeonsFinishedCondition>(Classes);
        }

        std::vector<Map::DungeonClass> Classes;
    };

    // The average saved progress of the maps (0 for a map never visited) reaches the threshold;
    // false without maps.
    class MapsProgressSummaryCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        // The threshold is stored as given, with no clamping to a range.
        MapsProgressSummaryCondition(std::vector<int32_t> maps, float progress)
            : m_Maps(std::move(maps)), m_Proggres(progress)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "MapsProgressSummaryCondition"; }

    private:
        std::vector<int32_t> m_Maps;
        Map::Data::IMapDataManager* m_DataManager = nullptr;
        std::vector<int32_t> m_MapIds;
        float m_Proggres;
    };

    // The maps by their ids.
    class MapsProgressSummaryConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(MapsProgressSummaryConditionDefinition, Conditions::ConditionDefinition);

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            return std::make_shared<MapsProgressSummaryCondition>(Maps, Progress);
        }

        std::vector<int32_t> Maps;
        // With two maps at progress 1 and 0 the average is 0.5, which reaches a threshold of 0.5
        // but not 0.6. The default of 0 is met by a single unvisited map, yet an empty list still
        // gives false.
        float Progress = 0;
    };
} // namespace Scripts::Runtime::Challenges

// The definition's fields are public, so the table can be a specialisation outside the class and
// needs no Access friend. It must be declared before anything uses Describe for this type.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::DungeonsFinishedConditionDefinition>()
{
    using T = Scripts::Runtime::Challenges::DungeonsFinishedConditionDefinition;
    return Record<T>("DungeonsFinishedConditionDefinition").Field("Classes", &T::Classes);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::MapsProgressSummaryConditionDefinition>()
{
    using T = Scripts::Runtime::Challenges::MapsProgressSummaryConditionDefinition;
    return Record<T>("MapsProgressSummaryConditionDefinition").Field("Maps", &T::Maps).Field("Progress", &T::Progress);
}
