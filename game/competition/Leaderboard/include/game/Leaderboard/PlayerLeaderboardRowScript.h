#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "framework/Scrolling/Infinity/InfinityBaseItem.h"
#include "game/Leaderboard/PlayerLeaderboardScore.h"

#include <memory>

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerLeaderBoardService;
}

namespace Scripts::Runtime::Leaderboard
{
    // One row of the league board in the trophy screen's recycled list: place, name, score, and
    // the player's own background on the player's row.
    class PlayerLeaderboardRowScript
        : public Engine::Behaviour<PlayerLeaderboardRowScript, Korvel::Framework::Scrolling::Infinity::InfinityBaseItem>
    {
    public:
        using RowClick = Engine::Event<PlayerLeaderboardRowScript&, const PlayerLeaderboardScore&>;

        Engine::ObjectRef<Engine::UI::Image> Background;
        Engine::ObjectRef<Engine::UI::Text> RankLabel;
        Engine::ObjectRef<Engine::UI::Text> UsernameLabel;
        // Not filled here.
        Engine::ObjectRef<Engine::UI::Image> IconImage;
        // Optional: shown while the row has climbed at its last re-ranking.
        Engine::ObjectRef<Engine::UI::Image> RankUpImage;
        Engine::ObjectRef<Engine::UI::Text> ScoreText;
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::BoolBasedGraphic> BackgroundGraphic;

        // Shared by every row: (the row, its item).
        static RowClick& OnLeaderboardRowClick();
        // Forgets every handler; for test fixtures.
        static void ResetRowClick();

        void SetLeaderboard(PlayerSetup::IPlayerLeaderBoardService* service) { *m_PlayerLeaderboardService = service; }
        virtual void SetUpItem(PlayerLeaderboardScorePtr item);
        // The row at the index of the current board; none outside it or without a board.
        virtual PlayerLeaderboardScorePtr GetItem(int index);
        void Reload(Korvel::Framework::Scrolling::Infinity::InfinityScrollView* infinity, int _index) override;
        void OnClick();

        const PlayerLeaderboardScorePtr& Item() const { return *m_Item; }

    private:
        Engine::Transient<PlayerSetup::IPlayerLeaderBoardService*> m_PlayerLeaderboardService{nullptr};
        Engine::Transient<PlayerLeaderboardScorePtr> m_Item;
    };
} // namespace Scripts::Runtime::Leaderboard
