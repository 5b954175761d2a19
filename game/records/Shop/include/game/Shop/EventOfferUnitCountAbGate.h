#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/Shop/IGameProduct.h"
#include "game/Rewards/Views/RewardDetail.h"

#include <vector>

namespace Scripts::Runtime::Shop
{
    // On an offer view: the unit counts of the product's cards are shown only to players in the
    // offers test group.
    class EventOfferUnitCountAbGate : public Engine::Behaviour<EventOfferUnitCountAbGate>
    {
    public:
        // Designer fields; each entry may be absent.
        std::vector<Engine::ObjectRef<Rewards::Views::RewardDetail>> m_CountTargets;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_CountContainers;

        // Off before the game runs or without the remote configuration.
        static bool IsOffersABTestEnabled();

        // "×N" of each unit card on the target at its position, shown in the test group only.
        void ApplyForProduct(const Korvel::Framework::Shop::IGameProduct* product);

        bool ShouldShow() const { return m_ShouldShow; }

    protected:
        void OnEnable() override { ShowContainers(); }

    private:
        void ShowContainers();

        bool m_ShouldShow = false;
    };
} // namespace Scripts::Runtime::Shop
