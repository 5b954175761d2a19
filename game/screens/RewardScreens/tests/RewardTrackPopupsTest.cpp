/*
 * Drives the daily calendar popup and the play-time popup against a real GameplayRewardService
 * whose clock, remote config, configuration and grants are fakes. The fixture fills the reward
 * definitions, then starts the storage context with those services, and each popup gets its fields
 * wired by hand before Initialize is called on it. Tests write progress into the service's data or
 * feed it time, await SetupBeforeShow, and then read slots, tabs and labels. Payouts are seen
 * through the list kept by the grant fake, while claimed days are seen in the service data, so
 * both ends of a claim can be checked.
 */
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/Rewards/TimedRewards/GameplayRewardService.h"

#include "engine/l10n/Localization.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Rewards::TimedRewards;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

    // Grants by recording the amounts claimed.
    class RecordingGrant final : public Scripts::Runtime::Rewards::IRewardAmountService
    {
    public:
        ENGINE_DECLARE_BASES(RecordingGrant, Scripts::Runtime::Rewards::IRewardAmountService);

        void Claim(const IRewardAmount& reward) override { Granted.push_back(reward.Amount()); }
        std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
        {
            // Hands back the very pointer it was given, so this fake neither replaces nor alters
            // an amount on its way to a claim.
            return amount;
        }

        std::vector<int32_t> Granted;
    };

    // Answers for whatever reward is asked about with one shared recorder, so payouts from
    // different slots end up in a single list, in the order they were made.
    class RecordingGrants final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(RecordingGrants, Scripts::Runtime::Rewards::IRewardAmountServiceFactory);

        // The pointer is to a member, so it is valid only while this factory lives and the caller
        // must not delete it.
        Scripts::Runtime::Rewards::IRewardAmountService* GetService(const IRewardAmount&) override { return &Grant; }

        RecordingGrant Grant;
        // Short name for the recorder's list, so tests can write grants.Granted. It is a
        // reference, not a second vector: a claim shows up here at once, and a copied object would
        // still refer to the original's list.
        std::vector<int32_t>& Granted = Grant.Granted;
    };

    // A slot template: claim button, the three overlays and the label.
    RewardSlot* SlotTemplate(Engine::SceneObject* parent)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Slot", parent);
        auto* slot = object->AddComponent<RewardSlot>();
        slot->ClaimButton = Engine::SceneObject::Create("Claim", object)->AddComponent<Engine::UI::Button>();
        slot->ClaimPanel = Engine::SceneObject::Create("ClaimPanel", object);
        slot->LockedPanel = Engine::SceneObject::Create("LockedPanel", object);
        slot->ClaimedPanel = Engine::SceneObject::Create("ClaimedPanel", object);
        slot->TimePanel = Engine::SceneObject::Create("Time", object)->AddComponent<Engine::UI::Text>();
        // The template hangs under the popup itself, so it is switched off to keep it from showing
        // as a slot of its own.
        object->SetActive(false);
        return slot;
    }

    // Holds the services, assets and helpers for both popups. GoogleTest builds a new fixture for
    // each test, so a test may edit the calendar or the service data without affecting the next
    // one.
    class RewardTrackPopupsTest : public ::testing::Test
    {
    protected:
        RewardTrackPopupsTest()
        {
            // Each frame lasts 0.05 seconds, so five frames make a quarter of a second; the claim
            // spacing test counts on this.
            runtime.SetFixedStep(0.05);
            // The localization table is shared by the whole process, so it is emptied before the
            // one term is added and emptied again in the destructor. The day labels are built on
            // this term, as in "Day 2".
            Engine::Localization::Current().Clear();
            Engine::Localization::Current().SetTerm("English", "Captions/Day", "Day");
            Engine::Localization::Current().SetLanguage("English");
            gold->SetName("Gold");
            calendar->Months.resize(2);
            for (auto& month : calendar->Months)
                for (int32_t day = 0; day < 30; ++day)
                {
                    DayDefinition reward;
                    reward.Currency = gold;
                    // The list size is read before the push, so the first day pays 10, the second
                    // 11 and the thirtieth 39. Both months start again at 10. Distinct amounts let
                    // a test tell from the grants which day was paid.
                    reward.Count = 10 + static_cast<int32_t>(month.Days.size());
                    month.Days.push_back(reward);
                }
            track->Rewards.resize(2);
            for (auto& reward : track->Rewards)
            {
                reward.Currency = gold;
                reward.Count = 50;
            }
            // Thresholds are in seconds: the first reward is due after one minute of play and the
            // second after five.
            track->Rewards[0].GameplayTime = 60;
            track->Rewards[1].GameplayTime = 300;
            // The configuration gets raw pointers, so the shared pointers held by the fixture are
            // what keep the two definitions alive.
            configuration.DailyRewards = calendar.get();
            configuration.PlayTimeRewards = track.get();
            remote.Record.LoginRewardsEnabled = true;
            remote.Record.GameplayTimeRewardsEnabled = true;
            // Start comes after the configuration and remote flags are filled in, so the service
            // starts with its rewards defined and enabled. The descriptors point at fixture
            // members, which stay owned by the fixture.
            storage.Start({Descriptor(&clock), Descriptor(&remote), Descriptor(&configuration), Descriptor(&grants),
                           Descriptor(&service)});
        }
        ~RewardTrackPopupsTest() override { Engine::Localization::Current().Clear(); }

        // Builds a popup with the given number of month groups, two by default to match the
        // calendar. The result is a plain pointer into the scene, so a test that builds several
        // has to destroy them itself.
        DailyRewardPopup* Calendar(int32_t groups = 2)
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("DailyRewardPopup");
            auto* popup = root->AddComponent<DailyRewardPopup>();
            popup->DailyRewards = calendar;
            popup->SlotPrefab = SlotTemplate(root);
            popup->ButtonClaim = Engine::SceneObject::Create("ClaimAll", root)->AddComponent<Engine::UI::Button>();
            for (int32_t group = 0; group < groups; ++group)
            {
                RewardGroup month;
                month.Panel = Engine::SceneObject::Create("Month" + std::to_string(group), root);
                Engine::SceneObject* tab = Engine::SceneObject::Create("Tab" + std::to_string(group), root);
                month.Tab = tab->AddComponent<DailyRewardNavigationTab>();
                // The tab's button sits on the same object as the tab, while the claimed and
                // locked markers are children that can be switched separately.
                month.Tab->m_Button = tab->AddComponent<Engine::UI::Button>();
                month.Tab->m_ClaimedGO = Engine::SceneObject::Create("Claimed", tab);
                month.Tab->m_LockedGO = Engine::SceneObject::Create("Locked", tab);
                popup->RewardGroups.push_back(month);
            }
            // Initialize comes last, once the definition, template, buttons and groups are in
            // place.
            popup->Initialize(storage);
            return popup;
        }

        // Collects slot states in slot order. A day without a slot is missing here too, so an
        // index is a slot position and not always a day number.
        std::vector<GameplayRewardState> States(const RewardGroup& group) const
        {
            std::vector<GameplayRewardState> states;
            for (const auto& slot : group.Slots)
                states.push_back(slot->State);
            return states;
        }

        // Marks days 0 to days - 1 as claimed and sets how many days were played. It appends to
        // the claimed list without clearing it, so a caller that uses it twice must clear the list
        // first.
        void Claimed(int32_t days, int32_t played)
        {
            service.Data().TotalDaysPlayed = played;
            for (int32_t day = 0; day < days; ++day)
                service.Data().DayRewardsClaimed.push_back(day);
        }

        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext storage;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::FakeConfiguration configuration;
        RecordingGrants grants;
        GameplayRewardService service;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<DailyRewardDefinition> calendar = Engine::DataAsset::Create<DailyRewardDefinition>();
        std::shared_ptr<GameplayRewardDefinition> track = Engine::DataAsset::Create<GameplayRewardDefinition>();
    };

    TEST_F(RewardTrackPopupsTest, TheCalendarOpensOnTheMonthOfTheFirstUnclaimedDay)
    {
        struct Row
        {
            const char* Name;
            int32_t Claimed;
            int32_t Played;
            int32_t Tab;
        };
        // Months have 30 days, so with 35 claimed the first open day has index 35, and 35 / 30
        // gives tab 1. With 60 claimed no open day is left, and the calendar stays on the last
        // month.
        for (const Row& row : std::vector<Row>{
                 {"a new player", 0, 0, 0}, {"35 of 60 claimed", 35, 36, 1}, {"every day claimed", 60, 60, 1}})
        {
            service.Data().DayRewardsClaimed.clear();
            Claimed(row.Claimed, row.Played);
            DailyRewardPopup* popup = Calendar();
            runtime.Await(popup->SetupBeforeShow(nullptr));
            EXPECT_EQ(popup->ActiveGroup(), row.Tab) << row.Name;
            EXPECT_TRUE(popup->RewardGroups[static_cast<size_t>(row.Tab)].Panel->ActiveSelf()) << row.Name;
            // With two groups, 1 - Tab is the other one, so this checks that the panels of both
            // months agree with the chosen tab.
            EXPECT_FALSE(popup->RewardGroups[static_cast<size_t>(1 - row.Tab)].Panel->ActiveSelf()) << row.Name;
            // The claim button shows when more days were played than claimed: 36 against 35 shows
            // it, while 0 against 0 and 60 against 60 hide it.
            EXPECT_EQ(popup->ButtonClaim->Owner()->ActiveSelf(), row.Played > row.Claimed) << row.Name;
            // Removed at once, so the next row builds its popup in a scene without this one.
            Engine::DestroyNow(popup->Owner());
        }
    }

    TEST_F(RewardTrackPopupsTest, DaysAreLabelledByTheirRunningNumberAndAGapKeepsTheCount)
    {
        // A day without a currency pays nothing, which leaves 29 slots in the first month. Slot 2
        // then belongs to the fourth day, and the second month still starts at Day 31.
        calendar->Months[0].Days[2].Currency = {};
        Claimed(1, 2);
        DailyRewardPopup* popup = Calendar();
        runtime.Await(popup->SetupBeforeShow(nullptr));
        const RewardGroup& first = popup->RewardGroups[0];
        ASSERT_EQ(first.Slots.size(), 29u);
        EXPECT_EQ(first.Slots[1]->TimePanel->GetText(), "Day 2");
        EXPECT_EQ(first.Slots[2]->TimePanel->GetText(), "Day 4") << "the third day pays nothing and has no slot";
        EXPECT_EQ(popup->RewardGroups[1].Slots[0]->TimePanel->GetText(), "Day 31");
        const std::vector<GameplayRewardState> expected{GameplayRewardState::Claimed, GameplayRewardState::Ready,
                                                        GameplayRewardState::Locked};
        const std::vector<GameplayRewardState> states = States(first);
        // Day 1 is claimed, day 2 was played but not claimed, and the third slot is day 4, which
        // has not been reached.
        EXPECT_EQ(std::vector<GameplayRewardState>(states.begin(), states.begin() + 3), expected);
        EXPECT_EQ(first.Tab->m_TabState, DailyRewardNavigationTab::TabState::Normal);
        EXPECT_EQ(popup->RewardGroups[1].Tab->m_TabState, DailyRewardNavigationTab::TabState::Locked);
    }

    TEST_F(RewardTrackPopupsTest, ClaimAllGrantsTheShownMonthsReadyDaysApartAndHidesTheButtonAtOnce)
    {
        // Three days played and none claimed makes days 0, 1 and 2 ready, worth 10, 11 and 12.
        Claimed(0, 3);
        DailyRewardPopup* popup = Calendar();
        runtime.Await(popup->SetupBeforeShow(nullptr));
        ASSERT_TRUE(popup->ButtonClaim->Owner()->ActiveSelf());
        popup->ClaimAll();
        // Checked before a frame has run: the button is already hidden and the first day already
        // paid, while the other two are still to come.
        EXPECT_FALSE(popup->ButtonClaim->Owner()->ActiveSelf());
        EXPECT_EQ(grants.Granted, std::vector<int32_t>{10});
        // Five frames are 0.25 seconds, long enough for one more grant but not for two.
        runtime.RunFrames(5);
        EXPECT_EQ(grants.Granted, (std::vector<int32_t>{10, 11}));
        runtime.RunFrames(5);
        EXPECT_EQ(grants.Granted, (std::vector<int32_t>{10, 11, 12}));
        // Ten more frames with no further grant show that the run stops at the days played.
        runtime.RunFrames(10);
        EXPECT_EQ(grants.Granted.size(), 3u);
        // OnUpdate is called directly, so the slot states are brought up to date before they are
        // read.
        popup->OnUpdate(0, true);
        const std::vector<GameplayRewardState> states = States(popup->RewardGroups[0]);
        EXPECT_EQ(std::vector<GameplayRewardState>(states.begin(), states.begin() + 4),
                  (std::vector<GameplayRewardState>{GameplayRewardState::Claimed, GameplayRewardState::Claimed,
                                                    GameplayRewardState::Claimed, GameplayRewardState::Locked}));
        EXPECT_EQ(service.Data().DayRewardsClaimed, (std::vector<int32_t>{0, 1, 2}));
    }

    TEST_F(RewardTrackPopupsTest, ACalendarWithFewerMonthsThanGroupsLeavesTheExtraGroupEmpty)
    {
        // Three groups meet a calendar of two months, so group 2 has no month behind it. It gets
        // no slots, and its tab stays Normal rather than Locked.
        DailyRewardPopup* popup = Calendar(3);
        runtime.Await(popup->SetupBeforeShow(nullptr));
        EXPECT_TRUE(popup->RewardGroups[2].Slots.empty());
        EXPECT_EQ(popup->RewardGroups[2].Tab->m_TabState, DailyRewardNavigationTab::TabState::Normal);
    }

    TEST_F(RewardTrackPopupsTest, ThePlayTimeTrackShowsEachThresholdAndTheCountdownToTheNextReward)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("GameplayRewardPopup");
        auto* popup = root->AddComponent<GameplayRewardPopup>();
        popup->GameplayRewards = track;
        popup->SlotPrefab = SlotTemplate(root);
        popup->RegularRewards = Engine::SceneObject::Create("Rewards", root);
        popup->RefreshTimer = Engine::SceneObject::Create("Countdown", root)->AddComponent<Engine::UI::Text>();
        popup->Initialize(storage);

        service.Update(70);
        service.Update(0);
        runtime.Await(popup->SetupBeforeShow(nullptr));
        ASSERT_EQ(popup->Slots.size(), 2u);
        EXPECT_EQ(popup->Slots[0]->TimePanel->GetText(), "1m 0s");
        EXPECT_EQ(popup->Slots[1]->TimePanel->GetText(), "5m 0s");
        EXPECT_EQ(popup->Slots[0]->State, GameplayRewardState::Ready);
        EXPECT_EQ(popup->Slots[1]->State, GameplayRewardState::Locked);
        // The next threshold is 300 seconds and 70 have been played, which leaves 230, shown as 3m
        // 50s.
        EXPECT_EQ(popup->RefreshTimer->GetText(), "3m 50s");

        popup->Slots[0]->Click();
        EXPECT_EQ(grants.Granted, std::vector<int32_t>{50});
        // Clicked again before OnUpdate is called, so a repeated click must be refused without
        // waiting for that refresh.
        popup->Slots[0]->Click();
        EXPECT_EQ(grants.Granted.size(), 1u) << "a second claim pays nothing";
        popup->OnUpdate(0, true);
        EXPECT_EQ(popup->Slots[0]->State, GameplayRewardState::Claimed);

        // 70 + 231 = 301 seconds, just past the second threshold of 300.
        service.Update(231);
        service.Update(0);
        popup->OnUpdate(0, true);
        EXPECT_EQ(popup->Slots[1]->State, GameplayRewardState::Ready);
        EXPECT_EQ(popup->RefreshTimer->GetText(), "0s") << "nothing left to wait for";
    }
} // namespace
