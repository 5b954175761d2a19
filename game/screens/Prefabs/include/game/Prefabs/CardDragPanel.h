#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "framework/Components/DragHandler.h"

namespace Scripts::UI::Prefabs
{
    // The base of a panel on which a card view (C) is dragged out of a list onto a slot (S) of
    // a slots panel (P) holding TConcreteCard cards. The dragged view follows the pointer and
    // the list stops scrolling while it is away. A drop on a locked slot counts as a drop
    // elsewhere. Putting the card into the slot belongs to the concrete panel, which also
    // switches the view's pointer hit-testing off while it is dragged (Raycast), so that the
    // slot under it is found.
    template <typename C, typename S, typename P, typename TConcreteCard>
    class CardDragPanel : public Korvel::Framework::Components::DragHandler<C, S>
    {
    public:
        // The list the cards are dragged out of.
        Engine::ObjectRef<Engine::UI::ScrollView> BlockingScroller;

        bool IsDraggingCard() const { return dragging; }

    protected:
        CardDragPanel() = default;
        CardDragPanel(const CardDragPanel&) = default;

        void OnDragStarted(C* source, Engine::Input::PointerEvent& eventData) override
        {
            source->Owner()->SetParent(this->Owner());
            Follow(source, eventData);
            dragging = true;
            if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
            {
                scroller->SetEnabled(false);
                if (Engine::SceneObject* content = scroller->Content())
                    if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(content->GetTransform()))
                        Engine::Tweening::AnchorTo(rect, Engine::Vector2{0, 0}, 0.3f);
            }
        }

        void OnDragging(C* source, Engine::Input::PointerEvent& eventData) override
        {
            if (dragging)
                Follow(source, eventData);
        }

        void OnSucesfullDragFinished(C* source, S* destination, Engine::Input::PointerEvent& eventData) override
        {
            if (!dragging)
                return;
            if (destination->Locked)
            {
                OnUnSucesfullDragFinished(source, eventData);
                return;
            }
            EndDrag();
        }

        void OnUnSucesfullDragFinished(C* source, Engine::Input::PointerEvent& eventData) override
        {
            (void)source;
            (void)eventData;
            if (dragging)
                EndDrag();
        }

        bool dragging = false;

    private:
        // The pointer's screen point as a world point at depth 0, in the panel's own space;
        // without a main camera the screen point is taken as the world point.
        void Follow(C* source, const Engine::Input::PointerEvent& eventData)
        {
            const Engine::Vector3 screen{eventData.position.x, eventData.position.y, 0};
            const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
            const Engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
            source->Owner()->GetTransform()->SetLocalPosition(
                this->Owner()->GetTransform()->InverseTransformPoint(world));
        }

        void EndDrag()
        {
            dragging = false;
            if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
                scroller->SetEnabled(true);
        }
    };
} // namespace Scripts::UI::Prefabs
