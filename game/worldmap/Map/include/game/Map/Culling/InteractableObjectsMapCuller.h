#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/Culling/ICullable.h"
#include "game/Map/ZelvanWorldMap.h"

#include <vector>

namespace Scripts::Runtime::Interaction
{
    class IMapInteractable;
}

namespace Scripts::Runtime::Map
{
    // Shows only the map objects whose area meets the camera's view (plus a margin) and that
    // are not wholly under fog. A pass runs only when the camera moved or zoomed.
    class InteractableObjectsMapCuller : public Engine::Behaviour<InteractableObjectsMapCuller>
    {
    public:
        // The view of an orthographic camera on the current screen, grown by the margin and
        // centred on the camera.
        static Engine::Rect CullingRect(const Engine::Render::Camera& camera, Engine::Vector2 margin);

        // The objects shown by the last pass, in pass order.
        const std::vector<Engine::SceneObject*>& VisibleObjects() const { return *m_Visible; }

        // Takes part the objects that carry a cullable; fog may be null. Start does this with
        // the map scene root's objects and fog.
        void Begin(const std::vector<Interaction::IMapInteractable*>& objects, Engine::World2D::Tilemap* fog);

        Engine::ObjectRef<Engine::Render::Camera> m_ViewCamera;
        Engine::Vector2 m_CullingCameraMargin;
        // Authored, or the first scene root found.
        Engine::ObjectRef<ZelvanWorldMap> m_WorldMap;

    protected:
        void Start() override;
        void Update() override;

    private:
        void Pass();

        Engine::Transient<std::vector<Engine::SceneObject*>> m_Visible;
        Engine::Rect m_CullingRect;
        Engine::Transient<std::vector<Engine::ObjectRef<ICullable>>> m_CullableObjects;
        Engine::ObjectRef<Engine::World2D::Tilemap> m_FogOfWarTileMap;
        bool m_Begun = false;
    };
} // namespace Scripts::Runtime::Map
