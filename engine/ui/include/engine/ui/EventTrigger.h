/*
 * Routes six kinds of pointer event to lists of callbacks held as data, so an object can react to
 * them without a class of its own. Each handler passes its event with the matching kind to
 * Execute, which scans the public entry list and invokes the callbacks of that kind. Entries come
 * from AddEntry or are put into the list directly.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine::UI
{
    // Runs the callbacks of its entries when the pointer event of their kind reaches the
    // object.
    class EventTrigger : public Behaviour<EventTrigger>,
                         public Input::IPointerDown,
                         public Input::IPointerUp,
                         public Input::IPointerClick,
                         public Input::IBeginDrag,
                         public Input::IDrag,
                         public Input::IEndDrag
    {
    public:
        // Each kind pairs with one handler interface of the class; a new kind needs both the
        // interface and an override that forwards to Execute.
        enum class EventTriggerType
        {
            PointerDown,
            PointerUp,
            PointerClick,
            BeginDrag,
            Drag,
            EndDrag,
        };

        struct Entry
        {
            // An entry put into the list without a kind reacts to clicks.
            EventTriggerType eventID = EventTriggerType::PointerClick;
            UiEvent<Input::PointerEvent&> callback;
        };

        std::vector<Entry> triggers;

        // A new entry of that kind with one code listener.
        void AddEntry(EventTriggerType kind, UiEvent<Input::PointerEvent&>::Listener listener)
        {
            // Always appends, even when the kind is already present: two calls with PointerClick
            // leave two entries, and one click runs both.
            Entry& entry = triggers.emplace_back();
            entry.eventID = kind;
            entry.callback.AddListener(std::move(listener));
        }

        void OnPointerDown(Input::PointerEvent& eventData) override
        {
            Execute(EventTriggerType::PointerDown, eventData);
        }
        void OnPointerUp(Input::PointerEvent& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
        void OnPointerClick(Input::PointerEvent& eventData) override
        {
            Execute(EventTriggerType::PointerClick, eventData);
        }
        void OnBeginDrag(Input::PointerEvent& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
        void OnDrag(Input::PointerEvent& eventData) override { Execute(EventTriggerType::Drag, eventData); }
        void OnEndDrag(Input::PointerEvent& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

        // Every entry of that kind, in entry order.
        void Execute(EventTriggerType kind, Input::PointerEvent& eventData)
        {
            // A match does not end the scan, and with no match the event runs nothing.
            for (size_t i = 0; i < triggers.size(); ++i)
                if (triggers[i].eventID == kind)
                    triggers[i].callback.Invoke(eventData);
        }
    };
} // namespace Engine::UI
