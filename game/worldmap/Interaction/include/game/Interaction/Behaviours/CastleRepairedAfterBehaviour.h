#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/IInteractableProgressTarget.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A castle the player paid to repair becomes a door back to the main hub: its barrier goes,
    // the hub behaviour comes, and the object rebuilds its steps a frame later. At every load of
    // the map with the castle used up the conversion is made again.
    class CastleRepairedAfterBehaviour
        : public Engine::Behaviour<CastleRepairedAfterBehaviour, ConditionalAfterBehaviour>,
          public Boothstrap::IInitializableContext,
          public IInteractableProgressTarget
    {
    public:
        ENGINE_DECLARE_BASES(CastleRepairedAfterBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override { m_GameContext = &context; }
        void DeInitialize() override {}
        int32_t ProcessPriority() const override { return 1; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return true; }

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;

    private:
        Engine::Task<> OnRepaired(IInteractable* target);

        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
