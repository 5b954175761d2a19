/*
 * Shows the player's final place when a league ends and pays out the rewards for it.
 * OnSetupBeforeShow looks the rewards up, adds them to the currency inventory and publishes the
 * result; Claim and OnCanHideScreen later start only the flying pictures and never touch the
 * balances. m_Claimed keeps the flights to one run per showing, whichever way the popup is closed.
 * Initialize has to come before the setup, since without an inventory nothing is granted.
 */
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"

#include "framework/Core/Messages.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/LeaderboardPopupEventArgs.h"

namespace Scripts::Runtime::Screens::Popups
{
    void LeaderboardLeagueEndedPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CurrencyInventory = context.ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
    }

    Engine::Task<> LeaderboardLeagueEndedPopup::OnSetupBeforeShow(LeaderboardLeagueEndedScreenData data)
    {
        m_Claimed = false;
        m_Data = data;
        if (Engine::UI::Text* rank = RankText.Get())
            rank->SetText(Korvel::Framework::Core::Helpers::StringHelper::AddOrdinal(m_Data.PlayerLeaderboardRank));
        // Cleared first so that rewards of an earlier showing cannot remain when the table or its
        // ranges are missing. The lookup has two steps: the leaderboard's own rank picks the set
        // of ranges, then the player's place picks the range within it.
        m_Rewards.clear();
        if (const Leaderboard::ArenaLeadearboardRewardsConfig* table = LeaderboardRewards.Get())
            if (const auto* ranges = table->GetRewards(m_Data.LeaderboardRank))
                m_Rewards = ranges->GetRewardsInRange(static_cast<float>(m_Data.PlayerLeaderboardRank)).Rewards;
        if (Leaderboard::LeaderboarRewardsPanel* panel = RewardsPanel.Get())
        {
            panel->Owner()->SetActive(!m_Rewards.empty());
            panel->Create(m_Rewards);
        }
        // Granted before the player touches anything: leaving the game now keeps them.
        if (m_CurrencyInventory != nullptr)
            for (const auto& reward : m_Rewards)
                if (const auto* currency = reward.Currency.Get())
                    m_CurrencyInventory->WithReason("leaderboard_reward", std::nullopt)->Add(*currency, reward.Value);
        // The event holds pointers into m_Rewards, not copies, and is itself a local. A receiver
        // that needs the rewards later must copy them, as the next setup clears the list.
        Events::LeaderboardPopupEventArgs result;
        result.LeaderboardPlayerFinalRank = m_Data.PlayerLeaderboardRank;
        for (auto& reward : m_Rewards)
            result.Rewards.push_back(&reward);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Leaderboard::LEADERBOARD_FINISHED_POPUP, &result);
        co_return;
    }

    void LeaderboardLeagueEndedPopup::Fly()
    {
        // The balances already hold the rewards; the flights are only the pictures.
        if (Leaderboard::LeaderboarRewardsPanel* panel = RewardsPanel.Get())
            for (const auto& row : panel->Instances())
                if (Leaderboard::LeaderboardReward* reward = row.Get())
                {
                    Korvel::Framework::Currencies::CurrencyChange change = reward->Reward;
                    const Engine::UI::Image* icon = reward->RewardIcon.Get();
                    Korvel::Framework::Core::Messages::Publish(
                        Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                        icon != nullptr ? icon->Owner()->GetTransform()->Position() : Engine::Vector3{});
                }
        m_Claimed = true;
    }

    // Fly sets m_Claimed before CloseScreen runs, so if closing asks OnCanHideScreen, the pictures
    // do not fly a second time.
    void LeaderboardLeagueEndedPopup::Claim()
    {
        if (!m_Claimed)
            Fly();
        CloseScreen();
    }

    // Covers closing without the claim button: the flights still start if there are rewards, and
    // hiding is never refused.
    bool LeaderboardLeagueEndedPopup::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        if (!m_Claimed && !m_Rewards.empty())
            Fly();
        return true;
    }
} // namespace Scripts::Runtime::Screens::Popups
