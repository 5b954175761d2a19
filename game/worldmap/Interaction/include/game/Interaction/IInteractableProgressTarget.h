#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    class IInteractable;
    class IInteractableProgressData;

    // A component of a map object that restores the object's saved state when its map is set up.
    class IInteractableProgressTarget
    {
    public:
        virtual ~IInteractableProgressTarget() = default;
        // Higher first.
        virtual int32_t ProcessPriority() const = 0;
        virtual void LoadProgress(IInteractableProgressData& progress, IInteractable& target) = 0;
        // The object counts toward its map's completion.
        virtual bool IsPartOfTotalProgress() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
