/*
 * Takes a finished battle off the screen, either at once or behind a result popup.
 * CloseCombatAndShowResult brings up the popup and its rewards first, then runs CloseCombat
 * underneath it, announces the result and waits for the popup to be hidden.
 */
#include "game/Battle/BattleClosing.h"

#include "engine/log/Logger.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/UI/IBattleGroundService.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Battle
{
    BattleClosing::BattleClosing(UI::IBattleGroundService& battleGround, IBattleScreens& screens)
        : m_BattleGround(battleGround), m_Screens(screens)
    {
    }

    void BattleClosing::CloseCombat(const BattleResult& result)
    {
        m_BattleGround.Hide();
        m_Screens.CloseCombatScreen();
        // A result without a source counts as no map battle, so the map screen is not brought
        // back.
        if (result.Source != nullptr && result.Source->IsMap())
            m_Screens.ShowMapScreen();
    }

    Engine::Task<> BattleClosing::CloseCombatAndShowResult(std::shared_ptr<BattleResult> result)
    {
        // Checked before anything is shown, because the statistics are dereferenced for the popup;
        // a side's missing result is tolerated below.
        if (result == nullptr || result->BattleStats == nullptr)
            throw std::invalid_argument("A battle result with its statistics is needed to show it.");
        co_await m_Screens.ShowResultPopup(*result->BattleStats);
        const auto& playerOne = result->BattleStats->PlayerOneResult;
        LoggingConfiguration::GetLogger<BattleClosing>().Debug("Player win : {0} Units killed {1}",
                                                               result->Won() ? "True" : "False",
                                                               playerOne != nullptr ? playerOne->GetUnitsKilled() : 0);
        m_Screens.ShowRewards(result->RewardsObtained);
        CloseCombat(*result);
        // The message carries a raw pointer. The coroutine's own shared_ptr keeps the result alive
        // through the publish and the wait that follows.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Combat::BATTLE_RESULTED, result.get());
        co_await m_Screens.WaitForResultHidden();
    }
} // namespace Scripts::Runtime::Battle
