#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    // Shows a mode's detail panel of class T (made from the definition's template and initialized
    // with the context and the mode) and its small graphic; one member per mode says which
    // templates and how a panel is set up.
    template <typename T, typename TMode>
    requires std::is_base_of_v<EventVisualPrefab, T>
    class TimedEventPrefabVisualBase : public ITimedEventVisual
    {
    public:
        TimedEventPrefabVisualBase(TMode& mode, Boothstrap::IZelvanGameContext& context)
            : m_Mode(&mode), m_Context(&context)
        {
        }

        // An active panel of the class under the parent is set up again; else the parent is
        // emptied and a new panel made, initialized while still inactive, then shown.
        EventVisualPrefab* UpdateEventVisual(Engine::Transform* parent, ITimedEvent& timedEvent,
                                             Korvel::Framework::Screens::IWidgetProvider* widgetProvider) override
        {
            if (parent == nullptr)
                return nullptr;
            if (T* active = parent->Owner()->template GetComponentInChildren<T>(false))
            {
                SetupInstance(timedEvent, *active);
                active->Owner()->SetActive(true);
                return active;
            }
            RemoveChildren(parent, widgetProvider);
            T* original = Original();
            if (original == nullptr)
                return nullptr;
            const bool wasActive = original->Owner()->ActiveSelf();
            original->Owner()->SetActive(false);
            T* panel = CreateInstance(parent, widgetProvider);
            original->Owner()->SetActive(wasActive);
            if (panel == nullptr)
                return nullptr;
            panel->Owner()->SetActive(true);
            SetupInstance(timedEvent, *panel);
            return panel;
        }

        void UpdateEventGraphic(Engine::Transform* parent) override
        {
            if (parent == nullptr)
                return;
            for (size_t i = parent->ChildCount(); i > 0; --i)
                Engine::DestroyNow(parent->GetChild(i - 1)->Owner());
            if (std::shared_ptr<Engine::SceneObject> graphic = Load(EventGraphicPrefab()))
                Engine::Instantiate(graphic.get(), parent->Owner());
        }

        TMode& Mode() const { return *m_Mode; }

    protected:
        virtual const Engine::AssetRef& VisualPrefab() const = 0;
        virtual const Engine::AssetRef& EventGraphicPrefab() const = 0;
        virtual void SetupInstance(ITimedEvent& timedEvent, T& panel) = 0;

        virtual T* CreateInstance(Engine::Transform* parent,
                                  Korvel::Framework::Screens::IWidgetProvider* widgetProvider)
        {
            T* original = Original();
            T* panel = widgetProvider != nullptr ? widgetProvider->InstantiateWidget(original, parent, false, true)
                                                 : Engine::Instantiate(original, parent->Owner());
            if (panel != nullptr)
                panel->Initialize(*m_Context, *m_Mode);
            return panel;
        }

    private:
        static std::shared_ptr<Engine::SceneObject> Load(const Engine::AssetRef& reference)
        {
            if (reference.Key().empty() || !Engine::Catalog::Current().Contains(reference.Key()))
                return nullptr;
            return std::dynamic_pointer_cast<Engine::SceneObject>(
                Engine::Catalog::Current().LoadPinned(reference.Key()));
        }

        T* Original()
        {
            if (m_Template == nullptr)
                m_Template = Load(VisualPrefab());
            return m_Template != nullptr ? m_Template->template GetComponent<T>() : nullptr;
        }

        // Panels go through the screen, which unregisters their widgets; the rest is destroyed.
        // Each child is switched off first: a panel left for the end of the frame must not wake
        // when its popup shows again, as its event may be gone by then.
        static void RemoveChildren(Engine::Transform* parent,
                                   Korvel::Framework::Screens::IWidgetProvider* widgetProvider)
        {
            std::vector<Engine::SceneObject*> children;
            for (size_t i = 0; i < parent->ChildCount(); ++i)
                children.push_back(parent->GetChild(i)->Owner());
            for (Engine::SceneObject* child : children)
            {
                child->SetActive(false);
                auto* panel = child->GetComponent<EventVisualPrefab>();
                if (panel != nullptr && widgetProvider != nullptr)
                    widgetProvider->DestroyWidget(panel);
                else
                    Engine::DestroyNow(child);
            }
        }

        TMode* m_Mode;
        Boothstrap::IZelvanGameContext* m_Context;
        std::shared_ptr<Engine::SceneObject> m_Template;
    };
} // namespace Scripts::Runtime::TimedEvents
