#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"

#include <cstdint>

namespace Scripts::Runtime::Battle
{
    class IBattleService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Ends a map battle: the result popup with what the battle earned, back to the map, and then
    // the rewards granted. Runs after the reward steps, which fill the result first.
    class ShowBattleResultFinishedBehaviour : public Engine::Behaviour<ShowBattleResultFinishedBehaviour>,
                                              public IInteractionFinishedBehaviour,
                                              public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShowBattleResultFinishedBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;

        int32_t m_Priority = 1;

    private:
        Battle::IBattleService* m_BattleService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
