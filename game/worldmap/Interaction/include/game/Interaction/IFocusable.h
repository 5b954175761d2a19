#pragma once

namespace Scripts::Runtime::Interaction
{
    // A map object that can show it is selected.
    class IFocusable
    {
    public:
        virtual ~IFocusable() = default;
        // Shows or hides the highlight.
        virtual void SetFocus(bool focused) = 0;
    };
} // namespace Scripts::Runtime::Interaction
