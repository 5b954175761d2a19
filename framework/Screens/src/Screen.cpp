/*
 * Holds the part of a screen's life that is common to all screens: the calls from outside are
 * passed to overridable hooks, and the screen keeps track of whether it is on the stack.
 * WaitForHide hands out a task that CleanUp completes, so CleanUp has to run for each screen that
 * leaves the stack.
 */
#include "framework/Screens/Screen.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/IScreenHolder.h"

#include <cstdint>
#include <utility>

namespace Korvel::Framework::Screens
{
    void Screen::StackChange(bool visible, int stackPositionFromTop)
    {
        OnStackChange(visible, stackPositionFromTop);
    }

    void Screen::Show(bool isOnTop)
    {
        OnShow(isOnTop);
    }

    Engine::Task<> Screen::FadeIn()
    {
        return OnFadeIn();
    }

    void Screen::ScreenUpdate(float time, bool isTopScreen)
    {
        OnUpdate(time, isTopScreen);
    }

    void Screen::BeforeHide(bool stayOnStack, bool isOnTop)
    {
        OnBeforeHide(stayOnStack, isOnTop);
    }

    Engine::Task<> Screen::FadeOut()
    {
        return OnFadeOut();
    }

    void Screen::Hide(bool stayOnStack, bool isOnTop)
    {
        OnHide(stayOnStack, isOnTop);
    }

    namespace
    {
        // The waiter goes on at the update phase, as a wait polled there from the next frame on
        // would.
        Engine::Task<> AtTheUpdateAfter(Engine::Task<> offStack)
        {
            // Read before the wait, so it is the frame the wait began in and not the one in which
            // the screen left.
            const int64_t began = Engine::Time::FrameCount();
            co_await offStack;
            co_await Engine::NextUpdateAfter(began);
        }
    } // namespace

    void Screen::CleanUp()
    {
        *m_ScreenOnStack = false;
        // The source is taken out of the field before it completes, so a later WaitForHide gets a
        // fresh one.
        if (auto offStack = std::exchange(*m_OffStack, std::nullopt))
            offStack->TrySetResult();
        if (auto* group = m_CanvasGroup.Get())
            group->SetAlpha(1);
        OnCleanUp();
    }

    void Screen::SetScreenProviders(IScreenHolder* screenHolder, IWidgetProvider* widgetProvider)
    {
        *m_ScreenHolder = screenHolder;
        *m_WidgetProvider = widgetProvider;
    }

    Engine::Task<> Screen::WaitForHide()
    {
        // A screen that is not on the stack has nothing to wait for.
        if (!*m_ScreenOnStack)
            return Engine::Task<>::CompletedTask();
        // Created on first demand and shared by all who wait until the next CleanUp.
        if (!*m_OffStack)
            m_OffStack->emplace();
        return AtTheUpdateAfter((*m_OffStack)->GetTask());
    }

    void Screen::CloseScreen()
    {
        // Only asks the holder for the close and drops the returned operation; without a holder
        // nothing happens.
        if (IScreenHolder* holder = *m_ScreenHolder)
            (void)holder->Close(ScreenType());
    }
} // namespace Korvel::Framework::Screens
