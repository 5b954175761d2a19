#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/world2d/ITriggerContact2D.h"

#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Lifts the fog from a VIP zone's content when anything touches its trigger: a square around
    // each content object's position.
    class VipZoneRevealTriggerBehaviour : public Engine::Behaviour<VipZoneRevealTriggerBehaviour>,
                                          public Engine::World2D::ITriggerContact2D
    {
    public:
        void Initialize(Map::IMapService* mapService, const std::vector<Engine::Vector3>& positions);
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}
        void Reveal();

        const std::vector<Engine::Vector3>& Positions() const { return m_Positions; }

        float m_RevealSize = 1;

    private:
        Map::IMapService* m_MapService = nullptr;
        std::vector<Engine::Vector3> m_Positions;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
