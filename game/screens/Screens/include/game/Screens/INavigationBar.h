#pragma once

namespace Scripts::Runtime::Screens
{
    // A main screen's navigation bar as screens below the hub drive it.
    class INavigationBar
    {
    public:
        virtual ~INavigationBar() = default;
        virtual void RefreshNavigators(bool fromMainScreen) = 0;
        virtual void ShowBar(bool animate) = 0;
        virtual void HideBar(bool animate) = 0;
    };
} // namespace Scripts::Runtime::Screens
