#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/IScreen.h"

#include <optional>

namespace Engine::UI
{
    class AlphaGroup;
}

namespace Korvel::Framework::Screens
{
    // The base of every screen and popup; derive from ScreenView<TScreen> or
    // ScreenView<TScreen, TData1>, never from this class directly. The stack loads one instance
    // of each screen class and calls its hooks (see IScreen); a screen that needs game services
    // also implements IInitializable or IInitializeWithContextAsync for the game's context, and
    // optionally IStarteable.
    class Screen : public Engine::Component, public IScreenView
    {
    public:
        // Designer fields.
        // The screen's alpha: 1 again after every close; screens fade it in their fade hooks.
        Engine::ObjectRef<Engine::UI::AlphaGroup> m_CanvasGroup;
        // The screens below may stay visible while this one is shown.
        bool m_IsTransparentScreen = false;

        // The screen's class as the stack knows it.
        virtual const Engine::TypeInfo& ScreenType() const = 0;

        void StackChange(bool visible, int stackPositionFromTop) override;
        void Show(bool isOnTop) override;
        Engine::Task<> FadeIn() override;
        void ScreenUpdate(float time, bool isTopScreen) override;
        void BeforeHide(bool stayOnStack, bool isOnTop) override;
        Engine::Task<> FadeOut() override;
        void Hide(bool stayOnStack, bool isOnTop) override;
        // Takes the screen off the stack and sets its alpha back to 1, then OnCleanUp.
        void CleanUp() override;
        bool IsTransparent() const override { return m_IsTransparentScreen; }
        void SetScreenProviders(IScreenHolder* screenHolder, IWidgetProvider* widgetProvider) override;
        Engine::Task<> WaitForHide() override;

        bool IsScreenOnStack() const { return *m_ScreenOnStack; }

        // A screen answers false to refuse a close; the default lets every close through.
        bool OnCanHideScreen(bool isTopScreen) override
        {
            (void)isTopScreen;
            return true;
        }

    protected:
        Screen() = default;
        Screen(const Screen&) = default;

        IWidgetProvider* GetWidgetProvider() const { return *m_WidgetProvider; }
        IScreenHolder* GetScreenHolder() const { return *m_ScreenHolder; }
        // From the set-up before a show until the clean-up after the close.
        void SetScreenOnStack() { *m_ScreenOnStack = true; }

        virtual void OnShow(bool isOnTop) { (void)isOnTop; }
        virtual void OnStackChange(bool visible, int stackPositionFromTop)
        {
            (void)visible;
            (void)stackPositionFromTop;
        }
        virtual Engine::Task<> OnFadeIn() { return Engine::Task<>::CompletedTask(); }
        virtual void OnUpdate(float time, bool isTopScreen)
        {
            (void)time;
            (void)isTopScreen;
        }
        virtual void OnBeforeHide(bool stayOnStack, bool isOnTop)
        {
            (void)stayOnStack;
            (void)isOnTop;
        }
        virtual Engine::Task<> OnFadeOut() { return Engine::Task<>::CompletedTask(); }
        virtual void OnHide(bool stayOnStack, bool isOnTop)
        {
            (void)stayOnStack;
            (void)isOnTop;
        }
        virtual void OnCleanUp() {}

        // Queues the close of this screen's class.
        void CloseScreen();

    private:
        Engine::Transient<IWidgetProvider*> m_WidgetProvider;
        Engine::Transient<IScreenHolder*> m_ScreenHolder;
        Engine::Transient<bool> m_ScreenOnStack;
        // Completed by the clean-up that takes the screen off the stack, while something waits.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<>>> m_OffStack;
    };
} // namespace Korvel::Framework::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Screens::Screen>()
{
    using T = Korvel::Framework::Screens::Screen;
    return Record<T>("Screen")
        .Field("m_CanvasGroup", &T::m_CanvasGroup)
        .Field("m_IsTransparentScreen", &T::m_IsTransparentScreen);
}
