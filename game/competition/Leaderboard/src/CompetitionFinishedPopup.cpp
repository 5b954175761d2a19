/*
 * Shows a competition's result, hands its rewards to the competitions service on the first show,
 * and announces the reward pictures when the player claims. OnSetupBeforeShow has to come before
 * OnShow, since it stores the rewards and clears the two flags that guard the later steps.
 * m_Handed guards the handover and m_Claimed the closing, so the rewards are handed over even if
 * the claim button is never pressed.
 */
#include "game/Leaderboard/CompetitionFinishedPopup.h"

#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"

#include <string>

namespace Scripts::Runtime::Screens::Popups
{
    void CompetitionFinishedPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CompetitionService = context.ServiceLocator().Get<Competitions::ICompetitionsService>();
    }

    Engine::Task<> CompetitionFinishedPopup::OnSetupBeforeShow(Competitions::CompetitionFinishedScreenData data)
    {
        m_Claimed = false;
        m_Handed = false;
        m_Data = std::move(data);
        if (Engine::UI::Text* rank = RankText.Get())
            rank->SetText(std::to_string(m_Data.CompetitionRank));
        if (Leaderboard::LeaderboarRewardsPanel* panel = RewardsPanel.Get())
        {
            // Claim skips an inactive panel, so an empty result announces no pictures.
            panel->Owner()->SetActive(!m_Data.Rewards.empty());
            // Also an empty list: the rows of the last showing go.
            panel->Create(m_Data.Rewards);
        }
        co_return;
    }

    void CompetitionFinishedPopup::OnShow(bool isOnTop)
    {
        (void)isOnTop;
        // A repeated OnShow after one setup must not hand the same rewards over twice.
        if (m_Handed)
            return;
        m_Handed = true;
        // Also an empty result is handed over: the service clears its flag and stored result.
        if (m_CompetitionService != nullptr)
            m_CompetitionService->ClaimCompetitionReward(m_Data.Rewards);
    }

    void CompetitionFinishedPopup::Claim()
    {
        // The balances already hold the rewards; the flights are only the pictures.
        if (Leaderboard::LeaderboarRewardsPanel* panel = RewardsPanel.Get();
            panel != nullptr && panel->Owner()->ActiveSelf())
            for (const auto& row : panel->Instances())
                if (Leaderboard::LeaderboardReward* reward = row.Get())
                {
                    // The message carries the address of this local copy, which lives for one loop
                    // pass only; a handler that needs it longer must copy it.
                    Korvel::Framework::Currencies::CurrencyChange change = reward->Reward;
                    const Engine::UI::Image* icon = reward->RewardIcon.Get();
                    Korvel::Framework::Core::Messages::Publish(
                        Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                        icon != nullptr ? icon->Owner()->GetTransform()->Position() : Engine::Vector3{});
                }
        // Has to be set before CloseScreen, because OnCanHideScreen refuses to hide the popup
        // while it is false.
        m_Claimed = true;
        CloseScreen();
    }

    bool CompetitionFinishedPopup::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        return m_Claimed;
    }
} // namespace Scripts::Runtime::Screens::Popups
