/*
 * Finishes a battle fought for a unit promotion: a win closes the combat and reports the
 * promotion's id to its service, while a loss goes to the ordinary result display. Its reward
 * setup is empty, so this step adds nothing to the pre-fight offer.
 */
#include "game/Battle/UnitPromotionRewardForBattleFinished.h"

#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/Rewards/IRewardSetup.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace
    {
        // A promotion's reward is its service's to show; the pre-fight offer lists nothing of it.
        class NoRewardsSetup final : public Rewards::IRewardSetup
        {
        public:
            void DoSetup(Rewards::IRewardsTarget&) const override {}
            // The class has no state, so a new object equals a copy.
            std::shared_ptr<Rewards::IRewardSetup> Clone() const override { return std::make_shared<NoRewardsSetup>(); }
        };
    } // namespace

    void UnitPromotionRewardForBattleFinished::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_BattleService = locator.Get<Battle::IBattleService>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
    }

    const Rewards::IRewardSetup& UnitPromotionRewardForBattleFinished::RewardSetup() const
    {
        // One constant object serves all instances, and the returned reference stays good after
        // the behaviour itself is gone.
        static const NoRewardsSetup nothing;
        return nothing;
    }

    Engine::Task<> UnitPromotionRewardForBattleFinished::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable*)
    {
        const auto battle = resultsCollection.Get<BattleInteractionResult>();
        if (battle == nullptr || battle->Result == nullptr)
            co_return;
        if (m_BattleService == nullptr)
            throw std::logic_error("UnitPromotionRewardForBattleFinished is not initialized with the battle service.");
        // A loss is dealt with before the promotion service is checked, so losing works even where
        // that service is not registered.
        if (!battle->BattleWon())
        {
            co_await m_BattleService->CloseCombatAndShowResult(battle->Result);
            co_return;
        }
        // Checked before the combat is closed, so a win that could not be reported fails with the
        // combat still open.
        if (m_MapPromotionService == nullptr)
            throw std::logic_error(
                "UnitPromotionRewardForBattleFinished needs IMapPromotionService, which is not registered.");
        m_BattleService->CloseCombat(*battle->Result);
        m_MapPromotionService->MapPromotionFinished(m_MapPromotionId);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
