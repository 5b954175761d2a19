#pragma once

namespace Scripts::Runtime::Interaction
{
    // The saved state one map object restores when its map is set up.
    class IInteractableProgressData
    {
    public:
        virtual ~IInteractableProgressData() = default;
        virtual bool Active() const = 0;
        virtual void SetActive(bool active) = 0;
    };
} // namespace Scripts::Runtime::Interaction
