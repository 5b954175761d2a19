/*
 * Scores candidate cells for a category by pairing a config, which holds the settings, with a
 * processor, which does the work for one area. A category's configs are asked for processors
 * through CreateProcessor, the category placement owns these in StrategyProcessors, and Evaluate
 * then rates one cell at a time. Processors keep references to the area data, the placement and
 * their config, so all three must outlive them.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"

#include <memory>
#include <vector>

namespace Geodrift::WorldGraph
{
    class AreaPlacementsData;
    // Declared only by name, since the header that defines it includes this one; including it here
    // would close a circle.
    class DistributionCategoryPlacement;

    class DistributionStrategyProcessor
    {
    public:
        explicit DistributionStrategyProcessor(AreaPlacementsData& areaPlacements) : m_AreaPlacements(areaPlacements) {}
        virtual ~DistributionStrategyProcessor() = default;

        // Not const, so a processor may fill caches or change its own state between cells.
        virtual float Evaluate(Engine::Vector2Int position) = 0;

    protected:
        // A reference, not a copy: distances recounted after an object is placed are visible at
        // the next Evaluate.
        AreaPlacementsData& m_AreaPlacements;
    };

    // How a category scores a candidate cell; each strategy's score lies in ScoreMinMax.
    class DistributionStrategyConfig
    {
    public:
        virtual ~DistributionStrategyConfig() = default;

        // X is the minimum and Y the maximum. With the defaults, Score turns t = 0.5 into 1 + 9 x
        // 0.5 = 5.5, and a t of 2 is clamped to 1 and gives 10.
        Engine::Vector2 ScoreMinMax{1.0f, 10.0f};

        // False suits a score that stays the same while objects are placed; override it when the
        // score depends on earlier placements.
        virtual bool ReevaluateForEachPlacement() const { return false; }
        virtual std::unique_ptr<DistributionStrategyProcessor> CreateProcessor(
            AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const = 0;

        // min + (max - min) x t, t clamped to [0, 1]; a t that is not a number stays so and sorts last.
        float Score(float t) const;
    };

    // Keeps the config under its concrete type, so a derived processor reads its own settings
    // without a cast.
    template <typename TConfig> class DistributionStrategyProcessorOf : public DistributionStrategyProcessor
    {
    public:
        DistributionStrategyProcessorOf(AreaPlacementsData& areaData, DistributionCategoryPlacement& distro,
                                        const TConfig& config)
            : DistributionStrategyProcessor(areaData), m_Config(config), m_DistributionPlacement(distro)
        {
        }

    protected:
        const TConfig& m_Config;
        DistributionCategoryPlacement& m_DistributionPlacement;
    };

    class CloseToCentroidStrategyConfig final : public DistributionStrategyConfig
    {
    public:
        std::unique_ptr<DistributionStrategyProcessor> CreateProcessor(
            AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const override;
    };

    class CloseToCentroidStrategyProcessor final : public DistributionStrategyProcessorOf<CloseToCentroidStrategyConfig>
    {
    public:
        using DistributionStrategyProcessorOf::DistributionStrategyProcessorOf;
        float Evaluate(Engine::Vector2Int position) override;
    };

    class DistanceFromPlacementsStrategyConfig final : public DistributionStrategyConfig
    {
    public:
        // Each placed object can shorten the distances of the remaining cells, so scores worked
        // out before it no longer hold and the best-first order may change.
        bool ReevaluateForEachPlacement() const override { return true; }
        std::unique_ptr<DistributionStrategyProcessor> CreateProcessor(
            AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const override;
    };

    class DistanceFromPlacementsStrategyProcessor final
        : public DistributionStrategyProcessorOf<DistanceFromPlacementsStrategyConfig>
    {
    public:
        using DistributionStrategyProcessorOf::DistributionStrategyProcessorOf;
        float Evaluate(Engine::Vector2Int position) override;
    };

    class InsidenessStrategyConfig final : public DistributionStrategyConfig
    {
    public:
        std::unique_ptr<DistributionStrategyProcessor> CreateProcessor(
            AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const override;
    };

    class InsidenessStrategyProcessor final : public DistributionStrategyProcessorOf<InsidenessStrategyConfig>
    {
    public:
        using DistributionStrategyProcessorOf::DistributionStrategyProcessorOf;
        float Evaluate(Engine::Vector2Int position) override;
    };

    // The one strategy here with a setting of its own besides the score range; its processor
    // reaches it through m_Config.
    class NonWalkablesAroundStrategyConfig final : public DistributionStrategyConfig
    {
    public:
        bool SkipDiagonals = false;

        std::unique_ptr<DistributionStrategyProcessor> CreateProcessor(
            AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const override;
    };

    class NonWalkablesAroundStrategyProcessor final
        : public DistributionStrategyProcessorOf<NonWalkablesAroundStrategyConfig>
    {
    public:
        // Declared explicitly where the other processors inherit the base constructor, because
        // this one also has an edge list to hold.
        NonWalkablesAroundStrategyProcessor(AreaPlacementsData& areaData, DistributionCategoryPlacement& distro,
                                            const NonWalkablesAroundStrategyConfig& config);
        float Evaluate(Engine::Vector2Int position) override;

    private:
        // Belongs to the processor and so lasts from one Evaluate call to the next.
        std::vector<Engine::Vector2Int> m_UnknownOuterEdge;
    };
} // namespace Geodrift::WorldGraph
