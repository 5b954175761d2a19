/*
 * Creates the brain that plays a side, with the power calculator taken from the service locator.
 * OldAiSetup gives the caster brain every time, while TutorialAiSetup picks a stronger kind as the
 * number of battles won grows.
 */
#include "game/AI/Brains/AiBrainSetup.h"

#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::AI::Brains
{
    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> OldAiSetup::GetAIBrain(
        Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto brain = std::make_shared<ZelvanSimpleCasterAiBrain>(
            context.ServiceLocator().Get<Power::IPowerCalculatorService>(), 1);
        brain->CastChance = CastChance;
        return brain;
    }

    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> TutorialAiSetup::GetAIBrain(
        Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_BattleProgress = context.ServiceLocator().Get<Scripts::Runtime::Arena::IBattleProgressService>();
        // The calculator is fetched once and kept, while the progress service above is looked up
        // again on every call.
        if (m_PowerCalculator == nullptr)
            m_PowerCalculator = context.ServiceLocator().Get<Power::IPowerCalculatorService>();
        // Without a progress service the count is 0, which selects the non-attacking brain. Wins 1
        // to 5 give the simple brain, and the sixth brings the caster.
        const int battlesWon = m_BattleProgress != nullptr ? m_BattleProgress->Progress().BattlesWon : 0;
        if (battlesWon <= 0)
            return std::make_shared<NonAttackingAiBrain>(m_PowerCalculator, 1);
        if (battlesWon <= 5)
            return std::make_shared<ZelvanSimpleAiPlayerBrain>(m_PowerCalculator, 1);
        auto brain = std::make_shared<ZelvanSimpleCasterAiBrain>(m_PowerCalculator, 1);
        brain->CastChance = CastChance;
        return brain;
    }
} // namespace Scripts::AI::Brains
