/*
 * Builds a sample leaderboard and a block of range rewards on a headless canvas and checks where
 * everything lands on the screen. Rows come from the template builders, each in a slot of its own,
 * and are filled from a board in a small service or from reward definitions. Two frames then run,
 * after which a general layout check covers the whole canvas and the test compares the rectangles
 * of neighbouring rows, labels and reward copies.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Leaderboard;

namespace
{
    // Serves the rows a board and nothing else: there is no timer, the opponent name is empty and
    // regenerating leaves the board as it is.
    class BoardHolder final : public Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService
    {
    public:
        ENGINE_DECLARE_BASES(BoardHolder, Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService);
        std::shared_ptr<PlayerLeaderboard> Board = std::make_shared<PlayerLeaderboard>();
        // Lends a plain pointer while the holder keeps ownership, so the holder has to live as
        // long as the rows read from it.
        PlayerLeaderboard* LeaderBoard() const override { return Board.get(); }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> LeaderBoardTimer() const override { return nullptr; }
        std::string GetRandomOpponentName() override { return {}; }
        void RegenerateLeaderBoard() override {}
    };

    // Corners 0 and 2 lie opposite each other, bottom left and top right, which is enough to
    // describe a rectangle that is not rotated. The object must carry a LayoutRect.
    Engine::Rect ScreenRect(const Engine::SceneObject& object)
    {
        const auto corners = object.GetComponent<Engine::UI::LayoutRect>()->GetWorldCorners();
        const Engine::Vector2 low = Engine::UI::LayoutRect::WorldToScreenPoint(corners[0]);
        const Engine::Vector2 high = Engine::UI::LayoutRect::WorldToScreenPoint(corners[2]);
        return Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }

    // Slots stacked from the top of the parent, one per row.
    Engine::SceneObject* Slot(Engine::SceneObject* parent, int index, int count)
    {
        Engine::SceneObject* slot = Engine::SceneObject::Create("Slot" + std::to_string(index), parent);
        // Heights run upwards from 0 to 1, so the top edge falls as the index grows. With five
        // slots, index 0 covers 0.8 to 1 and index 4 covers 0 to 0.2.
        const float top = 1.0f - static_cast<float>(index) / static_cast<float>(count);
        Scripts::Runtime::Screens::Stretch(slot, {0, top - 1.0f / static_cast<float>(count)}, {1, top}, {0, 2},
                                           {0, -2});
        return slot;
    }

    TEST(LeaderboardLayout, RowsAndARewardsBlockOverASampleBoardAreLaidOutCleanly)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::LayoutRect>();
        canvas->AddComponent<Engine::UI::Canvas>();

        BoardHolder holder;
        // The scores already fall from first to last, so Hero keeps index 2 after the sort; the
        // check of the player's background relies on that.
        const std::vector<std::pair<std::string, int32_t>> sample{
            {"Kestrel", 1480}, {"Sir Loin", 1320}, {"Hero", 1290}, {"Queen Bee", 1100}, {"Ned the Bold", 990}};
        for (const auto& [name, score] : sample)
        {
            auto row = std::make_shared<PlayerLeaderboardScore>();
            // Exactly one name matches, so one row gets the player's Id and the same object
            // becomes the board's Player.
            row->Id = name == "Hero" ? PlayerLeaderboardScore::PLAYER_ID : "Bot " + name;
            row->Username = name;
            row->Score = score;
            holder.Board->Players.push_back(row);
            if (name == "Hero")
                holder.Board->Player = row;
        }
        // The order has to be settled before the rows load, as each of them is told only its
        // index.
        holder.Board->SortLeaderboardByScore();
        // Two different sprites, so that the background check can tell which of them a row has
        // chosen.
        auto graphic = std::make_shared<Korvel::Framework::ScriptableAssets::BoolBasedGraphic>();
        graphic->m_TrueGaphic = Engine::Render::Sprite::CreatePlaceholder("Own", 64, 16);
        graphic->m_FalseGaphic = Engine::Render::Sprite::CreatePlaceholder("Other", 64, 16);

        Engine::SceneObject* board = Engine::SceneObject::Create("Board", canvas);
        Scripts::Runtime::Screens::Stretch(board, {0.04f, 0.45f}, {0.96f, 0.95f});
        std::vector<PlayerLeaderboardRowScript*> rows;
        for (int i = 0; i < static_cast<int>(sample.size()); ++i)
        {
            PlayerLeaderboardRowScript* row =
                BuildPlayerLeaderboardRow(Slot(board, i, static_cast<int>(sample.size())), graphic);
            // The source is set before Reload, because the index passed there does not say which
            // board it belongs to.
            row->SetLeaderboard(&holder);
            row->Reload(nullptr, i);
            rows.push_back(row);
        }

        auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        Engine::SceneObject* block = Engine::SceneObject::Create("Rewards", canvas);
        Scripts::Runtime::Screens::Stretch(block, {0.04f, 0.05f}, {0.96f, 0.4f});
        const std::vector<std::pair<float, float>> ranges{{1, 3}, {4, 10}, {11, 20}};
        std::vector<RangeRewardRow*> rewardRows;
        for (int i = 0; i < static_cast<int>(ranges.size()); ++i)
        {
            RangeRewardRow* range = BuildRangeRewardRow(Slot(block, i, static_cast<int>(ranges.size())));
            Korvel::Framework::MetaRewards::RangeRewardDefinition def;
            def.RangeStart = ranges[static_cast<size_t>(i)].first;
            def.RangeEnd = ranges[static_cast<size_t>(i)].second;
            // Whole-number division gives 500 and 20, then 250 and 10, then 166 and 6. There are
            // two rewards in each range, the number of copies expected below.
            def.Rewards.Rewards = {{gold, 500 / (i + 1)}, {gold, 20 / (i + 1)}};
            // SetRewards ignores the index and goes by the definition, so only the range that
            // starts at 1 gets the first-place colour.
            range->SetRewards(def, i);
            rewardRows.push_back(range);
        }
        // Rectangles are read only after these frames, which give the layout time to place what
        // was just built.
        runtime.RunFrames(2);

        const auto faults =
            Engine::Testing::CheckLayout(*canvas, Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                                               static_cast<float>(Engine::Screen::Height())));
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

        // Best first, top to bottom; place, name and score left to right on each line.
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0]->UsernameLabel->GetText(), "Kestrel");
        // Index 2 is Hero, the one row with the player's Id, so it must show the sprite for true.
        EXPECT_EQ(rows[2]->Background->GetSprite(), graphic->m_TrueGaphic);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const Engine::Rect line = ScreenRect(*rows[i]->Owner());
            if (i > 0)
            {
                // Larger y is higher up, so the top of a row must not reach above the bottom of
                // the row before it. The half unit allows for rounding.
                EXPECT_LE(line.YMax(), ScreenRect(*rows[i - 1]->Owner()).YMin() + 0.5f);
            }
            const Engine::Rect rank = ScreenRect(*rows[i]->RankLabel->Owner());
            const Engine::Rect name = ScreenRect(*rows[i]->UsernameLabel->Owner());
            const Engine::Rect score = ScreenRect(*rows[i]->ScoreText->Owner());
            EXPECT_LE(rank.XMax(), name.XMin());
            EXPECT_LE(name.XMax(), score.XMin());
            // Rectangles without any size could pass the order checks, so a row must also have
            // some height.
            EXPECT_GT(line.height, 0.0f);
        }
        // The rewards of a range sit side by side right of its text.
        for (RangeRewardRow* range : rewardRows)
        {
            const auto& copies = range->ReweardsPanel->Instances();
            // Asserted, because both copies are read by index right after.
            ASSERT_EQ(copies.size(), 2u);
            const Engine::Rect first = ScreenRect(*copies[0]->Owner());
            const Engine::Rect second = ScreenRect(*copies[1]->Owner());
            EXPECT_LE(first.XMax(), second.XMin() + 0.5f);
            // The first copy starts where the text has ended, and as the second lies right of the
            // first, neither covers the text.
            EXPECT_GE(first.XMin(), ScreenRect(*range->RangeText->Owner()).XMax());
            EXPECT_GT(first.width, 0.0f);
        }
        // The bounds 1 and 3 are stored as floats and cut to whole numbers before SetRewards adds
        // the ordinal endings.
        EXPECT_EQ(rewardRows[0]->RangeText->GetText(), "1st - 3rd");
    }
} // namespace
