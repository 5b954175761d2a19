/*
 * Drives the battle hub on a real screen holder, first with little more than fake settings and
 * then over a full set of fake services. Tests change a fake's fields, raise its event or publish
 * a message, run some frames and read the hub's texts, fills and active flags. What a fake holds
 * reaches the hub only through such a trigger or through a new show, which is why many tests cover
 * and uncover the hub. Messages, unobserved errors and the catalog are reached through static
 * calls, so the larger fixture resets the first two around its tests. The fakes and templates have
 * to be registered before the hub is shown.
 */
#include "game/ScreensTesting/ServiceWorld.h"
#include "game/ShellTesting/HolderFixture.h"

#include "game/Popups/GenericZelvanPopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"

#include "engine/assets/Catalog.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "game/Quests/ZelvanGoalSystem.h"

using namespace HolderTesting;

namespace
{
    using FakeSettings = Scripts::Testing::FakePlayerSettings;
} // namespace

// The hub with only the settings service added to what the base fixture provides, which is enough
// for the back key and for buttons that lack a template.
class BattleScreenTest : public HolderFixture
{
protected:
    BattleScreenTest()
    {
        // The game's own popup template under the fixture registry's row.
        Engine::TemplateRegistry::Register(
            "test/GenericPopup", Engine::TemplateRegistry::Find(GenericZelvanPopup::TemplateAddress)->Build, true);
        // Registered before the hub is shown, and by address: the fixture keeps ownership, so the
        // tests can read the quit count directly from the member.
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{&settings}});
        ShowHub();
    }

    // The key is held for one whole frame so that the hub's input polling can see it go down. The
    // three frames after the release give the popup that opens or closes time to do so.
    void PressBack()
    {
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(3);
    }

    Engine::Input::InputInjector keys;
    FakeSettings settings;
};

TEST_F(BattleScreenTest, TheBackKeyOnTheHubAsksWhetherToLeaveAndConfirmingQuits)
{
    PressBack();

    auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
    ASSERT_NE(popup, nullptr) << "the leave popup is on top";
    EXPECT_EQ(popup->Type, Korvel::Framework::Screens::GenericPopupType::Confirm);
    EXPECT_EQ(popup->Data().Caption, BattleScreen::LeaveGameCaptionTerm);
    EXPECT_EQ(popup->Data().Description, BattleScreen::LeaveGameDescriptionTerm);
    EXPECT_NE(holder->GetOnStack<BattleScreen>(false), nullptr);
    // Opening the popup must not quit by itself; the count moves from 0 to 1 only after the Yes
    // button is pressed.
    EXPECT_EQ(settings.Quits, 0);

    popup->YesButton->Press();
    runtime.RunFrames(3);
    EXPECT_EQ(settings.Quits, 1);
}

TEST_F(BattleScreenTest, TheBackKeyOverAPopupOnTheHubOnlyClosesThePopup)
{
    // The popup has to be fully shown before the key is pressed, otherwise the press could still
    // reach the hub as the top screen.
    auto shown = holder->Show(SettingsPopup::ID);
    runtime.Await(shown->WaitForShow());

    PressBack();
    runtime.RunFrames(5);

    EXPECT_EQ(holder->GetOnStack<SettingsPopup>(false), nullptr) << "the popup closed";
    // One key press may be consumed once only. If the hub reacted to the same press as the popup,
    // a leave popup would be found here.
    EXPECT_EQ(holder->GetOnStack<GenericZelvanPopup>(false), nullptr) << "and no leave popup opened";
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);

    // Declining leaves the player on the hub.
    PressBack();
    auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->NoButton->Press();
    runtime.RunFrames(5);
    EXPECT_EQ(holder->GetOnStack<GenericZelvanPopup>(false), nullptr);
    EXPECT_EQ(settings.Quits, 0);
}

// --- the hub over fake services ---

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/UnobservedErrors.h"
#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Battle/IBattleService.h"
#include "game/BattleHub/FillerChest.h"
#include "game/Challenges/IChallengesService.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/ArenaObject.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/ServicesTesting/TestAssetDelivery.h"

#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/Map/MapScreen.h"
#include "game/RecordsTesting/GameplayRewardsStub.h"
#include "game/Utils/NestedComponent.h"
#include <tuple>

namespace
{
    using Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryService;
    using Scripts::Runtime::Events::ChannelId;

    // Makes the arena progress a plain field, so a test can set it independently of the trophy
    // score, including values outside 0 to 1.
    class FakeDetails final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeDetails, Scripts::Testing::PlayerDetailsStub);
        float Progress = 0;
        float CurrentArenaProgress() const override { return Progress; }
    };

    // Only the arena fight matters here: it is counted and stays open until the test ends it. The
    // remaining members do nothing, return an empty or completed result, or throw if a test strays
    // into them.
    class FakeBattles final : public Scripts::Runtime::Battle::IBattleService
    {
    public:
        ENGINE_DECLARE_BASES(FakeBattles, Scripts::Runtime::Battle::IBattleService);

        // A new completion source for each call gives every fight its own pending task. Reusing
        // the old one would hand a second fight a task that has already completed.
        Engine::Task<> ArenaCombat() override
        {
            ++Fights;
            Running = Engine::TaskCompletionSource<>();
            return Running.GetTask();
        }
        void Initialize(IZelvanGameContext&) override {}
        void DeInitialize() override {}
        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup>,
                                                                std::shared_ptr<BattleSourceData>) override
        {
            // This is no coroutine, so the exception leaves the call itself and does not arrive
            // through a returned task.
            throw std::logic_error("not in these tests");
        }
        Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult>) override
        {
            return Engine::Task<>::CompletedTask();
        }
        void CloseCombat(const BattleResult&) override {}
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult>) override
        {
            return Engine::Task<>::CompletedTask();
        }
        std::shared_ptr<CombatSetup> CreateCombatSetup(const Scripts::Runtime::Interaction::BattleSetup&,
                                                       const Scripts::Runtime::Interaction::HeroSetup&,
                                                       std::shared_ptr<BattleEnvironmentSetup>) override
        {
            return nullptr;
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::Runtime::Interaction::BattleSetup&,
                                                                 const Scripts::Runtime::Interaction::HeroSetup&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            throw std::logic_error("not in these tests");
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::AI::Opponents::GeneratedOpponent&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            throw std::logic_error("not in these tests");
        }
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards&) override {}
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>&, int32_t) override {}
        void SetCardRewards(const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>&) override
        {
        }

        int Fights = 0;
        // Belongs to the latest fight. A test ends that fight with SetResult or SetException, and
        // until then the hub sees the battle as still running.
        Engine::TaskCompletionSource<> Running;
    };

    // Two arenas: rank 1 from 100 to 200 trophies, rank 2 from 200 to 400.
    struct TwoArenas
    {
        // Fills both tables under the same ids, 1 and 2, because the hub needs a rank's trophy
        // band from one and its name from the other. At rank 2 it shows "Canyon" and a limit of
        // 400.
        TwoArenas()
        {
            auto ranks = std::make_shared<Scripts::Runtime::Arena::ArenaRankConfiguration>();
            for (const auto& [rank, from, to] : {std::tuple{1, 100, 200}, std::tuple{2, 200, 400}})
            {
                Scripts::Runtime::Opponents::RankProgressDefinition band;
                band.Rank = rank;
                band.TrophiesFrom = from;
                band.TrophiesTo = to;
                ranks->RanksDefinition.push_back(band);
            }
            Arena._rankConfiguration = ranks;
            for (const auto& [id, name] : {std::pair{1, "Meadow"}, std::pair{2, "Canyon"}})
            {
                Scripts::Runtime::Configuration::ArenaDrawer row;
                row.Id = id;
                row.Object.Arena = std::make_shared<Scripts::Runtime::Configuration::ArenaObject>();
                row.Object.Arena->Name = Korvel::Framework::Core::Localization::TextReference::Create(name);
                Arenas.m_IdRepository.push_back(row);
            }
        }

        Scripts::Runtime::Configuration::ArenaConfiguration Arena;
        Scripts::Runtime::Configuration::ArenaObjectRepository Arenas;
    };

    class FakeChallenges final : public Scripts::Runtime::Challenges::IChallengesService
    {
    public:
        ENGINE_DECLARE_BASES(FakeChallenges, Scripts::Runtime::Challenges::IChallengesService);
        bool Active() const override { return IsActive; }
        std::vector<Scripts::Runtime::Challenges::ChallengeData> GetChallenges() override { return {}; }
        bool IsActive = false;
    };

    // Searches depth first and tests a node before its children, so with duplicate names the first
    // in that order wins. The root itself can match, and null means that no node has the name. The
    // root must not be null.
    Engine::SceneObject* FindIn(Engine::SceneObject* root, std::string_view name)
    {
        if (root->Name() == name)
            return root;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (Engine::SceneObject* found = FindIn(root->GetChild(i), name))
                return found;
        return nullptr;
    }

    // On-demand packs the store has not delivered: reports for "maps" are sent by the test,
    // "stuck" gets none.
    constexpr const char* DeliveryManifest = R"({
        "Bundles": [{"Name": "maps_b", "Size": 100, "AssetPack": "maps"},
                    {"Name": "stuck_b", "Size": 100, "AssetPack": "stuck"}],
        "AssetPacks": [{"Name": "maps", "Type": 3, "UnlockMapRank": 1},
                       {"Name": "stuck", "Type": 3, "UnlockMapRank": 1}]})";
} // namespace

// The hub over fakes for each service it uses, already shown when a test body starts. The starting
// state is rank 1, 150 trophies and half progress, and several tests compare against these
// numbers.
class HubTest : public HolderFixture
{
protected:
    // The flag decides only whether the delivery service is registered before the show; the
    // service object itself exists either way, so a test can register it later.
    explicit HubTest(bool withDelivery = true)
    {
        // The error count is static, and tests here expect exactly 0 or 1, so anything left by an
        // earlier test has to go first.
        Engine::UnobservedErrors::Reset();
        Engine::TemplateRegistry::Register(
            "test/GenericPopup", Engine::TemplateRegistry::Find(GenericZelvanPopup::TemplateAddress)->Build, true);
        Engine::TemplateRegistry::Register("test/Map",
                                           Engine::TemplateRegistry::Find(MapScreen::TemplateAddress)->Build, true);
        // The hub's other popups have templates, so their buttons show; none has a screen yet, so
        // their shows fail.
        Engine::TemplateRegistry::Register("test/Unbuilt", &TemplateWithoutScreen, true);
        details.Name = "Ayla";
        details.PlayerLevel = 7;
        details.PlayerScore = 150;
        details.Progress = 0.5f;
        progress.State.ArenaProgres.ArenaRank = 1;
        remote.Record.GameplayTimeRewardsEnabled = true;
        remote.Record.LoginRewardsEnabled = true;
        state.KillerChest = true;
        context.State = &state;
        configuration.Arena = &arenas.Arena;
        configuration.Arenas = &arenas.Arenas;
        // The killer chest's kind and a chest of it; the slayer chest's kind is not known.
        chests.Add(21, Engine::TimeSpan::Zero());
        Engine::Catalog::Current().Add("assets/chests/types/Silver", chests.Types.back());
        configuration.Chests = &chests;
        std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>> services{
            {&settings}, {&details}, {&progress}, {&configuration}, {&battles}, {&remote}, {&rewards}, {&challenges}};
        if (withDelivery)
            services.push_back({delivery.Service.get()});
        context.DependencyManager().Register(services);
        ShowHub();
        // Two more frames let work begun by the show settle before the pointer is taken. The
        // pointer is null if the hub is not on top, which the first test checks.
        runtime.RunFrames(2);
        hub = holder->GetOnStack<BattleScreen>(true);
    }
    // Listeners and error counts held statically would outlive the fixture and leak into the next
    // test, so both are cleared here.
    ~HubTest() override
    {
        Engine::UnobservedErrors::Reset();
        Korvel::Framework::Core::Messages::Reset();
    }

    Engine::SceneObject* Control(std::string_view name) const { return FindIn(hub->Owner(), name); }
    // Finds the control by object name, not by hub field. The assertion returns from this helper
    // alone, so the calling test carries on after a missing control. The three frames let the
    // handler's asynchronous part run before the caller checks results.
    void Press(std::string_view name)
    {
        Engine::SceneObject* object = Control(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Engine::UI::Button>()->Press();
        runtime.RunFrames(3);
    }
    // A screen that hides the hub, and its close, which shows the hub again.
    void Cover()
    {
        runtime.Await(holder->Show(MapScreen::ID, MapScreenData{})->WaitForShow());
        runtime.RunFrames(2);
    }
    // Waits for the close to finish, not just to begin; the hub refreshes on being shown again,
    // and the frames after it leave room for that.
    void Uncover()
    {
        runtime.Await(holder->Close(MapScreen::ID)->WaitForFinish());
        runtime.RunFrames(2);
    }
    void Reshow()
    {
        Cover();
        Uncover();
    }
    std::string Trophies() const { return hub->ArenaRemainingScore->GetText(); }
    float Fill() const { return hub->NextArenaFill->FillAmount(); }

    FakeSettings settings;
    FakeDetails details;
    Scripts::Testing::InMemoryBattleProgress progress;
    TwoArenas arenas;
    Scripts::Testing::FakeConfiguration configuration;
    ChestSlotsTesting::FakeChests chests;
    FakeBattles battles;
    Scripts::Testing::FakeRemoteConfig remote;
    Scripts::Testing::GameplayRewardsStub rewards;
    FakeChallenges challenges;
    Scripts::Testing::FakeGameState state;
    // The service is built with both packs undelivered. "maps" can be completed through a report
    // from the test, while "stuck" keeps a download open for the cancel and timeout tests.
    Scripts::Testing::TestAssetDelivery delivery{DeliveryManifest, {"maps", "stuck"}};

    // The background download of the named pack.
    Engine::Task<> Fetch(const std::string& pack)
    {
        return delivery->DownloadBundlesAsync(
            Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryProviders{ProviderNamed(pack)});
    }

    Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryProviderPtr ProviderNamed(const std::string& pack)
    {
        for (const auto& provider : delivery->Providers())
            if (provider->PackName() == pack)
                return provider;
        return nullptr;
    }
    // Not owned: the object belongs to the screen holder, so a test that destroys the hub must
    // clear this pointer itself.
    BattleScreen* hub = nullptr;
};

TEST_F(HubTest, ShowsThePlayerTheArenaAndItsTrophyBarAndItsOwnNavigationBar)
{
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->PlayerPanel->PlayerNameText->GetText(), "Ayla");
    EXPECT_EQ(hub->PlayerPanel->PlayerLevelText->GetText(), "lvl. 7");
    EXPECT_EQ(hub->ArenaName->GetText(), "Meadow");
    EXPECT_EQ(hub->ArenaNumber->GetText(), "1");
    // The score is shown over the upper end of the current arena's band, here 200 for rank 1, and
    // not over the width of the band.
    EXPECT_EQ(Trophies(), "150/200");
    // The fill follows the player details' progress value. It agrees with the band as well: (150 -
    // 100) / (200 - 100) = 0.5.
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "from an empty bar at once";

    auto* bar = hub->Navigation();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, hub->NavigationPanel.Get());
    EXPECT_TRUE(bar->LastRefreshFromMainScreen());
    EXPECT_TRUE(bar->visible);
    EXPECT_TRUE(bar->Owner()->ActiveInHierarchy());

    // The chest slots and the kill chests start on the first show: the killer chest is on, the
    // slayer chest off.
    EXPECT_TRUE(hub->KillerChest->Started());
    EXPECT_TRUE(hub->KillerChest->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->SlayerChest->Started());
    EXPECT_FALSE(hub->SlayerChest->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->m_DebugButton->Owner()->ActiveSelf());
}

// The bar's present fill selects the behaviour. Up to and including 0.05 it takes the new value
// within the event, and above that it slides there over several frames. Targets are clamped to 0
// to 1, so a progress of 1.4 ends at 1.0 and -0.3 at 0.0.
TEST_F(HubTest, TheTrophyBarJumpsFromNearlyEmptyAndSlidesOtherwiseClampedToItsBand)
{
    struct Case
    {
        const char* What;
        float StartFill;
        float Progress;
        float Expected;
        bool AtOnce;
    };
    const Case cases[] = {
        {"from empty", 0.0f, 0.5f, 0.5f, true},
        {"from exactly 0.05", 0.05f, 0.3f, 0.3f, true},
        {"from just above 0.05", 0.06f, 0.3f, 0.3f, false},
        {"above the band's end, full", 0.5f, 1.4f, 1.0f, false},
        {"below the band's start, empty", 0.5f, -0.3f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        // The start fill is set before the event because the hub reads it when the event arrives.
        // This also cuts each row loose from where the previous one ended.
        hub->NextArenaFill->SetFillAmount(c.StartFill);
        details.Progress = c.Progress;
        details.PlayerScore = 123;
        details.ScoreChanged.Invoke({150, 123});
        EXPECT_EQ(Trophies(), "123/200") << c.What;
        if (c.AtOnce)
        {
            EXPECT_FLOAT_EQ(Fill(), c.Expected) << c.What;
            continue;
        }
        // No frame has run since the event, so a sliding bar must still stand at its start value,
        // while the text above has already changed.
        EXPECT_FLOAT_EQ(Fill(), c.StartFill) << c.What << ": not yet";
        // At 60 frames a second, 15 frames are 0.25 s, inside the slide. The 25 further frames
        // make 40, about 0.67 s, which is past its 0.55 s end.
        runtime.RunFrames(15);
        EXPECT_GT(std::abs(Fill() - c.StartFill), 0.01f) << c.What << ": under way";
        EXPECT_GT(std::abs(Fill() - c.Expected), 0.01f) << c.What << ": under way";
        runtime.RunFrames(25);
        EXPECT_NEAR(Fill(), c.Expected, 1e-4f) << c.What << ": within 0.55 s";
    }
}

TEST_F(HubTest, EachEventRefreshesItsShareOfTheHub)
{
    // Changes only what the fake reports and raises nothing, so the hub keeps its old text until
    // the event under test makes it read the score again.
    const auto score = [&](int value)
    {
        details.PlayerScore = value;
        details.Progress = 0;
    };
    // The battle result, only while the hub is shown.
    score(160);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, nullptr);
    EXPECT_EQ(Trophies(), "160/200");
    Cover();
    score(170);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, nullptr);
    // The fake already holds 170; the old 160 on the hub shows that the message was not handled
    // while the map covered it.
    EXPECT_EQ(Trophies(), "160/200") << "not while hidden";
    // The score change, shown or not.
    details.ScoreChanged.Invoke({160, 170});
    EXPECT_EQ(Trophies(), "170/200");
    Uncover();

    // A new arena: the arena, its progress and the kill chests.
    progress.State.ArenaProgres.ArenaRank = 2;
    state.SlayerChest = true;
    score(250);
    // The rank, the chest flag and the score all change before this one message, so each new value
    // below must come from its handling.
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_UNLOCKED);
    EXPECT_EQ(hub->ArenaName->GetText(), "Canyon");
    EXPECT_EQ(hub->ArenaNumber->GetText(), "2");
    EXPECT_EQ(Trophies(), "250/400");
    EXPECT_TRUE(hub->SlayerChest->Started());
    progress.State.ArenaProgres.ArenaRank = 1;
    state.KillerChest = false;
    score(180);
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_MOVED, nullptr);
    EXPECT_EQ(hub->ArenaName->GetText(), "Meadow");
    EXPECT_EQ(Trophies(), "180/200");
    EXPECT_FALSE(hub->KillerChest->Owner()->ActiveSelf());

    // A new language: the arena and the chest slots, not the trophies.
    progress.State.ArenaProgres.ArenaRank = 2;
    score(190);
    // Earlier steps have refreshed the slots an unspecified number of times, so the test takes the
    // count now and expects exactly one more.
    const int32_t refreshes = hub->ChestSlots->Refreshes();
    settings.OnLanguageChanged().Invoke();
    EXPECT_EQ(hub->ArenaName->GetText(), "Canyon");
    EXPECT_EQ(hub->ChestSlots->Refreshes(), refreshes + 1);
    // The score is 190 by now, yet the text stays at 180, the value from the last arena message.
    // That separates the language refresh from the trophy refresh.
    EXPECT_EQ(Trophies(), "180/200");
}

TEST_F(HubTest, TheFeatureButtonsFollowTheRemoteConfigurationAndTheirServices)
{
    EXPECT_TRUE(hub->TimeRewards->ActiveSelf());
    EXPECT_TRUE(hub->DailyRewards->ActiveSelf());
    EXPECT_FALSE(hub->Challenges->Root()->ActiveSelf());
    EXPECT_TRUE(hub->LargeUpdateInfoPopupButton->Owner()->ActiveSelf());

    // Claiming the last play-time reward takes its button away at the next show.
    rewards.AllClaimed = true;
    challenges.IsActive = true;
    remote.Record.LoginRewardsEnabled = false;
    // Claiming raises no event the hub reacts to, so the button is still there until the hub is
    // shown again.
    EXPECT_TRUE(hub->TimeRewards->ActiveSelf());
    Reshow();
    EXPECT_FALSE(hub->TimeRewards->ActiveSelf());
    EXPECT_FALSE(hub->DailyRewards->ActiveSelf());
    EXPECT_TRUE(hub->Challenges->Root()->ActiveSelf());

    // Unclaimed rewards stay hidden while the feature is switched off.
    rewards.AllClaimed = false;
    remote.Record.GameplayTimeRewardsEnabled = false;
    Reshow();
    EXPECT_FALSE(hub->TimeRewards->ActiveSelf());
}

// The first fight's task stays open through the middle of the test, because nothing completes it
// until SetResult. That holds the hub in its input-disabled state while the other controls are
// tried.
TEST_F(HubTest, FightRunsOneArenaBattleAndOnlyTheLargeUpdateButtonWorksMeanwhile)
{
    Press("FightButton");
    EXPECT_EQ(battles.Fights, 1);
    EXPECT_TRUE(hub->InputDisabled());

    // Emptied so that the screen names searched for below can only come from presses made during
    // the fight.
    log.Clear();
    for (const char* control : {"FightButton", "Versus", "Quests", "DailyRewards", "TimeRewards", "ArenaPanel"})
        Press(control);
    // Challenges are inactive in this setup and their button is hidden, so the handler is called
    // directly; it has to respect the disabled input too.
    hub->ChallengesClick();
    runtime.RunFrames(3);
    EXPECT_EQ(battles.Fights, 1) << "a second fight does nothing";
    for (const char* screen : {"SetupScreen", "QuestsPopup", "DailyRewardPopup", "GameplayRewardPopup",
                               "ArenaInfoPopup", "ChallengesScreen"})
        EXPECT_FALSE(log.Contains(screen)) << screen << " is not asked for";
    Press("LargeUpdate");
    EXPECT_TRUE(log.Contains("LargeUpdatePopup")) << "the large-update button still works";

    // Completes the fight; the hub's continuation then needs frames to run before the input is
    // enabled again.
    battles.Running.SetResult();
    runtime.RunFrames(2);
    EXPECT_FALSE(hub->InputDisabled());
    Press("Quests");
    EXPECT_TRUE(log.Contains("QuestsPopup")) << "asked for, and failing as a screen not built yet";
    EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), hub) << "the hub stays on top";
    Press("FightButton");
    EXPECT_EQ(battles.Fights, 2);
    // The quests and large-update shows failed on purpose. A count of 0 means those failures were
    // observed and did not end up as stray task errors.
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

TEST_F(HubTest, AFailingBattleGivesTheButtonsBackAndStillReportsItsError)
{
    Press("FightButton");
    ASSERT_TRUE(hub->InputDisabled());
    // Ends the running fight with an error in place of a result. The hub must restore its input on
    // this path as well, or no button would work after a broken battle.
    battles.Running.SetException(std::make_exception_ptr(std::runtime_error("the arena broke")));
    runtime.RunFrames(2);

    EXPECT_FALSE(hub->InputDisabled());
    // Exactly one: the error must neither be swallowed while the input is restored nor be reported
    // twice.
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 1u);
    EXPECT_NE(Engine::UnobservedErrors::LastMessage().find("the arena broke"), std::string::npos);
    Press("FightButton");
    EXPECT_EQ(battles.Fights, 2) << "the next fight starts";
}

// The fill is the mean over all providers of the run, while the text names the one that reported,
// counted from 1. After 0.5 and 0.25 the mean is 0.375; the text says "2 / 2: 37%", as the
// fraction of a percent is dropped.
TEST_F(HubTest, TheDownloadBarAveragesItsProvidersAndCountsTheReportingOne)
{
    struct Report
    {
        int32_t Provider;
        float Progress;
        float Fill;
        const char* Text;
    };
    // The events are raised by hand with two provider indices, so no real download runs and the
    // arithmetic can be checked without frames. Both entries must start at 0, or the first mean
    // would be wrong.
    delivery->LoadingStarted().Invoke({0, 1});
    EXPECT_EQ(hub->DownloadsProgress(), (std::map<int32_t, float>{{0, 0.0f}, {1, 0.0f}}));
    const Report reports[] = {
        {0, 0.5f, 0.25f, "1 / 2: 25%"},
        {1, 0.25f, 0.375f, "2 / 2: 37%"},
        {0, 1.0f, 0.625f, "1 / 2: 62%"},
    };
    for (const Report& r : reports)
    {
        delivery->LoadingProgressChanged().Invoke(r.Provider, r.Progress);
        EXPECT_FLOAT_EQ(hub->m_AssetBundlesMainDownloadProgressBar->FillAmount(), r.Fill);
        EXPECT_EQ(hub->m_AssetBundlesMainDownloadProgressText->GetText(), r.Text);
    }
    delivery->LoadingFinished().Invoke();
    EXPECT_TRUE(hub->DownloadsProgress().empty());
}

TEST_F(HubTest, TheDownloadBarShowsWhileLoadingAndItsCancelStopsTheDownload)
{
    ASSERT_NE(hub->DownloadBar(), nullptr);
    EXPECT_EQ(hub->DownloadBar()->Name(), "DownloadBar");
    EXPECT_FALSE(hub->DownloadBar()->ActiveSelf());
    Engine::Task<> download = Fetch("stuck");
    runtime.RunFrames(2);
    EXPECT_TRUE(hub->DownloadBar()->ActiveSelf());
    EXPECT_EQ(hub->DownloadsProgress().size(), 1u);

    // The hub drops its progress entries during the press itself, but the service needs frames to
    // end its run, and only then is the bar expected to be gone.
    hub->m_AssetBundlesProgressBarCancelButton->Press();
    EXPECT_TRUE(hub->DownloadsProgress().empty());
    runtime.RunFrames(3);
    // Cancelling is a normal end for whoever awaits the download: the task completes without an
    // error or a cancelled state.
    EXPECT_TRUE(download.IsCompletedSuccessfully()) << "the run ends after its current pack";
    EXPECT_FALSE(hub->DownloadBar()->ActiveSelf());
}

// A pack stuck at no progress is given up by the service after 30 s (its end reports progress 1,
// so the hub's own wait never runs out): the bar goes with the run, and the next run shows it.
TEST_F(HubTest, ADownloadStuckAtZeroForThirtySecondsLosesItsBarWithTheRun)
{
    Engine::Task<> stuck = Fetch("stuck");
    runtime.RunFrames(2);
    ASSERT_TRUE(hub->DownloadBar()->ActiveSelf());
    delivery->LoadingProgressChanged().Invoke(0, 0.0f);
    // RunFrames counts 60 frames to a second, so this is 29 s, just short of the limit; the next
    // step of 2 s brings the total to about 31 s.
    runtime.RunFrames(60 * 29);
    EXPECT_TRUE(hub->DownloadBar()->ActiveSelf()) << "reports of 0 are no progress, but 30 s have not passed";
    runtime.RunFrames(60 * 2);
    EXPECT_TRUE(stuck.IsCompletedSuccessfully());
    EXPECT_FALSE(hub->DownloadBar()->ActiveSelf());
    EXPECT_FALSE(delivery->IsLoading());

    // The second run proves that the timeout left no state behind that would keep the bar hidden.
    // It is completed by a report of the pack's full size, 100, so that its task can be awaited.
    Engine::Task<> next = Fetch("maps");
    runtime.RunFrames(1);
    EXPECT_TRUE(hub->DownloadBar()->ActiveSelf());
    delivery.Report("maps", Engine::Platform::PackStatus::Completed, 100);
    runtime.Await(next);
}

TEST_F(HubTest, ADownloadStartingLongAfterTheLaunchKeepsItsBarForItsFullWait)
{
    // Forty idle seconds, longer than the 30 s wait. A wait counted from the launch would be over
    // before the download began; counted from the download, the bar is still there after 20 s and
    // gone after 31.
    runtime.RunFrames(60 * 40);
    Engine::Task<> stuck = Fetch("stuck");
    runtime.RunFrames(60 * 20);
    EXPECT_TRUE(hub->DownloadBar()->ActiveSelf()) << "the wait counts from the start of the download";
    EXPECT_FALSE(hub->GaveUpOnLoadingBar());
    runtime.RunFrames(60 * 11);
    EXPECT_FALSE(hub->DownloadBar()->ActiveSelf());
    delivery->CancelDownloads();
    runtime.RunFrames(2);
}

// The service must be left out before the hub is first shown, which happens in the base
// constructor, so this choice needs a fixture of its own.
class HubWithoutDeliveryTest : public HubTest
{
protected:
    HubWithoutDeliveryTest() : HubTest(false) {}
};

TEST_F(HubWithoutDeliveryTest, FightWaitsForTheDeliveryServiceAndFindsItOnceRegistered)
{
    Press("FightButton");
    EXPECT_EQ(battles.Fights, 0) << "nothing until the delivery service is there";
    // The ignored press must not leave the input disabled, or the later press would be dropped
    // even with the service present.
    EXPECT_FALSE(hub->InputDisabled());
    EXPECT_FALSE(hub->DeliveryServiceFound());

    context.DependencyManager().Register(
        std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{delivery.Service.get()}});
    // The hub keeps looking for the service while shown: two frames are enough and no new show is
    // needed.
    runtime.RunFrames(2);
    EXPECT_TRUE(hub->DeliveryServiceFound());
    Press("FightButton");
    EXPECT_EQ(battles.Fights, 1);
    battles.Running.SetResult();
    runtime.RunFrames(2);
}

// The hub has been shown three times by the first check. A count of 1 on each event means that
// showing it again does not add another listener, which would make it handle one event several
// times.
TEST_F(HubTest, ShowingAgainListensOnceAndDeInitializingStopsListening)
{
    Reshow();
    Reshow();
    EXPECT_EQ(settings.OnLanguageChanged().Count(), 1u);
    EXPECT_EQ(details.ScoreChanged.Count(), 1u);
    EXPECT_EQ(delivery->LoadingStarted().Count(), 1u);
    EXPECT_EQ(delivery->LoadingProgressChanged().Count(), 1u);
    EXPECT_EQ(delivery->LoadingFinished().Count(), 1u);

    hub->DeInitialize();
    EXPECT_EQ(settings.OnLanguageChanged().Count(), 0u);
    EXPECT_EQ(details.ScoreChanged.Count(), 0u);
    EXPECT_EQ(delivery->LoadingStarted().Count(), 0u);
    EXPECT_EQ(delivery->LoadingProgressChanged().Count(), 0u);
    EXPECT_EQ(delivery->LoadingFinished().Count(), 0u);
    // Rank and score are moved to values that would read "Canyon" and "300/400", so a message
    // still being heard would show up in the texts.
    progress.State.ArenaProgres.ArenaRank = 2;
    details.PlayerScore = 300;
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_UNLOCKED);
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_MOVED, nullptr);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, nullptr);
    EXPECT_EQ(hub->ArenaName->GetText(), "Meadow");
    EXPECT_EQ(Trophies(), "150/200");
}

TEST_F(HubTest, AHubDestroyedWithoutDeInitializingHearsNoMoreMessages)
{
    // Shown, so it listens to the battle results as well as to the arena; destroyed with
    // neither a hide nor a de-initialize.
    Engine::DestroyNow(hub->Owner());
    // The pointer dangles once the object is destroyed. The messages published after this must
    // find no listener, since a leftover one would run on a destroyed hub.
    hub = nullptr;
    progress.State.ArenaProgres.ArenaRank = 2;
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_UNLOCKED);
    Korvel::Framework::Core::Messages::Publish(ChannelId::ARENA_MOVED, nullptr);
    Korvel::Framework::Core::Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, nullptr);
    EXPECT_EQ(holder->GetOnStack<BattleScreen>(true), nullptr);
}

// Uses the smaller fixture on purpose: the larger one registers a template for the unbuilt popups,
// which would make their buttons show.
TEST_F(BattleScreenTest, AButtonWhoseScreenHasNoTemplateIsNotShownAndTheOthersStay)
{
    BattleScreen* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);

    // The fixture registry gives the settings popup a template and the quests and large-update
    // popups a reference to none.
    EXPECT_TRUE(hub->SettingsButton->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->QuestButton->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->LargeUpdateInfoPopupButton->Owner()->ActiveSelf());
    EXPECT_FALSE(hub->VersusButton->Owner()->ActiveSelf());
    EXPECT_TRUE(hub->ArenaInfoButton->Owner()->ActiveSelf()) << "the arena panel still shows the arena";
    // The arena panel doubles as a display, so it stays visible and only its button is disabled,
    // unlike the buttons that are hidden altogether.
    EXPECT_FALSE(hub->ArenaInfoButton->Enabled()) << "but it opens nothing";
    EXPECT_TRUE(hub->BattleButton->Owner()->ActiveSelf());
}

// Leaves three traces of progress, namely the active goal, a finished flag and a saved entry, and
// expects the button to undo each one.
TEST_F(HubTest, TheClearButtonStartsTheGoalChainOver)
{
    // Scopes the preference changes to this test, so the key written below does not reach the
    // others.
    Engine::Storage::Testing::ScopedPrefs prefs;
    auto* chain = Engine::SceneObject::Create("Goals")->AddComponent<Scripts::Runtime::Quests::ZelvanGoalSystem>();
    chain->PersistentDataKey = "Goal_Chain";
    for (int32_t id : {1, 2})
    {
        auto goal = Engine::DataAsset::Create<Scripts::Runtime::Quests::ZelvanGoal>();
        goal->SetId(id);
        chain->Goals.emplace_back(goal);
    }
    // Init comes after the goals are added and before the state is altered, because ActiveGoals is
    // indexed right below and has to be filled by then.
    chain->Init();
    // A value that neither goal's id matches, so the 1 expected after the press can only come from
    // the restart.
    chain->ActiveGoal = -1;
    chain->ActiveGoals[0].IsFinished = true;
    Engine::Storage::Prefs::SetString("Goal_Chain", "{}");

    Press("ClearGoals");
    EXPECT_FALSE(Engine::Storage::Prefs::HasKey("Goal_Chain"));
    EXPECT_EQ(chain->ActiveGoal, 1);
    EXPECT_FALSE(chain->ActiveGoals[0].IsFinished);
}
