#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "game/Interaction/InteractableMonoBase.h"
#include "game/Interaction/MapInteractableOf.h"

namespace Scripts::Runtime::Interaction
{
    // An area that only relays the hero's entering and leaving to designer-wired reactions; it
    // never interacts by itself.
    class MapInteractableZone : public MapInteractableOf<MapInteractableZone, InteractableMonoBase>,
                                public Engine::World2D::ITriggerContact2D
    {
    public:
        float InteractionRadius() const override { return 0; }
        bool CountsAsMapProgress() const override { return false; }
        bool UseAsActiveId() const override { return false; }
        // The zone moves itself.
        void SetInteractionPoint(Engine::Vector3 position) override;
        // Also forgets every reaction wired to its events.
        void DeInitialize() override;
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D& other) override;

        Engine::UI::UiEvent<> Entered;
        Engine::UI::UiEvent<> Left;
    };
} // namespace Scripts::Runtime::Interaction
