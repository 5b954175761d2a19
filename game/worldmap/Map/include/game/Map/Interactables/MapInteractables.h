#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"

#include <vector>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::Map::Interactables
{
    // The objects of a map scene: hands each its authored record, initialises and ticks them,
    // forgets them when they are destroyed and tells their type by id.
    class MapInteractables : public Engine::Behaviour<MapInteractables>,
                             public IMapInteractables,
                             public Boothstrap::IInitializableContext,
                             public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(MapInteractables, Boothstrap::IInitializableContext, Korvel::Framework::Core::IUpdateable);

        Engine::Event<Interaction::IMapInteractable*>& OnDestroyed() override { return m_OnDestroyed; }
        const std::vector<Interaction::IMapInteractable*>& Interactables() const override { return m_Interactables; }
        // std::invalid_argument when two objects of the scene have one id.
        void SetupInteractableSettings(const MapInteractablesSettings* newSettings) override;
        MapInetractableType GetObjectType(int32_t objectId) const override;
        std::optional<InteractableBuildingType> GetBuildingType(int32_t id) const override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnUpdate() override;

        const MapInteractablesSettings* InteractableSettings() const { return m_Settings; }

        // Authored: the scene's map, and the object components (when empty, every map object
        // among the active children is collected).
        const MapDefinition* definition = nullptr;
        std::vector<Engine::ObjectRef<Engine::Component>> m_MonoInteractables;

    protected:
        void Awake() override { Reload(); }

    private:
        void Reload();
        void ObjectDestroyed(Interaction::IMapInteractable* object);

        Engine::Event<Interaction::IMapInteractable*> m_OnDestroyed;
        std::vector<Interaction::IMapInteractable*> m_Interactables;
        // The objects' components, beside m_Interactables, to tell a destroyed one.
        std::vector<Engine::ObjectRef<Engine::Component>> m_Components;
        std::vector<Korvel::Framework::Core::IUpdateable*> m_Updateables;
        bool m_Collected = false;
        const MapInteractablesSettings* m_Settings = nullptr;
    };
} // namespace Scripts::Runtime::Map::Interactables
