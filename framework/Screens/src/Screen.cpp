#include "framework/Screens/Screen.h"

#include "engine/async/Awaiters.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/IScreenHolder.h"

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

    void Screen::CleanUp()
    {
        *m_ScreenOnStack = false;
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
        while (*m_ScreenOnStack)
            co_await Engine::NextFrame();
    }

    void Screen::CloseScreen()
    {
        if (IScreenHolder* holder = *m_ScreenHolder)
            (void)holder->Close(ScreenType());
    }
} // namespace Korvel::Framework::Screens
