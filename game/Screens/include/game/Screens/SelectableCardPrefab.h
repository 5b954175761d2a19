#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    // A card view that grows and shows its action buttons while selected. Only the parts the
    // card slots and card views lean on so far: the selection flag and its notification, the
    // scale and the information and upgrade buttons.
    class SelectableCardPrefab : public Engine::Behaviour<SelectableCardPrefab>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> InfoButton;
        Engine::ObjectRef<Engine::SceneObject> UpgradeButton;
        float MoveDuration = 0.2f;
        float DeselectDuration = 0.1f;

        // (view, view) when a view that was not selected becomes selected.
        Engine::Event<SelectableCardPrefab*, SelectableCardPrefab*> OnSelected;

        bool IsSelected() const { return m_Selected; }

        virtual void Select();
        virtual void Deselect();
        // The base information action only deselects.
        virtual void InfoClick() { Deselect(); }
        virtual void UseClick() {}

    private:
        bool m_Selected = false;
    };
} // namespace Scripts::Runtime::Screens
