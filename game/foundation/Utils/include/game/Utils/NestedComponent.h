#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>

namespace Scripts::Runtime::Utils
{
    // Holds a component found on the object or below it, so screens need not search for it.
    template <typename T> class NestedComponent : public Engine::Component
    {
    public:
        Engine::ObjectRef<T> Component;

        // What the authoring tools do when the holder's settings are checked: an empty holder
        // takes the first T on the object or its children.
        void OnValidate()
        {
            if (Component.Get() == nullptr)
                Component = Owner()->template GetComponentInChildren<T>(true);
        }

    protected:
        NestedComponent() = default;
        NestedComponent(const NestedComponent&) = default;
    };

    class NestedButton : public Engine::Behaviour<NestedButton, NestedComponent<Engine::UI::Button>>
    {
    public:
        Engine::SceneObject* Root() const { return Owner(); }
    };

    class NestedTexMesh : public Engine::Behaviour<NestedTexMesh, NestedComponent<Engine::UI::Text>>
    {
    };

    // Names a T by its integer id.
    template <typename T> class IdentificableReference
    {
    public:
        IdentificableReference() = default;
        explicit IdentificableReference(int32_t id) : m_Id(id) {}

        int32_t Id() const { return m_Id; }

        int32_t m_Id = 0;
    };
} // namespace Scripts::Runtime::Utils
