#pragma once

namespace Engine::UI
{
    class Button;
}

namespace Scripts::Runtime::UI::Common
{
    // A row with a button; a panel makes such rows clickable.
    class IButtonPrefab
    {
    public:
        virtual ~IButtonPrefab() = default;
        virtual Engine::UI::Button* Button() const = 0;
    };
} // namespace Scripts::Runtime::UI::Common
