#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/Screens/IScreenWidget.h"

namespace Korvel::Framework::Screens
{
    // The base of every widget: a component on a screen (or below it) whose hooks the screen's
    // item calls. Derive as Engine::Behaviour<MyWidget, ScreenWidget>. A widget that needs game
    // services also implements IInitializable or IInitializeWithContextAsync for the game's
    // context, and optionally IStarteable.
    class ScreenWidget : public Engine::Component, public IScreenWidget
    {
    public:
        void SetWidgetProvider(IWidgetProvider* widgetProvider) override { *m_WidgetProvider = widgetProvider; }
        Engine::Task<> SetupBeforeShow() override { return OnSetupBeforeShow(); }
        void Show(bool isOnTop) override { OnShow(isOnTop); }
        void UpdateInternal(float time, bool isTopScreen) override { OnUpdate(time, isTopScreen); }
        void Hide(bool stayOnStack, bool isOnTop) override { OnHide(stayOnStack, isOnTop); }
        void CleanUp() override { OnCleanUp(); }

    protected:
        ScreenWidget() = default;
        ScreenWidget(const ScreenWidget&) = default;

        IWidgetProvider* GetWidgetProvider() const { return *m_WidgetProvider; }

        virtual Engine::Task<> OnSetupBeforeShow() { return Engine::Task<>::CompletedTask(); }
        virtual void OnShow(bool isOnTop) { (void)isOnTop; }
        virtual void OnUpdate(float time, bool isTopScreen)
        {
            (void)time;
            (void)isTopScreen;
        }
        virtual void OnHide(bool stayOnStack, bool isOnTop)
        {
            (void)stayOnStack;
            (void)isOnTop;
        }
        virtual void OnCleanUp() {}

    private:
        Engine::Transient<IWidgetProvider*> m_WidgetProvider;
    };
} // namespace Korvel::Framework::Screens
