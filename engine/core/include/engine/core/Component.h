#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
    class CancellationToken; // engine_async, "Engine/Async/CancellationToken.h"
    class Routine;           // engine_async, "Engine/Async/Routine.h"
    class RoutineHandle;

    // A piece of behaviour or data on a scene object.
    //
    // Lifecycle, as the frame loop drives it:
    //   Awake        once, on the object's first activation in the hierarchy (even when
    //                the component itself is disabled);
    //   OnEnable     each time the component becomes enabled on an active object;
    //   Start        once, at the start pass before the component's first Update;
    //   Update, LateUpdate   every frame while enabled, in creation order;
    //   OnDisable    each time it stops being enabled (also before destruction);
    //   OnDestroy    once, when destroyed, if Awake ran.
    // OnApplicationPause/Focus/Quit reach awoken components of active objects in
    // creation order.
    //
    // Derive from Behaviour<T> (which supplies Clone through T's copy constructor)
    // rather than from Component directly. Never call Component::Update or
    // Component::LateUpdate from an override: the base versions tell the frame loop
    // that the class has no per-frame hook, so it stops calling it.
    class Component : public Object
    {
    public:
        ~Component() override;

        // The object this component is on; null only before it is attached.
        SceneObject* Owner() const { return m_Owner; }

        // A component's name is its object's name.
        const std::string& Name() const override;
        void SetName(std::string name) override;

        bool Enabled() const { return m_Enabled; }
        void SetEnabled(bool enabled);
        // Enabled, awoken and on an object that is active in the hierarchy.
        bool IsActiveAndEnabled() const { return m_EnabledState; }

        // A token cancelled when this component is destroyed (already cancelled when it
        // is). Defined by engine_async; include "Engine/Async/CancellationToken.h".
        CancellationToken DestroyToken();

        // Frame-stepped routines owned by this component. StartRoutine runs the routine
        // up to its first yield at once; routines stop when the component is destroyed or
        // its object stops being active in the hierarchy (not when it is only disabled).
        // Defined by engine_async; include "Engine/Async/Routine.h".
        RoutineHandle StartRoutine(Routine routine);
        void StopRoutine(const RoutineHandle& handle);
        void StopAllRoutines();

        // Goes up by one each time the object stops being active in the hierarchy.
        uint32_t DeactivationCount() const { return m_Deactivations; }

        // Lookups relative to the owner (see SceneObject).
        template <typename T> T* GetComponent() const;
        template <typename T> std::vector<T*> GetComponents() const;
        template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
        template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
        template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
        template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

        // A copy made by the copy constructor of the most derived class (see Behaviour).
        virtual std::shared_ptr<Component> Clone() const = 0;

        // What engine_async keeps on a component for DestroyToken: an opaque source and
        // the function that cancels it at destruction.
        struct DestroySignal
        {
            std::shared_ptr<void> Source;
            void (*Cancel)(void* source) = nullptr;
        };
        DestroySignal& DestroySignalSlot() { return m_DestroySignal; }

    protected:
        Component();
        Component(const Component& other);

        virtual void Awake() {}
        virtual void OnEnable() {}
        virtual void Start() {}
        virtual void Update();
        virtual void LateUpdate();
        virtual void OnDisable() {}
        virtual void OnDestroy() {}
        virtual void OnApplicationPause(bool paused) { (void)paused; }
        virtual void OnApplicationFocus(bool focused) { (void)focused; }
        virtual void OnApplicationQuit() {}

    private:
        friend class World;
        friend class SceneObject;

        SceneObject* m_Owner = nullptr;
        bool m_Enabled = true;
        bool m_Awoken = false;
        bool m_Started = false;
        bool m_StartQueued = false;
        bool m_EnabledState = false;
        bool m_NoUpdate = false;
        bool m_NoLateUpdate = false;
        bool m_InUpdateList = false;
        bool m_InLateUpdateList = false;
        uint32_t m_Deactivations = 0;
        DestroySignal m_DestroySignal;
    };

    // Supplies Clone for a component class T through T's copy constructor:
    //
    //     class Spinner : public Engine::Behaviour<Spinner> { ... };
    //     class FastSpinner : public Engine::Behaviour<FastSpinner, Spinner> { ... };
    //
    // Members that must not be copied (runtime lists, handles, subscriptions) are
    // wrapped in Transient<T>; ObjectRef members are re-pointed into the copy.
    template <typename T, typename Base = Component> class Behaviour : public Base
    {
    public:
        std::shared_ptr<Component> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }

    protected:
        using Base::Base;
        Behaviour() = default;
        Behaviour(const Behaviour&) = default;
    };
} // namespace Engine

#include "engine/core/SceneObject.h"
