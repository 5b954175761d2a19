#include "game/Screens/SelectableCardPrefab.h"

#include "engine/tween/Shortcuts.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        constexpr float SELECTED_SCALE = 1.15f;

        void Show(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(shown);
        }
    } // namespace

    void SelectableCardPrefab::Select()
    {
        if (m_Selected)
            return;
        OnSelected.Invoke(this, this);
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One() * SELECTED_SCALE, MoveDuration);
        Show(InfoButton, true);
        m_Selected = true;
    }

    void SelectableCardPrefab::Deselect()
    {
        if (!m_Selected)
            return;
        if (Owner() != nullptr)
            Engine::Tweening::ScaleTo(Owner()->GetTransform(), Engine::Vector3::One(), DeselectDuration);
        Show(InfoButton, false);
        Show(UpgradeButton, false);
        m_Selected = false;
    }
} // namespace Scripts::Runtime::Screens
