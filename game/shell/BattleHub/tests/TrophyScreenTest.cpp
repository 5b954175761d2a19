/*
 * Runs the trophy screen, built from its own template, against in-memory services and a
 * leaderboard held by the fixture. The fixture registers the services, fills the board and
 * initializes the screen; a test then changes the board or a service and calls Show(), which
 * awaits the setup before showing. Results are read from the scroller's position and rows, from
 * the texts, and from what the fakes recorded. A test that shows the screen again hides it first,
 * so each showing picks up the current data.
 */
#include "game/BattleHub/TrophyScreen.h"
#include "game/ServicesTesting/FakeGameStats.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/MetaRewards/RangeBasedRewards.h"
#include "framework/Scrolling/InfinityScroller/ScrollerItemDetails.h"
#include "framework/Scrolling/ScrollerDetails.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/BattleTesting/PlayerSetupFakes.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Leaderboard/PlayerLeaderboard.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/ScreensTesting/ServiceWorld.h"
#include "game/ServicesTesting/FakeTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::Screens;
    using Korvel::Framework::MetaRewards::RangeBasedRewards;
    using Korvel::Framework::MetaRewards::RangeRewardDefinition;
    using Scripts::Runtime::Leaderboard::PlayerLeaderboard;
    using Scripts::Runtime::Leaderboard::PlayerLeaderboardRowScript;
    using Scripts::Runtime::Leaderboard::PlayerLeaderboardScore;
    using Scripts::Runtime::Leaderboard::RangeRewardRow;

    // The card services note the cards asked for.
    class AskedUnits final : public Scripts::Testing::InMemoryUnitCards
    {
    public:
        ENGINE_DECLARE_BASES(AskedUnits, Scripts::Testing::InMemoryUnitCards);
        std::vector<int32_t> Asked;
        using InMemoryUnitCards::GetZelvanCard;
        // Notes the id before the lookup, so a card that is not found is recorded too. The using
        // declaration above keeps any other overloads of the base visible, which this override
        // would otherwise hide.
        std::shared_ptr<ZelvanUnitCard> GetZelvanCard(int32_t cardId) override
        {
            Asked.push_back(cardId);
            return InMemoryUnitCards::GetZelvanCard(cardId);
        }
    };
    class AskedSpells final : public Scripts::Testing::OwnedSpellCardsStub
    {
    public:
        ENGINE_DECLARE_BASES(AskedSpells, Scripts::Testing::OwnedSpellCardsStub);
        std::vector<int32_t> Asked;
        using OwnedSpellCardsStub::GetZelvanCard;
        // Works like the unit version: the request is noted whether or not the spell exists.
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> GetZelvanCard(int32_t id) override
        {
            Asked.push_back(id);
            return OwnedSpellCardsStub::GetZelvanCard(id);
        }
    };

    // Reward ranges ending at the places given, each paying its place in the first currency.
    std::shared_ptr<RangeBasedRewards> Ranges(const std::vector<float>& ends, const std::string& label)
    {
        auto rewards = std::make_shared<RangeBasedRewards>();
        // Places count from one, so the first range starts there.
        float start = 1;
        for (float end : ends)
        {
            RangeRewardDefinition range;
            range.RangeStart = start;
            range.RangeEnd = end;
            rewards->_RangeRewards.push_back(range);
            // Each range begins one place after the last one ended: ends of 5 and 12 give 1 to 5
            // and 6 to 12. An end of 0 is taken as it stands, so after 25 it gives a range from 26
            // to 0.
            start = end + 1;
        }
        rewards->SetName(label);
        return rewards;
    }

    // The trophy screen from its template on a phone-sized canvas, over a board of twenty
    // players with the player at the place a test sets.
    class TrophyScreenTest : public ::testing::Test
    {
    protected:
        TrophyScreenTest()
        {
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // Has to come before Initialize below, which is handed this context.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&league}, {&player}, {&heroes}, {&stats}, {&progress}, {&units}, {&spells}});
            player.Name = "Hero";
            for (int i = 1; i <= 20; ++i)
            {
                auto row = std::make_shared<PlayerLeaderboardScore>();
                // The third row is the player's and carries the player id and the name "Hero", so
                // there is no "Bot 3" on the board.
                row->Id = i == 3 ? PlayerLeaderboardScore::PLAYER_ID : "Bot " + std::to_string(i);
                row->Username = i == 3 ? "Hero" : "Bot " + std::to_string(i);
                // Scores fall steadily with the place, from 1990 for the first to 1800 for the
                // twentieth.
                row->Score = 2000 - i * 10;
                row->m_Rank = i;
                board.Players.push_back(row);
            }
            // Shares the very row that stands third in the list, which is what lets PlaceThePlayer
            // find it by pointer.
            board.Player = board.Players[2];
            league.Board = &board;
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({540, 960});
            Engine::SceneObject* root = Engine::Instantiate(TrophyScreen::BuildTemplate(), canvas);
            root->SetActive(true);
            screen = root->GetComponent<TrophyScreen>();
            // The holder records the screens it is asked to show, so a test can see what a click
            // opened.
            screen->SetScreenProviders(&holder, nullptr);
            screen->Initialize(context);
        }
        ~TrophyScreenTest() override
        {
            // Done in the destructor's body, while the services and the board are still alive.
            screen->DeInitialize();
            // The row click is reset through a static call, so a handler left in place would carry
            // over into the next test.
            PlayerLeaderboardRowScript::ResetRowClick();
        }

        // The setup must be finished before the screen is shown, hence the wait. No frames are run
        // afterwards, so a caller can still see where the slide starts.
        void Show()
        {
            runtime.Await(screen->SetupBeforeShow(nullptr));
            screen->Show(true);
        }
        // The player at the place, the others moved down past it.
        void PlaceThePlayer(int place)
        {
            auto& rows = board.Players;
            rows.erase(std::find(rows.begin(), rows.end(), board.Player));
            // The player has already been taken out, so place - 1 counts the others ahead: for
            // place 10 nine rows stand before it. Ranks are then renumbered from one, while the
            // scores stay as they were.
            rows.insert(rows.begin() + (place - 1), board.Player);
            for (size_t i = 0; i < rows.size(); ++i)
                rows[i]->m_Rank = static_cast<int32_t>(i) + 1;
        }
        Engine::Vector2 Content() const
        {
            return screen->InfinityScroller->m_ScrollerDetails->Content->AnchoredPosition();
        }
        // The index counts from zero, so At(9) is where the content has to be for place 10.
        Engine::Vector2 At(int index) const { return screen->InfinityScroller->GetAnchoredPosition(index, 0); }
        // Compares with a small tolerance, as positions reached by sliding are floating-point
        // results.
        static bool Near(Engine::Vector2 a, Engine::Vector2 b)
        {
            return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
        }
        // The list's row showing the board's row with the name.
        PlayerLeaderboardRowScript* RowOf(const std::string& name) const
        {
            // Pool entries may be destroyed, lack this script or have no item yet, so each step is
            // checked before the name is compared. Null means that no pooled row currently shows
            // the name.
            for (const auto& object : screen->InfinityScroller->Pool())
                if (auto* row = object.Get() != nullptr ? object->GetComponent<PlayerLeaderboardRowScript>() : nullptr;
                    row != nullptr && row->Item() != nullptr && row->Item()->Username == name)
                    return row;
            return nullptr;
        }
        // The list positions of the reward rows, in the order the scroller keeps them; RowTexts()
        // uses the same order, so entry 1 of both is the same row.
        std::vector<int> RowIndexes() const
        {
            std::vector<int> indexes;
            for (const auto& skip : screen->InfinityScroller->m_ScrollItemDetails->CustomSkipItems)
                indexes.push_back(skip.Index);
            return indexes;
        }
        std::vector<std::string> RowTexts() const
        {
            std::vector<std::string> texts;
            for (const auto& skip : screen->InfinityScroller->m_ScrollItemDetails->CustomSkipItems)
                texts.push_back(skip.Object->GetComponent<RangeRewardRow>()->RangeText->GetText());
            return texts;
        }

        // Declared first and so destroyed after everything else in the fixture.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        PlayerSetupTests::FakeLeaderBoard league;
        PlayerLeaderboard board;
        Scripts::Testing::PlayerDetailsStub player;
        Scripts::Testing::PlayerHeroesStub heroes;
        Scripts::Testing::FakeGameStats stats;
        Scripts::Testing::InMemoryBattleProgress progress;
        AskedUnits units;
        AskedSpells spells;
        ChestSlotsTesting::RecordingScreenHolder holder;
        TrophyScreen* screen = nullptr;
    };
} // namespace

// The list slides to the player's place once set up: the leader from the second item to the
// first in 0.3 s, others from four places above (or the top) to their own in 0.6 s.
TEST_F(TrophyScreenTest, TheListSlidesToThePlayersPlace)
{
    // Place counts from one, From and To from zero. Place 10 is item 9 and starts four higher at
    // 5; place 3 is item 2, where four higher would be above the list, so it starts at 0. At sixty
    // frames a second, 0.3 s is 18 frames and 0.6 s is 36.
    struct Case
    {
        int Place;
        int From;
        int To;
        int Frames;
    } cases[] = {{1, 1, 0, 18}, {10, 5, 9, 36}, {3, 0, 2, 36}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("place " + std::to_string(c.Place));
        PlaceThePlayer(c.Place);
        Show();
        EXPECT_TRUE(Near(Content(), At(c.From)));
        // Halfway through, the list must have neither jumped to its goal nor finished early.
        runtime.RunFrames(c.Frames / 2);
        EXPECT_FALSE(Near(Content(), At(c.To))) << "still sliding";
        // The other half plus three spare frames, so the end is reached despite rounding.
        runtime.RunFrames(c.Frames / 2 + 3);
        EXPECT_TRUE(Near(Content(), At(c.To)));
        screen->Hide(false, true);
    }
}

// The reward rows stand at the items the ranges end at; a later league whose ranges end at the
// same places refills them in place, one whose ranges end elsewhere gets its rows made afresh.
TEST_F(TrophyScreenTest, RewardRowsStandWhereTheRangesEndAndFollowTheLeague)
{
    auto config = std::make_shared<Scripts::Runtime::Leaderboard::ArenaLeadearboardRewardsConfig>();
    const auto first = Ranges({3, 10, 25, 0}, "first");
    const auto moved = Ranges({3, 10, 25, 0}, "moved");
    const auto fewer = Ranges({5, 12}, "fewer");
    // Only the start of the second range changes, from 4 to 2. Its end stays 10, so the row keeps
    // its position and just its text can show that it was refilled.
    moved->_RangeRewards[1].RangeStart = 2;
    // The keys are matched with the board's CurrentRank, which the steps below set to 1, 2 and 3.
    config->RankRewardRanges = {{1, Engine::AssetLink<RangeBasedRewards>(first)},
                                {2, Engine::AssetLink<RangeBasedRewards>(moved)},
                                {3, Engine::AssetLink<RangeBasedRewards>(fewer)}};
    screen->LeaderboardRewards =
        Engine::AssetLink<Scripts::Runtime::Leaderboard::ArenaLeadearboardRewardsConfig>(config);

    board.CurrentRank = 1;
    Show();
    // A range's end serves directly as the row's index: with items counted from zero, index 3
    // comes right after the first three places.
    EXPECT_EQ(RowIndexes(), (std::vector<int>{3, 10, 25, 0}));
    EXPECT_EQ(RowTexts()[1], "4th - 10th");
    // An object reference rather than a plain pointer, so it can still be asked at the end whether
    // the row was destroyed.
    const Engine::ObjectRef<Engine::SceneObject> kept =
        screen->InfinityScroller->m_ScrollItemDetails->CustomSkipItems[1].Object;
    screen->Hide(false, true);

    board.CurrentRank = 2;
    Show();
    EXPECT_EQ(RowIndexes(), (std::vector<int>{3, 10, 25, 0}));
    EXPECT_EQ(RowTexts()[1], "2nd - 10th") << "refilled";
    // The same object as before, so the row was reused and not rebuilt.
    EXPECT_EQ(screen->InfinityScroller->m_ScrollItemDetails->CustomSkipItems[1].Object.Get(), kept.Get());
    screen->Hide(false, true);

    board.CurrentRank = 3;
    Show();
    EXPECT_EQ(RowIndexes(), (std::vector<int>{5, 12}));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"1st - 5th", "6th - 12th"}));
    // One frame is run before checking that the old row has been destroyed.
    runtime.RunFrames(1);
    EXPECT_TRUE(kept.IsNullOrDestroyed()) << "the old rows go";
}

// The player's own row opens the settings; another player's row does nothing here.
TEST_F(TrophyScreenTest, ThePlayersOwnRowOpensTheSettings)
{
    // Second place puts the player between "Bot 1" and "Bot 2", so both rows looked up below are
    // near the top of the list.
    PlaceThePlayer(2);
    Show();
    // Sixty frames are one second, well past the 0.6 s slide, so the rows have settled.
    runtime.RunFrames(60);
    auto* other = RowOf("Bot 2");
    auto* own = RowOf("Hero");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(own, nullptr);
    // The other row is clicked first, while the holder is still empty, so anything it opened would
    // be seen.
    other->OnClick();
    EXPECT_TRUE(holder.Shown.empty());
    own->OnClick();
    ASSERT_EQ(holder.Shown.size(), 1u);
    // Compares the addresses of the type descriptions, so it has to be the settings popup's own
    // type.
    EXPECT_EQ(&holder.Shown[0]->GetScreenType(), &Engine::TypeInfo::Of<SettingsPopup>());
}

// The best players: the leader, then two drawn from the first eight places, or from as many as
// a short board has; an empty board gives empty names.
TEST_F(TrophyScreenTest, TheBestPlayersAreTheLeaderAndTwoOfTheFirstPlaces)
{
    // A fixed seed makes the forty draws of every size the same on each run.
    Engine::Random::InitState(7);
    // The sizes have to fall, because resize cuts the same list down each time; growing it again
    // would add empty pointers.
    for (size_t size : {20u, 3u, 1u})
    {
        board.Players.resize(size);
        std::vector<std::string> drawnFrom;
        // Twenty players give a pool of eight names, three give three and one gives one.
        for (size_t i = 0; i < std::min<size_t>(8, size); ++i)
            drawnFrom.push_back(board.Players[i]->Username);
        for (int draw = 0; draw < 40; ++draw)
        {
            const auto names = TrophyScreen::PickBestPlayers(&board);
            EXPECT_EQ(names[0], board.Players[0]->Username);
            // The pool includes the leader, and the two names may also be equal; with a single
            // player all three are that player.
            for (int other : {1, 2})
                EXPECT_NE(std::find(drawnFrom.begin(), drawnFrom.end(), names[other]), drawnFrom.end())
                    << size << " players: " << names[other];
        }
    }
    board.Players.clear();
    // An empty board and no board at all both give three empty names.
    EXPECT_EQ(TrophyScreen::PickBestPlayers(&board), (std::array<std::string, 3>{}));
    EXPECT_EQ(TrophyScreen::PickBestPlayers(nullptr), (std::array<std::string, 3>{}));
    // Removes the player's own row as well, so the screen is shown over a board with nobody on it.
    board.Player.reset();
    Show();
    EXPECT_EQ(screen->BestPlayers->BestScore->GetText(), "");
}

// The screen's numbers: the player's trophy details, the highest arena reached, and the league's
// countdown while the screen is shown.
TEST_F(TrophyScreenTest, ShowsThePlayersNumbersTheBestArenaAndTheLeaguesCountdown)
{
    // Handed to the league before Show(), so the screen can listen to it from the first showing.
    auto timer = std::make_shared<Scripts::Testing::FakeTimer>();
    league.Timer = timer;
    player.PlayerScore = 640;
    progress.Progress().BattlesFought = 9;
    progress.Progress().ArenaProgres.MaxArenaReached = 4;
    stats.EditableGameStats().UnitsKilled = 31;
    Show();
    EXPECT_EQ(screen->TrophyDetails->ScoreText->GetText(), "640");
    EXPECT_EQ(screen->TrophyDetails->BattleFought->GetText(), "9");
    EXPECT_EQ(screen->TrophyDetails->UnitsKilled->GetText(), "31");
    EXPECT_EQ(screen->ArenaDetails->ArenaRank->GetText(), "4");
    // This text holds the leader's name and not a score; "Bot 1" stands first on the fixture's
    // board.
    EXPECT_EQ(screen->BestPlayers->BestScore->GetText(), "Bot 1");

    // One day, two hours, no minutes and five seconds: the part that is zero is left out of the
    // text.
    timer->OnRemainingTimeUpdate().Invoke(*timer, Engine::TimeSpan(1, 2, 0, 5));
    EXPECT_EQ(screen->LeagueTimer->GetText(), "1d 2h 5s");
    screen->Hide(false, true);
    // A different time is sent after hiding, so the old text shows that the update was not taken.
    timer->OnRemainingTimeUpdate().Invoke(*timer, Engine::TimeSpan(0, 0, 0, 9));
    EXPECT_EQ(screen->LeagueTimer->GetText(), "1d 2h 5s") << "not while hidden";
}

// The most used cards: the highest count of each list, the earliest among equals; an empty list,
// or a card not found, leaves its entry as it was.
TEST_F(TrophyScreenTest, TheMostUsedCardsAreTheHighestCountsTheEarliestAmongEquals)
{
    units.Own(11, 1);
    units.Own(12, 1);
    auto& game = stats.EditableGameStats();
    // Cards 11 and 13 tie at five uses, and 11 is listed first, so it wins. Card 12 is listed
    // before both but has only two.
    game.UnitsUsed = {{12, 2}, {11, 5}, {13, 5}};
    game.HerosUsed = {{"Unowned", 9}};
    Show();
    // One request only: the winner is chosen from the counts before the card service is asked.
    EXPECT_EQ(units.Asked, (std::vector<int32_t>{11}));
    EXPECT_TRUE(spells.Asked.empty()) << "no spell cast yet";
    MostUsedPanel* panel = screen->MostUsedPanel.Get();
    // A dash is what an entry shows until a card fills it, so any other text means that the unit
    // was found and shown.
    EXPECT_NE(panel->MostUsedUnit->CardName->GetText(), "-");
    EXPECT_EQ(panel->MostCastSpell->CardName->GetText(), "-");
    EXPECT_EQ(panel->MostUsedHero->CardName->GetText(), "-") << "a hero the player does not own";

    // The fixture gave the spell service no card 21, so the lookup is made but finds nothing.
    game.SpellsUsed = {{21, 3}};
    screen->Hide(false, true);
    Show();
    EXPECT_EQ(spells.Asked, (std::vector<int32_t>{21}));
    EXPECT_EQ(panel->MostCastSpell->CardName->GetText(), "-") << "a spell the service does not have";
}
