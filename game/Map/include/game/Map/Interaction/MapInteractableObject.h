#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/Map/Interaction/IInteractable.h"
#include "game/Map/Interaction/InteractableMonoBase.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Map::Interaction
{
    enum class GridType : int32_t
    {
        Basic = 0,
        TwoByTwo = 1,
        ThreeByThree = 2,
    };

    // A map object the player can tap: the hero walks up to it and uses it. Using it runs the
    // interaction steps of its object in component order, each after the one before, until a
    // step cancels the rest.
    class MapInteractableObject : public Engine::Behaviour<MapInteractableObject, InteractableMonoBase>,
                                  public IInteractable
    {
    public:
        const std::string& Name() const override { return Engine::Component::Name(); }
        Engine::Vector3 InteractionPoint() const override;
        Engine::Vector3 WorldPosition() const override;
        float InteractionRadius() const override { return m_InteractionRadius; }
        void Interact() override;

        // Authored: the footprint, where the hero stands (from the object) and how near he
        // must come.
        GridType m_GridType = GridType::Basic;
        Engine::Vector3 m_InteractionOffset;
        float m_InteractionRadius = 1.0f;
    };
} // namespace Scripts::Runtime::Map::Interaction
