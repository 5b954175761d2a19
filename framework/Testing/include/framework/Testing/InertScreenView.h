#pragma once

#include "engine/async/Task.h"
#include "framework/Screens/IScreen.h"

namespace Korvel::Framework::Testing
{
    // A screen that does nothing when shown, hidden or updated: for tests that need only a
    // screen to be on the stack, or a type of screen to be asked for.
    class InertScreenView : public Screens::IScreenView
    {
    public:
        void StackChange(bool, int) override {}
        void Show(bool) override {}
        Engine::Task<> FadeIn() override { return Engine::Task<>::CompletedTask(); }
        void ScreenUpdate(float, bool) override {}
        void BeforeHide(bool, bool) override {}
        Engine::Task<> FadeOut() override { return Engine::Task<>::CompletedTask(); }
        void Hide(bool, bool) override {}
        void CleanUp() override {}
        bool OnCanHideScreen(bool) override { return true; }
        bool IsTransparent() const override { return false; }
        void SetScreenProviders(Screens::IScreenHolder*, Screens::IWidgetProvider*) override {}
        Engine::Task<> WaitForHide() override { return Engine::Task<>::CompletedTask(); }
        Engine::Task<> SetupBeforeShow(Screens::IScreenData*) override { return Engine::Task<>::CompletedTask(); }
    };
} // namespace Korvel::Framework::Testing
