/*
 * Shows one leaderboard row inside a recycled scroll list and reports clicks on it. Reload asks
 * GetItem for the board's row at an index and passes it to SetUpItem, which remembers it in m_Item
 * and fills the labels; OnClick later sends that remembered row out. The click event is shared by
 * all rows, so a listener subscribes once for the whole list.
 */
#include "game/Leaderboard/PlayerLeaderboardRowScript.h"

#include "engine/core/SceneObject.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"

#include <string>

namespace Scripts::Runtime::Leaderboard
{
    // A function-local static, created on first use and kept for the rest of the run, so listeners
    // outlive the rows unless ResetRowClick is called.
    PlayerLeaderboardRowScript::RowClick& PlayerLeaderboardRowScript::OnLeaderboardRowClick()
    {
        static RowClick event;
        return event;
    }

    void PlayerLeaderboardRowScript::ResetRowClick()
    {
        OnLeaderboardRowClick().Clear();
    }

    void PlayerLeaderboardRowScript::SetUpItem(PlayerLeaderboardScorePtr item)
    {
        *m_Item = std::move(item);
        // An empty item is still remembered, which stops OnClick from reporting the former row,
        // but the labels keep their last text.
        const PlayerLeaderboardScore* row = m_Item->get();
        if (row == nullptr)
            return;
        if (Engine::UI::Text* rank = RankLabel.Get())
            rank->SetText(Korvel::Framework::Core::Helpers::StringHelper::AddOrdinal(row->Rank()));
        if (Engine::UI::Text* name = UsernameLabel.Get())
            name->SetText(row->Username);
        if (Engine::UI::Text* score = ScoreText.Get())
            score->SetText(std::to_string(row->Score));
        if (Engine::UI::Image* background = Background.Get(); background != nullptr && BackgroundGraphic != nullptr)
        {
            // Drawn as the player's row by name, so a namesake bot looks the same.
            PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
            const PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
            const bool own = board != nullptr && board->Player != nullptr && board->Player->Username == row->Username;
            background->SetSprite(BackgroundGraphic->GetGraphic(own));
        }
        // A smaller rank number is better, so moving from 7 to 4 shows the image, while 4 to 4 or
        // 4 to 7 hides it.
        if (Engine::UI::Image* rankUp = RankUpImage.Get())
            rankUp->Owner()->SetActive(row->Rank() < row->PreviousRank());
    }

    // Asks the service for its current board on each call, so a replaced board is picked up at the
    // next Reload. An index outside the board gives null.
    PlayerLeaderboardScorePtr PlayerLeaderboardRowScript::GetItem(int index)
    {
        PlayerSetup::IPlayerLeaderBoardService* service = *m_PlayerLeaderboardService;
        const PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
        if (board == nullptr || index < 0 || index >= static_cast<int>(board->Players.size()))
            return nullptr;
        return board->Players[static_cast<size_t>(index)];
    }

    void PlayerLeaderboardRowScript::Reload(Korvel::Framework::Scrolling::Infinity::InfinityScrollView* infinity,
                                            int _index)
    {
        InfinityBaseItem::Reload(infinity, _index);
        SetUpItem(GetItem(_index));
    }

    void PlayerLeaderboardRowScript::OnClick()
    {
        const PlayerLeaderboardScorePtr& item = *m_Item;
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerLeaderboardRowScript>().Debug(
            "Click {}", item != nullptr ? item->Username : std::string());
        // A row without an item is logged with an empty name and raises no event.
        if (item != nullptr)
            OnLeaderboardRowClick().Invoke(*this, *item);
    }
} // namespace Scripts::Runtime::Leaderboard
