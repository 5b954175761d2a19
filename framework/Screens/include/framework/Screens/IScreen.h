#pragma once

#include "engine/async/Task.h"

namespace Korvel::Framework::Screens
{
    class IScreenData;
    class IScreenHolder;
    class IWidgetProvider;

    // What the stack and the screen items call on a screen; each entry point forwards to the
    // screen's hook of the same meaning. stackPositionFromTop counts from the top (0 is the top).
    class IScreen
    {
    public:
        virtual ~IScreen() = default;
        virtual void StackChange(bool visible, int stackPositionFromTop) = 0;
        virtual void Show(bool isOnTop) = 0;
        virtual Engine::Task<> FadeIn() = 0;
        virtual void ScreenUpdate(float time, bool isTopScreen) = 0;
        virtual void BeforeHide(bool stayOnStack, bool isOnTop) = 0;
        virtual Engine::Task<> FadeOut() = 0;
        virtual void Hide(bool stayOnStack, bool isOnTop) = 0;
        virtual void CleanUp() = 0;
        // False refuses a close of the screen.
        virtual bool OnCanHideScreen(bool isTopScreen) = 0;
        virtual bool IsTransparent() const = 0;
        virtual void SetScreenProviders(IScreenHolder* screenHolder, IWidgetProvider* widgetProvider) = 0;
        // Completes at once when the screen is off the stack, otherwise at the update phase after the
        // clean-up that takes it off (never in the frame the wait began).
        virtual Engine::Task<> WaitForHide() = 0;
    };

    class IScreenView : public IScreen
    {
    public:
        virtual Engine::Task<> SetupBeforeShow(IScreenData* data) = 0;
    };
} // namespace Korvel::Framework::Screens
