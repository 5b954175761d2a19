/*
 * Pure interface through which placement code reads an object's constraints and writes back its
 * region, cell, score and type. It holds no state, so a value set here reads back only if the
 * implementing class stores it.
 */
#pragma once

#include "tools/worldgen/WorldGraph/DistributionCategoryConfig.h"
#include "tools/worldgen/WorldGraph/GridHelper.h"
#include "tools/worldgen/WorldGraph/IntractablePlacementType.h"

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <string>

namespace Geodrift::Experiments::DovenForge::Scripts
{
    // One object the placer finds a cell for; the project supplies it.
    class IMapPlacementObjectDefinition
    {
    public:
        // Virtual so that deleting an implementation through this interface runs its own
        // destructor.
        virtual ~IMapPlacementObjectDefinition() = default;

        virtual std::string Name() const = 0;
        virtual int32_t RegionID() const = 0;
        virtual void SetRegionID(int32_t value) = 0;
        virtual bool LockedPosition() const = 0;
        virtual void SetLockedPosition(bool value) = 0;
        virtual Engine::Vector2Int Position() const = 0;
        virtual void SetPosition(Engine::Vector2Int value) = 0;
        // Points to const: callers can swap the config through the setter but not edit it through
        // this pointer.
        virtual const WorldGraph::DistributionCategoryConfig* PlacementConfig() const = 0;
        virtual void SetPlacementConfig(const WorldGraph::DistributionCategoryConfig* value) = 0;
        // Parent and distance have no setters here, so callers can only read what the
        // implementation supplies.
        virtual IMapPlacementObjectDefinition* ParentPlacement() const = 0;
        virtual WorldGraph::PlacementDistanceConfig ParentDistance() const = 0;
        virtual bool PlacementWasInvalid() const = 0;
        virtual void SetPlacementWasInvalid(bool value) = 0;
        virtual float PlacementScore() const = 0;
        virtual void SetPlacementScore(float value) = 0;
        virtual WorldGraph::IntractablePlacementType PlacementType() const = 0;
        virtual void SetPlacementType(WorldGraph::IntractablePlacementType value) = 0;
    };
} // namespace Geodrift::Experiments::DovenForge::Scripts
