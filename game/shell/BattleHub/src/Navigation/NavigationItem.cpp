/*
 * Links a navigation button to a screen. Initialize and DeInitialize add and remove the click
 * handler, and a click reaches OnShowScreen once a screen is on the holder's stack.
 */
#include "game/BattleHub/Navigation/NavigationItem.h"

#include "framework/Screens/IScreen.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"

namespace Scripts::Runtime::UI::Navigation
{
    void NavigationItem::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        (void)context;
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &NavigationItem::ShowScreen));
    }

    void NavigationItem::DeInitialize()
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &NavigationItem::ShowScreen));
    }

    void NavigationItem::ShowScreen()
    {
        Korvel::Framework::Screens::IScreenHolder* holder = ScreenHolder();
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        // The top screen itself is not used: what matters is that there is one, so clicks are
        // ignored while the stack is empty.
        if (holder == nullptr || !holder->TryGetTopOnStack(top))
            return;
        OnShowScreen();
    }

    // Created at the first request and kept, so later callers get a reference to the same
    // instances.
    Conditions::ConditionInstances& NavigationItem::UnlockCondition()
    {
        if (!m_Condition->has_value())
            *m_Condition = m_UnlockCondition.Instantiate();
        return **m_Condition;
    }

    Korvel::Framework::Screens::IScreenHolder* NavigationItem::ScreenHolder() const
    {
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        return provider != nullptr ? provider->GetScreenHolder() : nullptr;
    }
} // namespace Scripts::Runtime::UI::Navigation
