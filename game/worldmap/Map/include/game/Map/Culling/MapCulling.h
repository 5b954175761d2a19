#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/world2d/Collider2D.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/MapInteractableObjectVisual.h"
#include "game/Map/Culling/ICullable.h"

#include <optional>

namespace Scripts::Runtime::Map
{
    // Lets the map culler hide a map object: its box gives the area, its visual is switched.
    // The object is expected not to move, so its area and cells are computed once.
    class MapCulling : public Engine::Behaviour<MapCulling>, public ICullable, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapCulling, Engine::Component, ICullable, Boothstrap::IInitializableContext);

        // Takes the first visual on the object or its children when none is set.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Engine::Rect OccupiedSpace() override;
        // Border 1; the first answer is kept whatever tilemap comes later.
        const std::vector<Engine::Vector3Int>& GetOccupuiedTiles(const Engine::World2D::Tilemap& tilemap) override;
        void SetVisible(bool visible) override;
        bool Visible() const { return m_Visible; }

        Engine::ObjectRef<Engine::World2D::BoxCollider2D> m_OccupiedSpace;
        Engine::Event<> OnVisible;
        Engine::Event<> OnNotVisible;
        Engine::ObjectRef<Interaction::MapInteractableObjectVisual> m_MapInteractableObjectVisual;

    private:
        bool m_Visible = true;
        Engine::Transient<std::optional<Engine::Rect>> m_MyRect;
        Engine::Transient<std::optional<std::vector<Engine::Vector3Int>>> m_OccupiedCells;
    };
} // namespace Scripts::Runtime::Map
