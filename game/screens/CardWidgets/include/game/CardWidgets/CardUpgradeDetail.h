#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "framework/MetaCards/IGameCard.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // The markers on a card view that tell an upgrade is available.
    class CardUpgradeDetail : public Engine::Behaviour<CardUpgradeDetail>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> UpgradeMarkers;

        // Every marker is shown exactly when the card can be upgraded now.
        void Show(const Korvel::Framework::MetaCards::IConcreteCard& card);
    };
} // namespace Scripts::Runtime::Screens
