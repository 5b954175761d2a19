/*
 * Checks what the leaderboard's widgets show: rows, reward ranges, the arena header and the best
 * players panel. The tests build small scene trees by hand, wire the child labels and images into
 * the scripts, call a setter and read back texts, sprites and active flags. The rows read their
 * items through a league service, here a stub around a three-row board, while the other widgets
 * get their data directly. The row click event is shared by all row scripts, so the fixture clears
 * it after each test.
 */
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Configuration/ArenaObject.h"
#include "game/Leaderboard/ArenaHeader.h"
#include "game/Leaderboard/ArenaLeadearboardRewardsConfig.h"
#include "game/Leaderboard/BestPlayersPanel.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/Leaderboard/PlayerLeaderboardRowScript.h"
#include "game/Leaderboard/RangeRewardRow.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Leaderboard;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::MetaRewards::RangeBasedRewards;
using Korvel::Framework::MetaRewards::RangeRewardDefinition;

namespace
{
    // A league service that only holds a board.
    class BoardHolder final : public Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService
    {
    public:
        ENGINE_DECLARE_BASES(BoardHolder, Scripts::Runtime::PlayerSetup::IPlayerLeaderBoardService);
        // Owns the board. LeaderBoard() hands out a plain pointer that is valid only as long as
        // this member keeps the board alive.
        std::shared_ptr<PlayerLeaderboard> Board;
        PlayerLeaderboard* LeaderBoard() const override { return Board.get(); }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> LeaderBoardTimer() const override { return nullptr; }
        std::string GetRandomOpponentName() override { return {}; }
        void RegenerateLeaderBoard() override {}
    };

    // Takes the previous rank before the score, while the struct stores the score first. All three
    // are int32_t, so a mix-up would compile without a warning.
    PlayerLeaderboardScorePtr Row(const std::string& id, const std::string& name, int32_t rank, int32_t previous,
                                  int32_t score)
    {
        return std::make_shared<PlayerLeaderboardScore>(PlayerLeaderboardScore{id, name, rank, score, previous});
    }

    // Puts the component on a new child object of its own, so switching that object off does not
    // hide the parent or its other children.
    template <typename T> T* Add(Engine::SceneObject* parent, const char* name)
    {
        return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
    }

    // Holds a board whose rows cover the three moves: Moss climbed from 2 to 1, the bot named Hero
    // fell from 1 to 2, and the player, also named Hero, held place 3. The constructor body can
    // use the sprites and the graphic because members with initializers are built before it runs.
    class LeaderboardWidgets : public ::testing::Test
    {
    protected:
        LeaderboardWidgets()
        {
            holder.Board = std::make_shared<PlayerLeaderboard>();
            holder.Board->Player = Row("player.Username", "Hero", 3, 3, 70);
            // The list's last entry is the same object as Player, not a copy.
            holder.Board->Players = {Row("Bot Moss", "Moss", 1, 2, 90), Row("Bot Hero", "Hero", 2, 1, 80),
                                     holder.Board->Player};
            graphic->m_TrueGaphic = own;
            graphic->m_FalseGaphic = other;
        }
        // Handlers on the static event would outlive the test that added them, along with their
        // references to its local variables.
        ~LeaderboardWidgets() override { PlayerLeaderboardRowScript::ResetRowClick(); }

        // Builds a row with its parts connected. The background sits on the root, but the rank-up
        // image gets its own child, because the row shows or hides that image by its object's
        // active flag. The row keeps the address of the fixture's holder, so the holder must
        // outlive it.
        PlayerLeaderboardRowScript* MakeRow()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Row");
            auto* row = root->AddComponent<PlayerLeaderboardRowScript>();
            row->Background = root->AddComponent<Engine::UI::Image>();
            row->RankLabel = Add<Engine::UI::Text>(root, "Rank");
            row->UsernameLabel = Add<Engine::UI::Text>(root, "Name");
            row->ScoreText = Add<Engine::UI::Text>(root, "Score");
            row->RankUpImage = Add<Engine::UI::Image>(root, "RankUp");
            row->BackgroundGraphic = graphic;
            row->SetLeaderboard(&holder);
            return row;
        }

        // Declared first so that it is built before the sprites below and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        BoardHolder holder;
        std::shared_ptr<Engine::Render::Sprite> own = Engine::Render::Sprite::CreatePlaceholder("Own", 10, 10);
        std::shared_ptr<Engine::Render::Sprite> other = Engine::Render::Sprite::CreatePlaceholder("Other", 10, 10);
        std::shared_ptr<Korvel::Framework::ScriptableAssets::BoolBasedGraphic> graphic =
            std::make_shared<Korvel::Framework::ScriptableAssets::BoolBasedGraphic>();
    };

    TEST_F(LeaderboardWidgets, ARowShowsPlaceNameAndScoreAndMarksThePlayersOwnRow)
    {
        PlayerLeaderboardRowScript* row = MakeRow();
        // GetItem counts from 0 while ranks count from 1, so item 0 is the row shown as 1st.
        const auto bot = row->GetItem(0);
        ASSERT_NE(bot, nullptr);
        row->SetUpItem(bot);
        EXPECT_EQ(row->RankLabel->GetText(), "1st");
        EXPECT_EQ(row->UsernameLabel->GetText(), "Moss");
        EXPECT_EQ(row->ScoreText->GetText(), "90");
        EXPECT_EQ(row->Background->GetSprite(), other);
        EXPECT_TRUE(row->RankUpImage->Owner()->ActiveSelf()) << "climbed from 2nd";

        // The player's row, behind a better bot, and a bot of the player's name look the same.
        row->SetUpItem(row->GetItem(2));
        EXPECT_EQ(row->RankLabel->GetText(), "3rd");
        EXPECT_EQ(row->Background->GetSprite(), own);
        EXPECT_FALSE(row->RankUpImage->Owner()->ActiveSelf()) << "the place held";
        // The same widget is filled again, so SetUpItem has to set the background and the arrow
        // both ways and not rely on a fresh row.
        row->SetUpItem(row->GetItem(1));
        EXPECT_EQ(row->Background->GetSprite(), own);
        EXPECT_FALSE(row->RankUpImage->Owner()->ActiveSelf()) << "fell from 1st";

        // Index 3 is one past the last row. It and a negative index give null instead of reading
        // outside the list.
        EXPECT_EQ(row->GetItem(3), nullptr);
        EXPECT_EQ(row->GetItem(-1), nullptr);
    }

    TEST_F(LeaderboardWidgets, AClickTellsTheSharedEventWhichRow)
    {
        PlayerLeaderboardRowScript* row = MakeRow();
        std::vector<std::string> clicked;
        auto handler = Engine::Delegate<void(PlayerLeaderboardRowScript&, const PlayerLeaderboardScore&)>(
            [&clicked](PlayerLeaderboardRowScript&, const PlayerLeaderboardScore& item)
            { clicked.push_back(item.Username); });
        // This click comes before the row has an item and before a handler is added, and must pass
        // quietly. The final list holds Moss once, so nothing from it is delivered later.
        row->OnClick();
        PlayerLeaderboardRowScript::OnLeaderboardRowClick().Add(handler);
        // Reload takes the index, fetches the item from the board and fills the row; from then on
        // a click has an item to report.
        row->Reload(nullptr, 0);
        row->OnClick();
        EXPECT_EQ(row->Index(), 0);
        EXPECT_EQ(clicked, std::vector<std::string>{"Moss"});
    }

    TEST_F(LeaderboardWidgets, RangeRowsReadAsOrdinalsAndOnlyTheFirstPlaceStandsOut)
    {
        auto gold = std::make_shared<GameCurrency>();
        gold->Icon = Engine::AssetLink<Engine::SpriteAsset>(std::make_shared<Engine::SpriteAsset>(own));
        auto firstSprite = Engine::Render::Sprite::CreatePlaceholder("First", 10, 10);

        // One template serves all four cases. The panel makes its own instance per reward, which
        // is why the two counts can differ.
        Engine::SceneObject* templateRoot = Engine::SceneObject::Create("RewardTemplate");
        auto* reward = templateRoot->AddComponent<LeaderboardReward>();
        reward->RewardIcon = templateRoot->AddComponent<Engine::UI::Image>();
        reward->Count = Add<Engine::UI::Text>(templateRoot, "Count");

        struct Case
        {
            float From, To;
            const char* Text;
            bool First;
        };
        // 11th and 20th guard the teens, which take th although 1 alone takes st. 21.9 is cut to
        // 21, not rounded to 22. First is true only for the range that starts at place 1.
        for (const Case& c : {Case{1, 3, "1st - 3rd", true}, Case{4, 10, "4th - 10th", false},
                              Case{11, 20, "11th - 20th", false}, Case{21.9f, 22, "21st - 22nd", false}})
        {
            // A new row per case keeps the first-place colour and sprite from carrying over into
            // the next one.
            Engine::SceneObject* root = Engine::SceneObject::Create("Range");
            auto* range = root->AddComponent<RangeRewardRow>();
            range->Background = root->AddComponent<Engine::UI::Image>();
            range->RangeText = Add<Engine::UI::Text>(root, "RangeText");
            range->FirstSprite = firstSprite;
            auto* panel = Add<LeaderboarRewardsPanel>(root, "Rewards");
            panel->Prefab = reward;
            panel->PanelContent = panel->Owner();
            range->ReweardsPanel = panel;

            RangeRewardDefinition def;
            def.RangeStart = c.From;
            def.RangeEnd = c.To;
            // Two rewards in the same currency must stay two entries in the given order, not be
            // added up to 55.
            def.Rewards.Rewards = {CurrencyChange{gold, 50}, CurrencyChange{gold, 5}};
            range->SetRewards(def, 7);

            EXPECT_EQ(range->RangeText->GetText(), c.Text);
            // Comparing the equality with c.First checks both directions: the first range must
            // have the special colour and the others must not.
            EXPECT_EQ(range->Background->GetColor() == range->FirstColor, c.First) << c.Text;
            EXPECT_EQ(range->Background->GetSprite() == firstSprite, c.First) << c.Text;
            ASSERT_EQ(panel->Instances().size(), 2u);
            EXPECT_EQ(panel->Instances()[0]->Count->GetText(), "50");
            EXPECT_EQ(panel->Instances()[1]->Count->GetText(), "5");
            EXPECT_EQ(panel->Instances()[0]->RewardIcon->GetSprite(), own);
            EXPECT_EQ(panel->Instances()[1]->Reward.Value, 5);
        }
    }

    TEST_F(LeaderboardWidgets, AnArenaRankWithoutRewardsTakesTheLastEntry)
    {
        ArenaLeadearboardRewardsConfig config;
        // With no entries there is no last one to fall back on, so the answer is null and callers
        // have to allow for it.
        EXPECT_EQ(config.GetRewards(1), nullptr);
        auto low = std::make_shared<RangeBasedRewards>();
        auto high = std::make_shared<RangeBasedRewards>();
        config.RankRewardRanges = {{1, low}, {4, high}};
        EXPECT_EQ(config.GetRewards(1), low.get());
        EXPECT_EQ(config.GetRewards(4), high.get());
        // Rank 2 lies between the entries for 1 and 4 but takes the last entry, not the nearest
        // lower one; rank 0 does the same. The order of the list therefore matters.
        EXPECT_EQ(config.GetRewards(2), high.get());
        EXPECT_EQ(config.GetRewards(0), high.get());
    }

    TEST_F(LeaderboardWidgets, TheArenaHeaderAndTheBestPlayers)
    {
        auto arenas = std::make_shared<Scripts::Runtime::Configuration::ArenaObjectRepository>();
        Scripts::Runtime::Configuration::ArenaDrawer drawer;
        // The drawer's id is the key SetArena looks up. The header takes name and icon from the
        // matching arena and shows the number itself as the rank.
        drawer.Id = 3;
        drawer.Object.Arena = std::make_shared<Scripts::Runtime::Configuration::ArenaObject>();
        drawer.Object.Arena->Name = Korvel::Framework::Core::Localization::TextReference::Create("Frost Hollow");
        drawer.Object.Arena->Icon = Engine::AssetLink<Engine::SpriteAsset>(std::make_shared<Engine::SpriteAsset>(own));
        arenas->m_IdRepository.push_back(drawer);

        Engine::SceneObject* root = Engine::SceneObject::Create("Header");
        auto* header = root->AddComponent<ArenaHeader>();
        header->ArenaIcon = root->AddComponent<Engine::UI::Image>();
        header->ArenaName = Add<Engine::UI::Text>(root, "Name");
        header->ArenaRank = Add<Engine::UI::Text>(root, "Rank");
        header->Arenas = Engine::AssetLink<Scripts::Runtime::Configuration::ArenaObjectRepository>(arenas);
        // The labels, the image and the repository link are set before this call, because SetArena
        // writes into them straight away.
        header->SetArena(3);
        EXPECT_EQ(header->ArenaName->GetText(), "Frost Hollow");
        EXPECT_EQ(header->ArenaRank->GetText(), "3");
        EXPECT_EQ(header->ArenaIcon->GetSprite(), own);

        auto* best = root->AddComponent<BestPlayersPanel>();
        best->BestScore = Add<Engine::UI::Text>(root, "Best");
        best->MostBattles = Add<Engine::UI::Text>(root, "Battles");
        best->MostKills = Add<Engine::UI::Text>(root, "Kills");
        // Three strings in a row are easy to swap, so different names show that they land as best
        // score, most battles and most kills.
        best->SetPlayers("Moss", "Rook", "Wren");
        EXPECT_EQ(best->BestScore->GetText(), "Moss");
        EXPECT_EQ(best->MostBattles->GetText(), "Rook");
        EXPECT_EQ(best->MostKills->GetText(), "Wren");
    }
} // namespace
