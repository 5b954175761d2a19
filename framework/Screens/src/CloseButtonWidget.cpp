/*
 * Lets a button close the screen its widget belongs to, listening only between show and hide.
 */
#include "framework/Screens/CloseButtonWidget.h"

#include "engine/ui/Button.h"
#include "framework/Screens/IWidgetProvider.h"

namespace Korvel::Framework::Screens
{
    void CloseButtonWidget::CloseScreen()
    {
        if (IWidgetProvider* provider = GetWidgetProvider())
            provider->CloseParentScreen();
    }

    void CloseButtonWidget::OnShow(bool)
    {
        if (auto* button = m_Button.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &CloseButtonWidget::CloseScreen));
    }

    void CloseButtonWidget::OnHide(bool, bool)
    {
        // Names the same object and method as the delegate added in OnShow, which is how the
        // listener is found again.
        if (auto* button = m_Button.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CloseButtonWidget::CloseScreen));
    }
} // namespace Korvel::Framework::Screens
