#pragma once

namespace Scripts::Runtime::UI::Navigation
{
    class NavigationPanel;

    // A main screen that carries its own navigation bar.
    class INavigationScreenView
    {
    public:
        virtual ~INavigationScreenView() = default;
        virtual NavigationPanel* Navigation() const = 0;
    };
} // namespace Scripts::Runtime::UI::Navigation
