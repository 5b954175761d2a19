#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace Korvel::Framework::ScreenManager
{
    class IScreenManager;
    class ScreenView;

    enum class SiblingIndex
    {
        First = 0,
        Last = 1,
    };

    // A reusable piece copied into a named slot of a view when the view starts.
    struct ScreenComponent
    {
        static inline Engine::Event<ScreenComponent*, Engine::SceneObject*> OnScreenComponentInitialised;

        Engine::ObjectRef<Engine::SceneObject> ComponentPrefab;
        // Copied into the view as the slot.
        Engine::ObjectRef<Engine::SceneObject> PlaceHolder;
        // Stretch the instance over its slot.
        bool InheritParentDimensions = false;
        SiblingIndex Sibling = SiblingIndex::Last;
        Engine::ObjectRef<Engine::SceneObject> _instance;

        void Instantiate(IScreenManager* manager, ScreenView* view);
        std::string Name() const;
        template <typename T> T* GetComponent() const
        {
            auto* instance = _instance.Get();
            return instance != nullptr ? instance->GetComponent<T>() : nullptr;
        }
    };

    class ScreenComponentsLayout : public Engine::Behaviour<ScreenComponentsLayout>
    {
    public:
        std::vector<ScreenComponent> m_DynamicComponents;

        void InitializeComponents(IScreenManager* manager, ScreenView* view);

        // The first instance, in order, that has a T.
        template <typename T> T* GetScreenComponent() const
        {
            for (const auto& component : m_DynamicComponents)
                if (T* found = component.GetComponent<T>())
                    return found;
            return nullptr;
        }
        // The T of the first component of that name (possibly none).
        template <typename T> T* GetScreenComponent(const std::string& componentName) const
        {
            for (const auto& component : m_DynamicComponents)
                if (component.Name() == componentName)
                    return component.GetComponent<T>();
            return nullptr;
        }
    };
} // namespace Korvel::Framework::ScreenManager
