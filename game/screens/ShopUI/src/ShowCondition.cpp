/*
 * Switches shop objects on and off: a delegate shows and hides the event panel as it is enabled
 * and disabled, and a condition sets its target's active state. Initialize has to run before
 * Evaluate, which reads the condition made there.
 */
#include "game/ShopUI/ShowCondition.h"

#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ShopUI/EventShopPanel.h"

namespace Scripts::UI::ShopScreen
{
    void EventShopShowHideDelegate::OnEnable()
    {
        if (EventShopPanel* panel = ShopPanel.Get())
            panel->Show();
    }

    void EventShopShowHideDelegate::OnDisable()
    {
        if (EventShopPanel* panel = ShopPanel.Get())
            panel->Hide();
    }

    void ShowCondition::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Condition = Condition.Instantiate();
        // The contexts go into the new instance, so this can't come before Instantiate.
        m_Condition.SetContexts(context.GeneralLocator());
    }

    void ShowCondition::Evaluate()
    {
        if (Engine::SceneObject* target = Target.Get())
            target->SetActive(m_Condition.IsTrue());
    }
} // namespace Scripts::UI::ShopScreen
