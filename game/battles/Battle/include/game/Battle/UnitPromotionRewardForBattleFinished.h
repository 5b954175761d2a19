#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IMapPromotionSource.h"
#include "game/Interaction/IRewardSetupProvider.h"

#include <cstdint>

namespace Scripts::Cards
{
    class IMapPromotionService;
}

namespace Scripts::Runtime::Battle
{
    class IBattleService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Ends a unit promotion's battle: a win closes the combat without the result popup and
    // finishes the promotion, whose service then hands out its reward; a loss shows the result
    // popup. It offers nothing before the fight.
    class UnitPromotionRewardForBattleFinished : public Engine::Behaviour<UnitPromotionRewardForBattleFinished>,
                                                 public IInteractionFinishedBehaviour,
                                                 public IRewardSetupProvider,
                                                 public IMapPromotionSource,
                                                 public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitPromotionRewardForBattleFinished, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        const Rewards::IRewardSetup& RewardSetup() const override;
        int32_t MapPromotionId() const override { return m_MapPromotionId; }

        int32_t m_Priority = 2;
        int32_t m_MapPromotionId = 0;

    private:
        Battle::IBattleService* m_BattleService = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
