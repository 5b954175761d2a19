/*
 * Helpers for the endless list of a league board: they hand the league service to player rows,
 * scroll the list to the player, and place the reward rows between the place ranges. The reward
 * rows live in the scroller's list of custom skip items, each with the index it stands at. That
 * list is the shared state: placing rows rewrites it, and scrolling reads its size for the log.
 */
#include "game/BattleHub/BaseLeadeboardScreen.h"

#include "engine/core/MathCs.h"
#include "engine/log/Logger.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/Leaderboard/PlayerLeaderboardRowScript.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Screens::LeaderboardScreenList
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Scrolling::InfinityScroller::ScrollerItemSkip;

    namespace
    {
        // The class-wide logger of the board screens' list.
        struct LeaderboardScreenLog
        {
        };

        // Null when the scroller has no item details, so callers must check before use.
        std::vector<ScrollerItemSkip>* SkipItems(InfinityScrollView& scroller)
        {
            auto* details = scroller.m_ScrollItemDetails.Get();
            return details != nullptr ? &details->CustomSkipItems : nullptr;
        }
    } // namespace

    void GiveRowTheLeague(Engine::SceneObject* row, PlayerSetup::IPlayerLeaderBoardService* service)
    {
        if (row == nullptr)
            return;
        if (auto* script = row->GetComponent<Leaderboard::PlayerLeaderboardRowScript>())
            script->SetLeaderboard(service);
    }

    void SlideToPlayer(InfinityScrollView& scroller, const PlayerSetup::IPlayerLeaderBoardService* service)
    {
        const Leaderboard::PlayerLeaderboard* board = service != nullptr ? service->LeaderBoard() : nullptr;
        if (board == nullptr || board->Player == nullptr)
            return;
        // Ranks count from 1 and list positions from 0, hence the rank - 1 used as the target
        // below.
        const int rank = board->Player->Rank();
        const std::vector<ScrollerItemSkip>* skips = SkipItems(scroller);
        const int placed = skips != nullptr ? static_cast<int>(skips->size()) : 0;
        LoggingConfiguration::GetLogger<LeaderboardScreenLog>().Debug("Scrolling to {0} current {1}", rank - 1,
                                                                      scroller.GetCurrentIndex() - placed);
        // The leader's target is position 0, so the slide starts one row below it to show some
        // movement. Others start up to four rows above their own: rank 12 slides from 7 to 11,
        // while rank 3 is held at the top and slides from 0 to 2.
        if (rank == 1)
            scroller.SlideFrom(1, 0, 0.3f);
        else
            scroller.SlideFrom(std::max(0, rank - 5), rank - 1, 0.6f);
    }

    // Drops the fraction and turns zero or negative ends into 0: 7.9 gives 7 and -1 gives 0.
    int RowIndex(float rangeEnd)
    {
        return rangeEnd > 0.0f ? Engine::MathCs::TruncToInt(rangeEnd) : 0;
    }

    void PlaceRewardRows(InfinityScrollView& scroller, const Leaderboard::RangeRewardRow* rowTemplate,
                         const Korvel::Framework::MetaRewards::RangeBasedRewards* rangeRewards)
    {
        std::vector<ScrollerItemSkip>* skips = SkipItems(scroller);
        if (skips == nullptr)
            return;
        // A static empty list lets the reference below bind without a copy, and makes missing
        // rewards behave like a league with no ranges.
        static const std::vector<Korvel::Framework::MetaRewards::RangeRewardDefinition> none;
        const auto& definitions = rangeRewards != nullptr ? rangeRewards->_RangeRewards : none;

        // Two empty lists do not count as the same, but the rebuild below then has nothing to
        // destroy or add.
        bool sameRanges = !skips->empty() && skips->size() == definitions.size();
        for (size_t i = 0; sameRanges && i < definitions.size(); ++i)
            sameRanges = (*skips)[i].Index == RowIndex(definitions[i].RangeEnd);
        if (sameRanges)
        {
            // With equal ranges the rewards may still differ, so the placed rows are kept and just
            // given new contents.
            for (size_t i = 0; i < skips->size(); ++i)
            {
                Engine::SceneObject* object = (*skips)[i].Object.Get();
                auto* row = object != nullptr ? object->GetComponent<Leaderboard::RangeRewardRow>() : nullptr;
                if (row != nullptr)
                    row->SetRewards(definitions[i], static_cast<int>(i));
            }
            return;
        }

        // Rows placed for another league would stand at its places, or crash on its ranges.
        for (const ScrollerItemSkip& skip : *skips)
            if (Engine::SceneObject* object = skip.Object.Get())
                Engine::Destroy(object);
        skips->clear();
        Engine::UI::LayoutRect* content =
            scroller.m_ScrollerDetails.Get() != nullptr ? scroller.m_ScrollerDetails->Content.Get() : nullptr;
        // The old rows are already gone here, so a missing template or content leaves the board
        // without reward rows.
        if (rowTemplate == nullptr || content == nullptr)
            return;
        for (size_t i = 0; i < definitions.size(); ++i)
        {
            Engine::SceneObject* copy = Engine::Instantiate(rowTemplate->Owner(), content->Owner(), false);
            copy->SetActive(true);
            copy->GetComponent<Leaderboard::RangeRewardRow>()->SetRewards(definitions[i], static_cast<int>(i));
            // Entries are added in the order of the definitions; the range comparison above pairs
            // both lists by position.
            skips->push_back({RowIndex(definitions[i].RangeEnd), copy});
        }
    }
} // namespace Scripts::Runtime::Screens::LeaderboardScreenList
