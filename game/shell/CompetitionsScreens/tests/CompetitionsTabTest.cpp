/*
 * Drives the competitions tab of the navigation bar without a real game: stub services supply the
 * scores, the bar is slid by its scale, and battle, chest and map events are published on the
 * message channels the tab listens to. The fixture wires the tab by hand, initializes it against a
 * fake context and swaps its animators for play counters. Each fixture test then changes the
 * stub's fields, publishes or calls Show, Hide and UpdateInternal, and reads back texts, counts
 * and active flags. The last test leaves the fixture aside and checks the wiring of the screen's
 * own template.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
    using Scripts::Runtime::Competitions::CompetitionType;
    using Scripts::Runtime::UI::Navigation::CompetitionsScreenNavigation;
    using Scripts::Runtime::UI::Navigation::NavigationPanel;
    using ChannelId = Scripts::Runtime::Events::ChannelId;
    using Korvel::Framework::Core::Messages;

    class FakeCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeCompetitions, Scripts::Testing::CompetitionsServiceStub);

        // Two separate switches: Enabled decides whether the tab's object is visible after Show,
        // while Active decides whether incoming points are displayed on a tab that is visible.
        bool Enabled = true;
        bool Active = true;
        CompetitionType Type = CompetitionType::ArenaPointsEarned;
        int32_t ChestPoints = 0;
        int32_t ObjectivePoints = 0;
        int32_t PremiumZonePoints = 0;
        int32_t VipGatePoints = 0;
        // A change of position, so a negative number is a climb: -3 is displayed as "+3" on the up
        // text, and 2 as "-2" on the down text.
        int32_t RankChange = 0;
        int RankChangeCleared = 0;
        bool Announce = false;
        // Mutable because the const query below counts its own calls; the badge test compares this
        // count to prove that no question was asked.
        mutable int AnnounceAsked = 0;

        bool AreCompetitionsEnabled() const override { return Enabled; }
        bool IsCompetitionActiveAndAllowed() const override { return Active; }
        CompetitionType CurrentCompetitionType() const override { return Type; }
        // Both arguments are ignored, so the tests can publish CHEST_OPENED with a null chest and
        // still get ChestPoints back.
        int32_t GetChestScore(const RewardChest*, Scripts::Events::ChestSource) const override { return ChestPoints; }
        int32_t GetAdventureBattleObjectiveScore(const BattleSourceData*, bool) const override
        {
            return ObjectivePoints;
        }
        int32_t GetAdventurePremiumZoneScore() const override { return PremiumZonePoints; }
        int32_t GetAdventureVipGateScore() const override { return VipGatePoints; }
        int32_t GetCompetitionRankChangeSinceLastDisplay() const override { return RankChange; }
        void SetCompetitionRankChangeDisplayed() override
        {
            // Zeroing the change is what makes it show once: the next UpdateInternal reads 0 and
            // has nothing to display. The counter records the call even when nothing was animated.
            RankChange = 0;
            ++RankChangeCleared;
        }
        bool ShouldShowNewCompetitionNotification() const override
        {
            ++AnnounceAsked;
            return Announce;
        }
    };

    // The map's VIP gate is object 7.
    class GateMap final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(GateMap, Scripts::Testing::MapServiceStub);
        // Lets the EXHAUST_INTERACTABLE cases differ by id alone: 7 scores the gate's points, 8
        // scores nothing.
        bool IsVipGate(int32_t id) const override { return id == 7; }
    };

    // A bar holding the competitions tab; each animator counts its plays.
    class CompetitionsTab : public ::testing::Test
    {
    protected:
        CompetitionsTab()
        {
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // The manager is given the addresses of fixture members, not copies, so a test can
            // change a field of competitions or advance clock later and the tab sees it.
            context.DependencyManager().Register(std::vector<Descriptor>{{&competitions}, {&map}, {&clock}});
            // A different id from the gold in Battle, which has 1, so the two rewards of a battle
            // can be told apart.
            points->SetId(9);
            Engine::SceneObject* barObject = Engine::SceneObject::Create("Bar");
            barObject->AddComponent<Engine::UI::LayoutRect>();
            bar = barObject->AddComponent<NavigationPanel>();
            Engine::SceneObject* tabObject = Engine::SceneObject::Create("Competitions", barObject);
            // tab has to be set before the lines below, because Text and Counter both attach what
            // they create to tab->Owner().
            tab = tabObject->AddComponent<CompetitionsScreenNavigation>();
            tab->m_Button = tabObject->AddComponent<Engine::UI::Button>();
            tab->m_ScoreText = Text("Score");
            tab->m_OutsideOfScopeScoreText = Text("Outside");
            tab->m_LeaderboardRankUpText = Text("Up");
            tab->m_LeaderboardRankDownText = Text("Down");
            tab->m_ScoreAnimator = Counter(scorePlays);
            tab->m_OutsideOfScopeScoreAnimator = Counter(outsidePlays);
            tab->m_LeaderboardRankUpAnimator = Counter(upPlays);
            tab->m_LeaderboardRankDownAnimator = Counter(downPlays);
            tab->m_NotificationIcon = Engine::SceneObject::Create("Badge", tabObject);
            *tab->ScorePoints = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(points);
            *tab->ScorePerAdventureFinish = 35;
            // Comes after the services are registered in the context and the tab's references and
            // score settings are filled in.
            tab->Initialize(context);
        }
        // The destructor body runs before the members are destroyed, so the services and the clock
        // still exist while the tab is detached from them.
        ~CompetitionsTab() override { tab->DeInitialize(); }

        Engine::UI::Text* Text(const char* name)
        {
            return Engine::SceneObject::Create(name, tab->Owner())->AddComponent<Engine::UI::Text>();
        }
        Korvel::Framework::Animation::TweenAnimator* Counter(int& plays)
        {
            auto* animator = tab->Owner()->AddComponent<Korvel::Framework::Animation::TweenAnimator>();
            // A play is counted when its sequence is built, and the sequence returned has no
            // steps. The counter is captured by reference, so the int passed in must outlive the
            // animator's last play; the fixture passes its own members.
            animator->SequenceBuilder = [&plays]
            {
                ++plays;
                return Engine::Sequence::Create();
            };
            return animator;
        }

        // Hidden here means an x scale of 0 on the bar; its object stays active. That is a
        // different state from the bar being switched off, which the battle test sets with
        // SetActive(false).
        void SlideBar(bool in) { bar->Owner()->GetTransform()->SetLocalScale({in ? 1.0f : 0.0f, 1, 1}); }

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleResult> Battle(int32_t awarded)
        {
            auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            auto currencies = std::make_shared<Scripts::Runtime::Rewards::CurrencyRewardSetup>();
            auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetId(1);
            // Every battle also pays 40 gold. If the tab summed all rewards instead of picking its
            // own currency, a battle of 12 points would show "+52" and a battle without points
            // "+40".
            currencies->Rewards.push_back({Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold), 40});
            // A negative number leaves the points reward out altogether, while 0 adds an entry
            // worth nothing. The tab must stay blank for both, and they reach it as different
            // data.
            if (awarded >= 0)
                currencies->Rewards.push_back(
                    {Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(points), awarded});
            return std::make_shared<External_Assets::HexCombat::Scripts::Core::BattleResult>(
                stats, External_Assets::HexCombat::Scripts::Core::BattleResult::RewardSetups{currencies});
        }

        std::string Shown(const Engine::ObjectRef<Engine::UI::Text>& text) const { return text->GetText(); }

        // Declared first, so it is constructed before the other members and destroyed after them;
        // the constructor body can create scene objects.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        FakeCompetitions competitions;
        GateMap map;
        Korvel::Framework::Testing::ManualClock clock;
        // One shared currency object is used for the tab's ScorePoints link and for the rewards
        // Battle builds, which is how an awarded amount is recognised as competition points.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> points =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        NavigationPanel* bar = nullptr;
        CompetitionsScreenNavigation* tab = nullptr;
        int scorePlays = 0;
        int outsidePlays = 0;
        int upPlays = 0;
        int downPlays = 0;
    };
} // namespace

// A battle's competition points show as "+N" on every active tab, in the slid-out variant when
// the tab's bar is hidden; none, or 0, show nothing, and a tab switched off shows nothing.
TEST_F(CompetitionsTab, ABattlesPointsShowOnTheTabOrBesideTheHiddenBar)
{
    tab->Show(true);
    struct Case
    {
        int32_t Awarded;
        bool BarIn;
        bool Active;
        std::string Score;
        std::string Outside;
    } cases[] = {
        {12, true, true, "+12", ""}, {12, false, true, "", "+12"}, {0, true, true, "", ""},
        {-1, true, true, "", ""},    {12, true, false, "", ""},
    };
    for (const Case& c : cases)
    {
        // Both texts are cleared for each case, since the tab leaves old text in place when
        // nothing is scored: without this the 0 case would still read "+12" from the first one.
        tab->m_ScoreText->SetText("");
        tab->m_OutsideOfScopeScoreText->SetText("");
        scorePlays = outsidePlays = 0;
        SlideBar(c.BarIn);
        tab->Owner()->SetActive(c.Active);
        // Publish gets a raw pointer, so the shared pointer is held in a local that lives through
        // the call.
        auto result = Battle(c.Awarded);
        Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, result.get());
        SCOPED_TRACE(std::to_string(c.Awarded) + (c.BarIn ? " in" : " out") + (c.Active ? "" : " inactive"));
        EXPECT_EQ(Shown(tab->m_ScoreText), c.Score);
        EXPECT_EQ(Shown(tab->m_OutsideOfScopeScoreText), c.Outside);
        // A text that was written must have been animated exactly once, and a blank one not at
        // all; the expected count follows from the expected text.
        EXPECT_EQ(scorePlays, c.Score.empty() ? 0 : 1);
        EXPECT_EQ(outsidePlays, c.Outside.empty() ? 0 : 1);
    }
    // The last case switched the tab off, and the steps below need it active.
    tab->Owner()->SetActive(true);

    // Points that come while the tab's screen is covered (switched off by the stack), or while a
    // popup lies over it, are written at once and animated when the hub is on top again.
    tab->Refresh(true);
    tab->Hide(true, false);
    // Switches off the parent only. The tab's own active flag stays on, and that is why the points
    // are still written here although an inactive tab in the table above showed nothing.
    bar->Owner()->SetActive(false);
    scorePlays = 0;
    SlideBar(true);
    auto result = Battle(7);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, result.get());
    EXPECT_EQ(Shown(tab->m_ScoreText), "+7");
    EXPECT_EQ(scorePlays, 0);
    bar->Owner()->SetActive(true);
    tab->Show(true);
    // The second argument says whether the screen is on top. This update releases the waiting
    // animation; the text was already written when the battle was published.
    tab->UpdateInternal(0, true);
    EXPECT_EQ(scorePlays, 1);

    // Tells the tab that something now covers it, without hiding it. The next battle therefore
    // waits even though Show was the last visibility call.
    tab->UpdateInternal(0, false);
    // The same result is published again and scores again: the tab does not filter repeated
    // results.
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, result.get());
    EXPECT_EQ(scorePlays, 1) << "under a popup";
    EXPECT_TRUE(tab->IsWaitingForScoreAnimation());
    tab->UpdateInternal(0, true);
    EXPECT_EQ(scorePlays, 2);
}

// Chest and adventure points show only on the main screen's tab: at once while its screen is
// shown, else written now and animated the next time the screen is on top.
TEST_F(CompetitionsTab, ChestAndAdventurePointsShowOnlyOnTheHubsTabAndWaitForItToBeOnTop)
{
    // Needed for the "+35" case, which comes from ScorePerAdventureFinish. The sources all have
    // different values (8, 15, 20, 25 and 35), so the text shown tells which one was used.
    competitions.Type = CompetitionType::AdventuresCompleted;
    competitions.ChestPoints = 8;
    competitions.ObjectivePoints = 15;
    competitions.PremiumZonePoints = 20;
    competitions.VipGatePoints = 25;
    struct Case
    {
        const char* Name;
        std::function<void()> Publish;
        std::string Score;
    } cases[] = {
        {"chest", [] { Messages::Publish(ChannelId::CHEST_OPENED, nullptr, Scripts::Events::ChestSource::Arena); },
         "+8"},
        {"adventure", [] { Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED); }, "+35"},
        {"premium zone", [] { Messages::Publish(ChannelId::Map::PREMIUM_ZONE_OPENED, nullptr); }, "+20"},
        {"vip gate", [] { Messages::Publish(ChannelId::Map::EXHAUST_INTERACTABLE, 7); }, "+25"},
        {"other object", [] { Messages::Publish(ChannelId::Map::EXHAUST_INTERACTABLE, 8); }, ""},
    };
    // First pass, before Refresh(true): the same events that score below must leave the text
    // blank.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        tab->m_ScoreText->SetText("");
        c.Publish();
        EXPECT_EQ(Shown(tab->m_ScoreText), "") << "not the hub's tab yet";
    }

    // An objective battle scores through the second battle handler.
    tab->Refresh(true);
    // Refresh(true) marks the tab as the main screen's, and a later Refresh(false) does not take
    // the mark away.
    tab->Refresh(false);
    ASSERT_TRUE(tab->IsMainScreen()) << "once the hub's, always";
    // -1 means no competition points in the rewards, so the "+15" can only come from the service's
    // ObjectivePoints.
    auto battle = Battle(-1);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, battle.get());
    EXPECT_EQ(Shown(tab->m_ScoreText), "+15");
    EXPECT_TRUE(tab->IsWaitingForScoreAnimation()) << "the hub is not shown";
    EXPECT_EQ(scorePlays, 0);
    // An update while covered must keep the animation waiting; the following one, on top, plays it
    // and ends the wait.
    tab->UpdateInternal(0, false);
    EXPECT_EQ(scorePlays, 0) << "not on top";
    tab->UpdateInternal(0, true);
    EXPECT_EQ(scorePlays, 1);
    EXPECT_FALSE(tab->IsWaitingForScoreAnimation());

    // From here the screen is shown and on top, so the same events animate without needing another
    // update.
    tab->Show(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        scorePlays = 0;
        tab->m_ScoreText->SetText("");
        c.Publish();
        EXPECT_EQ(Shown(tab->m_ScoreText), c.Score);
        EXPECT_EQ(scorePlays, c.Score.empty() ? 0 : 1) << "played at once while shown";
    }

    // No points, an inactive competition or another kind of competition show nothing.
    scorePlays = 0;
    tab->m_ScoreText->SetText("");
    // Three silent events follow, each with one cause: a chest worth 0, an adventure finished
    // during an arena competition, and a chest worth 8 while the competition is inactive. The text
    // is not cleared between them, so the single check at the end covers all three.
    competitions.ChestPoints = 0;
    Messages::Publish(ChannelId::CHEST_OPENED, nullptr, Scripts::Events::ChestSource::Arena);
    competitions.Type = CompetitionType::ArenaPointsEarned;
    Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    competitions.Active = false;
    // Restored to 8 so that only the inactive competition can explain the blank text.
    competitions.ChestPoints = 8;
    Messages::Publish(ChannelId::CHEST_OPENED, nullptr, Scripts::Events::ChestSource::Arena);
    EXPECT_EQ(Shown(tab->m_ScoreText), "");
    EXPECT_EQ(scorePlays, 0);
}

// A change of rank shows once, a climb as "+N" and a fall as "-N", and is then cleared in the
// service; only while the bar is slid in and the screen on top, and cleared unseen when the
// tab's button does not answer.
TEST_F(CompetitionsTab, ARankChangeShowsOnceWhileTheBarIsIn)
{
    tab->Show(true);
    competitions.RankChange = -3;
    // The conditions are tried one at a time: bar out but on top, then bar in but covered, then
    // both met. The pending -3 has to survive the first two.
    SlideBar(false);
    tab->UpdateInternal(0, true);
    EXPECT_EQ(competitions.RankChangeCleared, 0) << "kept while the bar is out";
    SlideBar(true);
    tab->UpdateInternal(0, false);
    EXPECT_EQ(competitions.RankChangeCleared, 0) << "kept while the screen is covered";
    tab->UpdateInternal(0, true);
    EXPECT_EQ(Shown(tab->m_LeaderboardRankUpText), "+3");
    EXPECT_EQ(upPlays, 1);
    // The service now reports 0, so neither the play count nor the cleared count moves.
    tab->UpdateInternal(0, true);
    EXPECT_EQ(upPlays, 1) << "shown once";
    EXPECT_EQ(competitions.RankChangeCleared, 1);

    competitions.RankChange = 2;
    tab->UpdateInternal(0, true);
    EXPECT_EQ(Shown(tab->m_LeaderboardRankDownText), "-2");
    EXPECT_EQ(downPlays, 1);

    tab->m_Button->SetInteractable(false);
    // The 4 would read "-4" if it were shown. The cleared count reaches 3 (climb, fall, this one)
    // while the down text keeps its "-2" and no play is added.
    competitions.RankChange = 4;
    tab->UpdateInternal(0, true);
    EXPECT_EQ(competitions.RankChangeCleared, 3);
    EXPECT_EQ(downPlays, 1);
    EXPECT_EQ(Shown(tab->m_LeaderboardRankDownText), "-2");
}

// The badge: shown at the show when a new competition waits (and then not asked about again
// until the next show), else hidden and asked about again every 10 seconds while on top.
TEST_F(CompetitionsTab, TheNewCompetitionBadgeIsReCheckedEveryTenSecondsUntilShown)
{
    competitions.Announce = true;
    tab->Show(true);
    EXPECT_TRUE(tab->m_NotificationIcon->ActiveSelf());
    // MaxValue means no further check is scheduled, because the badge is already up from the show
    // itself.
    EXPECT_EQ(tab->NextUpdate(), Engine::DateTime::MaxValue());
    // Taken as a baseline, so the test does not depend on how many times Show itself asks.
    const int asked = competitions.AnnounceAsked;
    clock.Advance(3600);
    tab->UpdateInternal(0, true);
    EXPECT_EQ(competitions.AnnounceAsked, asked) << "no re-check once shown";

    // Hide and Show again, because the show is where the badge is decided afresh and the timer
    // restarted.
    tab->Hide(true, false);
    competitions.Announce = false;
    tab->Show(true);
    EXPECT_FALSE(tab->m_NotificationIcon->ActiveSelf());
    EXPECT_EQ(tab->NextUpdate(), clock.UtcNow().AddSeconds(10));
    competitions.Announce = true;
    // The check is due at 10 seconds: at 9 the badge stays hidden although the service would now
    // announce, and one more second is enough.
    clock.Advance(9);
    tab->UpdateInternal(0, true);
    EXPECT_FALSE(tab->m_NotificationIcon->ActiveSelf()) << "not yet";
    clock.Advance(1);
    // The check is due but the screen is covered. It is not used up: the next update on top, with
    // the clock unmoved, performs it.
    tab->UpdateInternal(0, false);
    EXPECT_FALSE(tab->m_NotificationIcon->ActiveSelf()) << "only while on top";
    tab->UpdateInternal(0, true);
    EXPECT_TRUE(tab->m_NotificationIcon->ActiveSelf());
    // A badge raised by a timed check leaves the next one scheduled ten seconds ahead, unlike a
    // badge raised by Show, which sets MaxValue.
    EXPECT_EQ(tab->NextUpdate(), clock.UtcNow().AddSeconds(10));

    // Not for a button that does not answer.
    tab->Hide(true, false);
    // Announce is still true, so the button alone keeps the badge hidden.
    tab->m_Button->SetInteractable(false);
    tab->Show(true);
    EXPECT_FALSE(tab->m_NotificationIcon->ActiveSelf());
}

// The tab shows only while competitions are enabled.
TEST_F(CompetitionsTab, WithCompetitionsDisabledTheTabIsHiddenWhenItsScreenShows)
{
    competitions.Enabled = false;
    tab->Show(true);
    // ActiveSelf reads the tab's own flag, so this shows that Show switched off the tab itself and
    // not a parent.
    EXPECT_FALSE(tab->Owner()->ActiveSelf());
    tab->Hide(true, false);
    competitions.Enabled = true;
    // Show must also work on a tab that is switched off, since it is what turns it back on once
    // competitions are enabled.
    tab->Show(true);
    EXPECT_TRUE(tab->Owner()->ActiveSelf());
}

// The screen template wires its tab: the points, the rank changes, their pop-ups and the badge,
// all hidden until something arrives.
TEST(CompetitionsTabTemplate, TheTabCarriesItsPointsRankChangesAndBadge)
{
    // This test does not use the fixture, so it needs a runtime of its own, created before
    // anything is instantiated.
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root =
        Engine::Instantiate(Scripts::Runtime::Competitions::CompetitionsScreen::BuildTemplate());
    auto* tab = root->GetComponentInChildren<CompetitionsScreenNavigation>(true);
    ASSERT_NE(tab, nullptr);
    for (const auto* text : {tab->m_ScoreText.Get(), tab->m_OutsideOfScopeScoreText.Get(),
                             tab->m_LeaderboardRankUpText.Get(), tab->m_LeaderboardRankDownText.Get()})
    {
        // Asserted rather than expected, because the next line dereferences the text.
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->Owner()->ActiveSelf());
    }
    ASSERT_NE(tab->m_NotificationIcon.Get(), nullptr);
    EXPECT_FALSE(tab->m_NotificationIcon->ActiveSelf());
    EXPECT_EQ(tab->m_OutsideOfScopeScoreText->Owner()->GetComponentInParent<NavigationPanel>(true), nullptr)
        << "outside the bar, so it shows while the bar is slid out";

    // A pop-up shows its text for a moment.
    tab->m_ScoreAnimator->Play();
    runtime.RunFrames(2);
    EXPECT_TRUE(tab->m_ScoreText->Owner()->ActiveSelf());
    runtime.RunFrames(200);
    EXPECT_FALSE(tab->m_ScoreText->Owner()->ActiveSelf());
}
