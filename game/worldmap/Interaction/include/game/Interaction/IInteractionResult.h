#pragma once

namespace Scripts::Runtime::Interaction
{
    // What an interaction step tells the steps after it.
    class IInteractionResult
    {
    public:
        virtual ~IInteractionResult() = default;
        // A cancelled result stops the object's remaining behaviours.
        virtual bool WasCancelled() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
