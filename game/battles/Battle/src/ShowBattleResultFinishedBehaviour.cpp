/*
 * After an interaction that included a battle, closes the combat, shows the result and then has
 * the rewards processed; without a battle result it does nothing. Initialize has to have found the
 * battle service first.
 */
#include "game/Battle/ShowBattleResultFinishedBehaviour.h"

#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void ShowBattleResultFinishedBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_BattleService = context.ServiceLocator().Get<Battle::IBattleService>();
    }

    Engine::Task<> ShowBattleResultFinishedBehaviour::OnInteractionFinished(
        const InteractionResultsCollection& resultsCollection, IInteractable*)
    {
        const auto battle = resultsCollection.Get<BattleInteractionResult>();
        if (battle == nullptr || battle->Result == nullptr)
            co_return;
        if (m_BattleService == nullptr)
            throw std::logic_error("ShowBattleResultFinishedBehaviour is not initialized");
        // The rewards wait until the result display has completed, and an exception from the
        // display skips them.
        co_await m_BattleService->CloseCombatAndShowResult(battle->Result);
        co_await m_BattleService->ProcessBattleRewards(battle->Result);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
