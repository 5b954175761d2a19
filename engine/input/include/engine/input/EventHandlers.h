/*
 * Declares one small interface for each kind of event. EventSystem finds handlers by a
 * dynamic_cast on an object's components, so inheriting an interface is all a component does to
 * take part. The event goes by reference, so handlers called in turn can share one event object
 * and see its Used flag.
 */
#pragma once

#include "engine/input/PointerEvent.h"

// The interfaces components implement to receive pointer and UI events. A handler
// runs only while its component is active and enabled.
namespace Engine::Input
{
    // Inherited virtually, so a component with several handler interfaces holds a single copy of
    // this base.
    class IEventSystemHandler
    {
    public:
        virtual ~IEventSystemHandler() = default;
    };

    class IPointerDown : public virtual IEventSystemHandler
    {
    public:
        virtual void OnPointerDown(PointerEvent& eventData) = 0;
    };

    class IPointerUp : public virtual IEventSystemHandler
    {
    public:
        virtual void OnPointerUp(PointerEvent& eventData) = 0;
    };

    class IPointerClick : public virtual IEventSystemHandler
    {
    public:
        virtual void OnPointerClick(PointerEvent& eventData) = 0;
    };

    class IPointerEnter : public virtual IEventSystemHandler
    {
    public:
        virtual void OnPointerEnter(PointerEvent& eventData) = 0;
    };

    class IPointerExit : public virtual IEventSystemHandler
    {
    public:
        virtual void OnPointerExit(PointerEvent& eventData) = 0;
    };

    class IBeginDrag : public virtual IEventSystemHandler
    {
    public:
        virtual void OnBeginDrag(PointerEvent& eventData) = 0;
    };

    class IDrag : public virtual IEventSystemHandler
    {
    public:
        virtual void OnDrag(PointerEvent& eventData) = 0;
    };

    class IEndDrag : public virtual IEventSystemHandler
    {
    public:
        virtual void OnEndDrag(PointerEvent& eventData) = 0;
    };

    class IScroll : public virtual IEventSystemHandler
    {
    public:
        virtual void OnScroll(PointerEvent& eventData) = 0;
    };

    // Takes a BaseEvent because a submit is sent to a chosen object and carries no pointer data.
    class ISubmit : public virtual IEventSystemHandler
    {
    public:
        virtual void OnSubmit(BaseEvent& eventData) = 0;
    };
} // namespace Engine::Input
