#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/MetaRewards/RangeBasedRewards.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Scrolling/Infinity/InfinityScrollView.h"
#include "game/Leaderboard/RangeRewardRow.h"

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerLeaderBoardService;
}

namespace Scripts::Runtime::Screens
{
    // What every league board screen does with its list, apart from the screen class.
    namespace LeaderboardScreenList
    {
        using Korvel::Framework::Scrolling::Infinity::InfinityScrollView;

        // A new row of the list reads the board through the league service.
        void GiveRowTheLeague(Engine::SceneObject* row, PlayerSetup::IPlayerLeaderBoardService* service);
        // The list slides to the player's place: from the second item to the first for the
        // leader, else from four places above to the player's over a longer time.
        // Nothing without a board.
        void SlideToPlayer(InfinityScrollView& scroller, const PlayerSetup::IPlayerLeaderBoardService* service);
        // A reward row before the item each range ends at. Rows kept from an earlier show are
        // refilled in place while the ranges end where they did; a league whose ranges end
        // elsewhere, or has more or fewer of them, gets its rows made afresh.
        void PlaceRewardRows(InfinityScrollView& scroller, const Leaderboard::RangeRewardRow* rowTemplate,
                             const Korvel::Framework::MetaRewards::RangeBasedRewards* rangeRewards);
        // The item index a range's row stands at: its end, truncated; 0 for an end not above 0.
        int RowIndex(float rangeEnd);
    } // namespace LeaderboardScreenList

    // The league board screens' list mechanics: the rows get the league service as they are
    // made, the list slides to the player once set up, and reward rows stand between the ranges.
    template <typename TScreen> class BaseLeadeboardScreen : public Korvel::Framework::Screens::ScreenView<TScreen>
    {
    public:
        using InfinityScrollView = Korvel::Framework::Scrolling::Infinity::InfinityScrollView;

        Engine::ObjectRef<InfinityScrollView> InfinityScroller;
        Engine::ObjectRef<Leaderboard::RangeRewardRow> _RangeRow;

        void CreatedLedearborRow(InfinityScrollView* sender, Engine::SceneObject* row)
        {
            (void)sender;
            LeaderboardScreenList::GiveRowTheLeague(row, *m_PlayerLeaderboardService);
        }
        void ScrollToPlayer(InfinityScrollView* sender, int index)
        {
            (void)index;
            if (sender != nullptr)
                LeaderboardScreenList::SlideToPlayer(*sender, *m_PlayerLeaderboardService);
        }
        void SetupScrollerRewards(InfinityScrollView* scroller,
                                  const Korvel::Framework::MetaRewards::RangeBasedRewards* rangeRewards)
        {
            if (scroller != nullptr)
                LeaderboardScreenList::PlaceRewardRows(*scroller, _RangeRow.Get(), rangeRewards);
        }

    protected:
        BaseLeadeboardScreen() = default;
        BaseLeadeboardScreen(const BaseLeadeboardScreen&) = default;

        void Awake() override
        {
            if (InfinityScrollView* scroller = InfinityScroller.Get())
            {
                scroller->OnScrollItemInstantiated->Add({this, &BaseLeadeboardScreen::CreatedLedearborRow});
                scroller->OnInitialised->Add({this, &BaseLeadeboardScreen::ScrollToPlayer});
            }
        }
        void OnDestroy() override
        {
            if (InfinityScrollView* scroller = InfinityScroller.Get())
            {
                scroller->OnScrollItemInstantiated->Remove({this, &BaseLeadeboardScreen::CreatedLedearborRow});
                scroller->OnInitialised->Remove({this, &BaseLeadeboardScreen::ScrollToPlayer});
            }
        }

        Engine::Transient<PlayerSetup::IPlayerLeaderBoardService*> m_PlayerLeaderboardService{nullptr};
    };
} // namespace Scripts::Runtime::Screens
