#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"

namespace Korvel::Framework::Components
{
    // Turns the event system's drag notifications into four hooks: a drag of a source item
    // started, is moving, ended on a destination, or ended elsewhere. The source is the
    // event system's selected object (the pressed entry); the destination is the TDestination
    // on the object under the pointer at the release, or on its nearest parent with one.
    // A concrete handler derives as Engine::Behaviour<MyHandler, DragHandler<S, D>>.
    template <typename TSource, typename TDestination>
    class DragHandler : public Engine::Component,
                        public Engine::Input::IBeginDrag,
                        public Engine::Input::IDrag,
                        public Engine::Input::IEndDrag
    {
    public:
        void OnDrag(Engine::Input::PointerEvent& eventData) override
        {
            if (!_dragging)
                return;
            TSource* source = _dragingObjectData.Get();
            // The entry may have gone with its list while being dragged.
            if (source == nullptr)
                return;
            OnDragging(source, eventData);
        }

        void OnBeginDrag(Engine::Input::PointerEvent& eventData) override
        {
            Engine::SceneObject* selected = Engine::Input::EventSystem::Current().CurrentSelectedObject();
            if (selected == nullptr || selected->IsDestroyed())
                return;
            TSource* source = selected->GetComponent<TSource>();
            if (source == nullptr)
                return;
            _dragging = true;
            _dragingObjectData = source;
            OnDragStarted(source, eventData);
        }

        void OnEndDrag(Engine::Input::PointerEvent& eventData) override
        {
            if (!_dragging)
                return;
            TSource* source = _dragingObjectData.Get();
            _dragging = false;
            _dragingObjectData = nullptr;
            if (source == nullptr)
                return;
            TDestination* destination = FindDestination(eventData.pointerCurrentRaycast.object.Get());
            if (destination != nullptr)
                OnSucesfullDragFinished(source, destination, eventData);
            else
                OnUnSucesfullDragFinished(source, eventData);
        }

        // For designer-bound event triggers, which hand over the general event record; a
        // record that is not a pointer event is ignored.
        void OnBeginDrag(Engine::Input::BaseEvent& eventData)
        {
            if (auto* pointer = dynamic_cast<Engine::Input::PointerEvent*>(&eventData))
                OnBeginDrag(*pointer);
        }
        void OnDrag(Engine::Input::BaseEvent& eventData)
        {
            if (auto* pointer = dynamic_cast<Engine::Input::PointerEvent*>(&eventData))
                OnDrag(*pointer);
        }
        void OnEndDrag(Engine::Input::BaseEvent& eventData)
        {
            if (auto* pointer = dynamic_cast<Engine::Input::PointerEvent*>(&eventData))
                OnEndDrag(*pointer);
        }

        bool IsDragging() const { return _dragging; }
        TSource* DraggedObject() const { return _dragingObjectData.Get(); }

    protected:
        DragHandler() = default;
        DragHandler(const DragHandler&) = default;

        virtual void OnDragStarted(TSource* source, Engine::Input::PointerEvent& eventData) = 0;
        virtual void OnDragging(TSource* source, Engine::Input::PointerEvent& eventData) = 0;
        virtual void OnSucesfullDragFinished(TSource* source, TDestination* destination,
                                             Engine::Input::PointerEvent& eventData) = 0;
        virtual void OnUnSucesfullDragFinished(TSource* source, Engine::Input::PointerEvent& eventData) = 0;

    private:
        static TDestination* FindDestination(Engine::SceneObject* under)
        {
            for (Engine::SceneObject* at = under; at != nullptr; at = at->Parent())
            {
                if (at->IsDestroyed())
                    return nullptr;
                if (auto* destination = at->GetComponent<TDestination>())
                    return destination;
            }
            return nullptr;
        }

        bool _dragging = false;
        Engine::ObjectRef<TSource> _dragingObjectData;
    };
} // namespace Korvel::Framework::Components
