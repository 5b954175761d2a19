#pragma once

namespace Scripts::Runtime::Interaction
{
    // A map object that can report itself used up.
    class IExhaustable
    {
    public:
        virtual ~IExhaustable() = default;
        virtual void Exhaust() = 0;
    };
} // namespace Scripts::Runtime::Interaction
