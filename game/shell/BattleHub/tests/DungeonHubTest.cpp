// The dungeon hub on a real screen stack with its own template: the tabs and their locks, the
// dungeon lists and tiles (pooling, counts, the boss celebration, the buttons of each state), the
// hub's entry button and the claim screen of a finished dungeon or promotion.
#include "game/BattleHub/Dungeons/DungeonClassLocks.h"
#include "game/BattleHub/Dungeons/DungeonEntryButtonWidget.h"
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"
#include "game/BattleHub/Dungeons/DungeonScreenTemplates.h"
#include "game/BattleHub/Dungeons/DungeonWidget.h"
#include "game/BattleHub/Dungeons/DungeonsPanelWidget.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Screens/ScreenView.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapPromotions/MapPromotionData.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Screens/IDungeonClassLocks.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ServicesTesting/TestAssetDelivery.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapPromotionSettings.h"
#include "game/UI/ProgressBar.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/FakeMapPromotions.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace DungeonHubTesting
{
    // A screen a dungeon list sits on.
    class ListHost : public Korvel::Framework::Screens::ScreenView<ListHost>
    {
    };
    // The battle hub's stand-in, carrying the entry button.
    class EntryHost : public Korvel::Framework::Screens::ScreenView<EntryHost>
    {
    };
} // namespace DungeonHubTesting

namespace
{
    using namespace Scripts::Runtime::Screens;
    using DungeonHubTesting::EntryHost;
    using DungeonHubTesting::ListHost;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Dungeons::DungeonData;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Map::DungeonClass;
    using Scripts::Runtime::Map::DungeonState;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Dungeons by class in list order; it writes down the dungeons entered and celebrated.
    class FakeDungeons final : public Scripts::Runtime::Dungeons::IDungeonService
    {
    public:
        ENGINE_DECLARE_BASES(FakeDungeons, IDungeonService);

        // Ids count up from 1 in the order of the Add calls, whatever the class, so a test can
        // predict them: three Gold calls followed by a Bronze one give Gold 1 to 3 and Bronze 4.
        // The returned reference stays usable after later Add calls, because growing a deque at
        // its end does not move its elements.
        DungeonData& Add(DungeonClass dungeonClass, DungeonState state = DungeonState::Locked)
        {
            Miskana::Settings::DungeonSettings& settings = m_Settings.emplace_back();
            // The entry is already in the deque here, so its size is the new id and the first one
            // is 1, not 0.
            settings.Id = static_cast<int32_t>(m_Settings.size());
            settings.DungeonClass = dungeonClass;
            // The second argument is the text the claim screen falls back to when the term has no
            // translation, for example "finished 1". The claim screen test compares against it, so
            // both must change together.
            settings.DescriptionFinishId = Korvel::Framework::Localization::LocalizedTermId(
                "Dungeons/Finished" + std::to_string(settings.Id), "finished " + std::to_string(settings.Id));
            DungeonData& dungeon = m_Dungeons.emplace_back();
            dungeon.ID = settings.Id;
            dungeon.State = state;
            dungeon.Settings = &settings;
            return dungeon;
        }

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        void OnStart() override {}
        int32_t CurrentDungeon() const override { return -1; }
        // A class without dungeons gives nullopt, not an empty vector, so a list has to cope with
        // a missing value. Otherwise the pointers come in insertion order and lead into
        // m_Dungeons, which lets a test compare them with the address of what Add returned.
        std::optional<std::vector<DungeonData*>> GetDungeons(DungeonClass dungeonClass) override
        {
            std::vector<DungeonData*> found;
            for (DungeonData& dungeon : m_Dungeons)
                if (dungeon.DungeonClass() == dungeonClass)
                    found.push_back(&dungeon);
            if (found.empty())
                return std::nullopt;
            return found;
        }
        // Null for an unknown id. CelebrationDone, GetSettings and IsFinished build on this lookup
        // and test for that null themselves.
        DungeonData* GetDungeon(int32_t id) override
        {
            for (DungeonData& dungeon : m_Dungeons)
                if (dungeon.ID == id)
                    return &dungeon;
            return nullptr;
        }
        // Nothing is started or awaited here. The id is written down, so a test sees whether the
        // request reached the service, including repeats.
        Engine::Task<> EnterDungeon(int32_t id) override
        {
            Entered.push_back(id);
            co_return;
        }
        bool UnlockDungeon(int32_t) override { return false; }
        void SetDungeonAccessible(int32_t) override {}
        void DungeonFinished(int32_t) override {}
        // The id is recorded even if no dungeon has it. Clearing the flag is what ends the
        // celebration for good: the next show of the list reads the same DungeonData and finds
        // nothing left to celebrate.
        void CelebrationDone(int32_t id) override
        {
            Celebrated.push_back(id);
            if (DungeonData* dungeon = GetDungeon(id))
                dungeon->CelebrateOnFinish = false;
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t) override
        {
            return {};
        }
        bool IsActive() override { return true; }
        void RewardWasClaimed(int32_t) override {}
        // The out parameter is written in both cases, so a chest left over from an earlier call
        // cannot leak through on a miss. An entry holding a null pointer counts as no chest, too.
        bool TryGetRewardChest(int32_t id,
                               std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest) override
        {
            auto found = Chests.find(id);
            chest = found != Chests.end() ? found->second : nullptr;
            return chest != nullptr;
        }
        Miskana::Settings::DungeonSettings* GetSettings(int32_t id) override
        {
            DungeonData* dungeon = GetDungeon(id);
            return dungeon != nullptr ? dungeon->Settings : nullptr;
        }
        bool IsFinished(int32_t id) override
        {
            DungeonData* dungeon = GetDungeon(id);
            return dungeon != nullptr && dungeon->State == DungeonState::Finished;
        }

        std::vector<int32_t> Entered;
        std::vector<int32_t> Celebrated;
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>> Chests;

    private:
        // These two must keep their elements in place: each DungeonData points at its settings,
        // and tiles and tests hold pointers to the dungeons. A vector would move its elements when
        // it grows and leave those pointers dangling.
        std::deque<Miskana::Settings::DungeonSettings> m_Settings;
        std::deque<DungeonData> m_Dungeons;
    };

    // Puts a screen stack over fake services, with the real hub, detail and claim templates and
    // two small host screens. Tests set up dungeons, campaigns and listClass first, then call
    // Show, since the screens read them from there on. Tests that need the hub's tabs also call
    // locks.Initialize themselves.
    class DungeonHubTest : public ::testing::Test
    {
    protected:
        DungeonHubTest()
        {
            // Campaign 1 is open and campaign 2 is locked, which gives the hub both free and
            // closed tabs. Tests change the second entry through its index, All[1], so the order
            // matters.
            campaigns.All = {{1, CampaingState::Unlocked, nullptr}, {2, CampaingState::Locked, nullptr}};
            stack.RegisterTemplate<DungeonMainScreen>(DungeonMainScreen::TemplateAddress, &BuildDungeonMainScreen);
            stack.RegisterTemplate<DungeonEnterScreen>(DungeonEnterScreen::TemplateAddress,
                                                       &DungeonEnterScreen::BuildTemplate);
            stack.RegisterTemplate<DungeonFinishClaimScreen>(DungeonFinishClaimScreen::TemplateAddress,
                                                             &DungeonFinishClaimScreen::BuildTemplate);
            // The builder captures this and reads listClass and widgetCount when it runs, not when
            // it is registered. That is why a test may still choose its class in its body, as long
            // as it does so before the first Show of ListHost.
            stack.RegisterTemplate<ListHost>("test/ListHost",
                                             [this]
                                             {
                                                 Engine::SceneObject* root =
                                                     Engine::SceneObject::CreateTemplate("ListHost");
                                                 Stretch(root);
                                                 root->AddComponent<ListHost>();
                                                 // The tile count is written into the template, so
                                                 // the panel already has it when a screen made from
                                                 // the template is set up. With 11, lists of up to 11
                                                 // dungeons need no extra tile.
                                                 BuildDungeonsPanel(root, listClass)->m_WidgetCount = widgetCount;
                                                 return root;
                                             });
            stack.RegisterTemplate<EntryHost>("test/EntryHost",
                                              []
                                              {
                                                  Engine::SceneObject* root =
                                                      Engine::SceneObject::CreateTemplate("EntryHost");
                                                  Stretch(root);
                                                  root->AddComponent<EntryHost>();
                                                  BuildDungeonEntryButton(root, {0.1f, 0.1f}, {0.4f, 0.2f});
                                                  return root;
                                              });
            // The services go in before stack.Start, which hands this context on to the stack. The
            // asset delivery is left out on purpose; the entry button test relies on its absence
            // and adds it later.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&dungeons}, {&campaigns}, {&locks}, {&promotions}});
            stack.Start(context, runtime);
        }
        // A destructor body runs before the members are destroyed, so the stack stops while the
        // fakes, the context and the runtime still exist.
        ~DungeonHubTest() override { stack.Stop(); }

        template <typename TScreen> TScreen* Open() const { return stack.holder->GetOnStack<TScreen>(false); }
        // Runs the runtime until the screen is fully shown, so callers can check it at once
        // without counting frames. The screen is then looked up on the stack again, which gives
        // the instance that is really there.
        template <typename TScreen> TScreen* Show()
        {
            runtime.Await(stack.holder->Show(TScreen::ID, true)->WaitForShow());
            return Open<TScreen>();
        }
        // Waits for the close to finish, so it suits screens that accept it. An unclaimed
        // DungeonFinishClaimScreen refuses its first close, and that test therefore talks to the
        // holder directly.
        template <typename TScreen> void Close() { runtime.Await(stack.holder->Close(TScreen::ID)->WaitForFinish()); }

        // Null when no tab has the class. The tests pass classes the hub's template has and use
        // the result unchecked.
        DungeonMainScreenTab* TabOf(DungeonMainScreen& hub, DungeonClass dungeonClass) const
        {
            for (const auto& tab : hub.m_Tabs)
                if (tab.Get()->m_DungeonClass == dungeonClass)
                    return tab.Get();
            return nullptr;
        }

        // Unused tiles stay in the panel and are merely switched off, so the panel's tile count
        // says nothing about what is visible. This filters by the active flag and keeps the
        // panel's order, which makes index 0 the first dungeon of the class.
        std::vector<DungeonWidget*> ShownTiles() const
        {
            std::vector<DungeonWidget*> shown;
            for (const auto& tile : Panel()->Tiles())
                if (tile.Get()->Owner()->ActiveSelf())
                    shown.push_back(tile.Get());
            return shown;
        }
        // Needs ListHost on the stack: the result of Open is dereferenced directly, so call it
        // between Show and Close.
        DungeonsPanelWidget* Panel() const
        {
            return Open<ListHost>()->Owner()->GetComponentInChildren<DungeonsPanelWidget>(true);
        }

        // The order of these members matters, as they are destroyed from the bottom up: the stack
        // goes first, then the context, then the services registered in it, and the runtime last.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        FakeDungeons dungeons;
        Scripts::Testing::FakeCampaigns campaigns;
        Scripts::Testing::FakeMapPromotions promotions;
        DungeonClassLocks locks;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        DungeonClass listClass = DungeonClass::Gold;
        int32_t widgetCount = 11;
    };
} // namespace

TEST_F(DungeonHubTest, TheFirstShowSelectsBronzeAndTheOpenTabsArePressable)
{
    locks.Initialize(context);
    DungeonMainScreen* hub = Show<DungeonMainScreen>();
    ASSERT_NE(hub, nullptr);
    for (const auto& each : hub->m_Tabs)
    {
        DungeonMainScreenTab* tab = each.Get();
        SCOPED_TRACE(static_cast<int>(tab->m_DungeonClass));
        const bool bronze = tab->m_DungeonClass == DungeonClass::Bronze;
        // Relies on the numeric order of the enum: classes up to and including Platinum belong to
        // the open campaign 1. A class inserted before Platinum would silently join that group.
        const bool firstCampaign = static_cast<int>(tab->m_DungeonClass) <= static_cast<int>(DungeonClass::Platinum);
        EXPECT_EQ(tab->m_Panel.Get()->ActiveSelf(), bronze);
        EXPECT_EQ(tab->m_Label.Get()->ActiveSelf(), bronze);
        // Bronze is unlocked but selected, so its button is off: selection disables a button just
        // as a lock does. Silver gives true and true and can be pressed; Rudoridad gives true and
        // false and cannot.
        EXPECT_EQ(tab->m_Button.Get()->Interactable(), !bronze && firstCampaign);
        EXPECT_EQ(tab->m_Lock.Get()->ActiveSelf(), !firstCampaign) << "the other campaigns are closed or unknown";
    }
}

TEST_F(DungeonHubTest, TheLastSelectedTabIsShownAgain)
{
    locks.Initialize(context);
    DungeonMainScreen* hub = Show<DungeonMainScreen>();
    TabOf(*hub, DungeonClass::Silver)->m_Button.Get()->Press();
    EXPECT_TRUE(TabOf(*hub, DungeonClass::Silver)->m_Panel.Get()->ActiveSelf());
    EXPECT_FALSE(TabOf(*hub, DungeonClass::Bronze)->m_Panel.Get()->ActiveSelf());
    Close<DungeonMainScreen>();

    // The pointer is fetched again after the close. The selection has to survive on the screen
    // side, since nothing in the test passes Silver to the second Show.
    hub = Show<DungeonMainScreen>();
    EXPECT_EQ(hub->m_LastShownPanel, DungeonClass::Silver);
    EXPECT_TRUE(TabOf(*hub, DungeonClass::Silver)->m_Panel.Get()->ActiveSelf());
    EXPECT_FALSE(TabOf(*hub, DungeonClass::Silver)->m_Button.Get()->Interactable());
    EXPECT_TRUE(TabOf(*hub, DungeonClass::Bronze)->m_Button.Get()->Interactable());
}

TEST_F(DungeonHubTest, ALockedCampaignsTabShowsItsBadgeAndIsFreeAtTheNextShowOnceUnlocked)
{
    locks.Initialize(context);
    DungeonMainScreen* hub = Show<DungeonMainScreen>();
    DungeonMainScreenTab* rudoridad = TabOf(*hub, DungeonClass::Rudoridad);
    EXPECT_TRUE(rudoridad->m_Lock.Get()->ActiveSelf());
    EXPECT_FALSE(rudoridad->m_Button.Get()->Interactable());
    // The press is tried in spite of the disabled button, to show that the button itself swallows
    // it and the selection stays on Bronze.
    rudoridad->m_Button.Get()->Press();
    EXPECT_EQ(hub->m_LastShownPanel, DungeonClass::Bronze) << "a button that is not interactable takes no press";

    // Three states count as open, not just Unlocked. The first pass takes the campaign out of
    // Locked; the other two check that progress beyond it does not close the tab again.
    for (CampaingState state : {CampaingState::Unlocked, CampaingState::Completed, CampaingState::Finished})
    {
        SCOPED_TRACE(static_cast<int>(state));
        Close<DungeonMainScreen>();
        // Changed while the hub is closed, because the lock is worked out when the hub is shown.
        // The tab pointer from the first show is used again afterwards, so the test also depends
        // on the stack reusing the same screen instance.
        campaigns.All[1].State = state;
        hub = Show<DungeonMainScreen>();
        EXPECT_FALSE(rudoridad->m_Lock.Get()->ActiveSelf());
        EXPECT_TRUE(rudoridad->m_Button.Get()->Interactable());
    }
}

TEST_F(DungeonHubTest, ATabWithoutALockWorksTheSame)
{
    // Locks Gold alone and is handed to the tab as a plain pointer, so it has to live until the
    // tab is deinitialized at the end of the test.
    class ClosedGold final : public IDungeonClassLocks
    {
    public:
        bool IsLocked(DungeonClass dungeonClass) const override { return dungeonClass == DungeonClass::Gold; }
    } closedGold;
    Engine::SceneObject* object = Engine::SceneObject::Create("Tab");
    // The tab is assembled by hand without the screen stack, and m_Lock is left unset. UpdateTab
    // must therefore get through both the locked and the selected case without touching a lock
    // object.
    auto* tab = object->AddComponent<DungeonMainScreenTab>();
    tab->m_DungeonClass = DungeonClass::Gold;
    tab->m_Button = Engine::SceneObject::Create("Button", object)->AddComponent<Engine::UI::Button>();
    tab->m_Panel = Engine::SceneObject::Create("Panel", object);
    tab->m_Label = Engine::SceneObject::Create("Label", object);
    std::vector<DungeonClass> clicked;
    tab->Initialize(Engine::Delegate<void(DungeonClass)>([&clicked](DungeonClass which) { clicked.push_back(which); }),
                    &closedGold);

    // Another class is selected here, so the disabled button comes from the lock and not from the
    // selection.
    tab->UpdateTab(DungeonClass::Bronze);
    EXPECT_TRUE(tab->IsLocked());
    EXPECT_FALSE(tab->m_Button.Get()->Interactable());
    EXPECT_FALSE(tab->m_Panel.Get()->ActiveSelf());
    tab->UpdateTab(DungeonClass::Gold);
    EXPECT_TRUE(tab->m_Panel.Get()->ActiveSelf()) << "a locked class shown from the remembered tab still shows";
    EXPECT_TRUE(tab->m_Label.Get()->ActiveSelf());
    // Called directly, because the button is disabled and would take no press. The handler itself
    // does not look at the lock: it reports the tab's own class to the delegate.
    tab->OnClicked();
    EXPECT_EQ(clicked, std::vector<DungeonClass>{DungeonClass::Gold});
    tab->Deinitialize();
    Engine::DestroyNow(object);
}

// The tile pool starts at 11 and grows on demand. Three Gold dungeons use three tiles and leave
// eight hidden, and the Bronze one must not turn up in a Gold list.
TEST_F(DungeonHubTest, ListsShowTheirClassPoolingTilesAndAddingWhatIsMissing)
{
    for (int i = 0; i < 3; ++i)
        dungeons.Add(DungeonClass::Gold);
    dungeons.Add(DungeonClass::Bronze);
    Show<ListHost>();
    EXPECT_EQ(Panel()->Tiles().size(), 11u);
    ASSERT_EQ(ShownTiles().size(), 3u);
    // Gold was added first, so its ids are 1 to 3 and the tiles follow that order.
    EXPECT_EQ(ShownTiles()[0]->Data()->ID, 1);
    EXPECT_EQ(ShownTiles()[2]->Data()->ID, 3);
    Close<ListHost>();

    // Ten more make 13 Gold dungeons. The 11 existing tiles are used again and two are added, so
    // the pool ends at 13 and not at 11 + 13 = 24.
    for (int i = 0; i < 10; ++i)
        dungeons.Add(DungeonClass::Gold);
    Show<ListHost>();
    EXPECT_EQ(Panel()->Tiles().size(), 13u) << "two more tiles";
    EXPECT_EQ(ShownTiles().size(), 13u);
}

// A Gold dungeon exists, but the list asks for Platinum and gets nullopt from the fake. The tiles
// have to be hidden in that case, while the pool keeps its size.
TEST_F(DungeonHubTest, AClassWithoutDungeonsHidesEveryTile)
{
    dungeons.Add(DungeonClass::Gold);
    listClass = DungeonClass::Platinum;
    Show<ListHost>();
    EXPECT_EQ(Panel()->Tiles().size(), 11u);
    EXPECT_TRUE(ShownTiles().empty());
}

TEST_F(DungeonHubTest, UnequalClassCountsAreLoggedOnceAtInitialization)
{
    for (int i = 0; i < 11; ++i)
    {
        dungeons.Add(DungeonClass::Bronze);
        dungeons.Add(DungeonClass::Silver);
        // The last round skips Gold, so Bronze and Silver end at 11 and Gold at 10.
        if (i < 10)
            dungeons.Add(DungeonClass::Gold);
    }
    listClass = DungeonClass::Bronze;
    Show<ListHost>();
    // The list is closed and shown a second time to prove that the check runs at initialization
    // and not at each show, which would log the line twice.
    Close<ListHost>();
    Show<ListHost>();
    size_t told = 0;
    for (const std::string& line : log.Lines())
        told += line == "error: Sums of the dungeons of every class are not the same! Not 11!!!" ? 1 : 0;
    EXPECT_EQ(told, 1u);
    EXPECT_EQ(ShownTiles().size(), 11u) << "the list still shows its class";
}

// Follows the celebration on the runtime's clock, where 60 frames make a second. The frame counts
// add up: 24, 36, 174 and 186 frames are 0.4, 0.6, 2.9 and 3.1 seconds, so each limit, at 0.5 and
// at 3 seconds, is checked shortly before and shortly after.
TEST_F(DungeonHubTest, ABeatenBossIsCelebratedFromHalfASecondToThreeSecondsThenTheFlagIsCleared)
{
    DungeonData& finished = dungeons.Add(DungeonClass::Gold, DungeonState::Finished);
    finished.CelebrateOnFinish = true;
    Show<ListHost>();
    Engine::SceneObject* celebration = ShownTiles().at(0)->m_CelebrateWidget.Get();
    runtime.RunFrames(24); // 0.4 s
    EXPECT_FALSE(celebration->ActiveSelf());
    runtime.RunFrames(12); // 0.6 s
    EXPECT_TRUE(celebration->ActiveSelf());
    runtime.RunFrames(138); // 2.9 s
    EXPECT_TRUE(celebration->ActiveSelf());
    // Still empty at 2.9 seconds: the service hears of the celebration when it ends, not when it
    // starts.
    EXPECT_TRUE(dungeons.Celebrated.empty());
    runtime.RunFrames(12); // 3.1 s
    EXPECT_FALSE(celebration->ActiveSelf());
    EXPECT_EQ(dungeons.Celebrated, std::vector<int32_t>{1});
    EXPECT_FALSE(finished.CelebrateOnFinish);

    Close<ListHost>();
    Show<ListHost>();
    // One second is well past the half-second start, so a repeated celebration would be visible by
    // now.
    runtime.RunFrames(60);
    EXPECT_FALSE(celebration->ActiveSelf()) << "shown again, it does not celebrate";
    EXPECT_EQ(dungeons.Celebrated.size(), 1u);
}

TEST_F(DungeonHubTest, TheButtonsActOnlyInTheStatesTheyApplyTo)
{
    struct Case
    {
        DungeonState State;
        bool InfoOpens;
        bool UnlockOpens;
        bool EnterEnters;
    };
    // Info and unlock both lead to DungeonEnterScreen, so a locked dungeon opens it from either
    // button. Once unlocked, the unlock button goes quiet and entering works, and a finished
    // dungeon can still be entered.
    for (const Case& each :
         {Case{DungeonState::Inaccessible, false, false, false}, Case{DungeonState::Locked, true, true, false},
          Case{DungeonState::Unlocked, true, false, true}, Case{DungeonState::Finished, true, false, true}})
    {
        SCOPED_TRACE(static_cast<int>(each.State));
        dungeons.Entered.clear();
        // The dungeons of earlier passes stay in the service, so the Silver list grows from one
        // tile to four. The tile is therefore searched by its data pointer and not taken by index.
        DungeonData& dungeon = dungeons.Add(DungeonClass::Silver, each.State);
        listClass = DungeonClass::Silver;
        Show<ListHost>();
        DungeonWidget* tile = nullptr;
        for (DungeonWidget* shown : ShownTiles())
            if (shown->Data() == &dungeon)
                tile = shown;
        ASSERT_NE(tile, nullptr);
        // Presses one of the tile's buttons and tells whether the detail screen opened for this
        // very dungeon. It closes that screen again and waits until it has left the stack;
        // otherwise the second press would find the screen of the first and report a false
        // success.
        const auto opens = [&](void (DungeonWidget::*press)())
        {
            (tile->*press)();
            runtime.RunFrames(2);
            DungeonEnterScreen* detail = Open<DungeonEnterScreen>();
            const bool opened = detail != nullptr && detail->Data() == &dungeon;
            if (detail != nullptr)
            {
                detail->CloseScreenSilent();
                runtime.RunUntil([this] { return Open<DungeonEnterScreen>() == nullptr; });
            }
            return opened;
        };
        EXPECT_EQ(opens(&DungeonWidget::OpenDungeonMainScreen), each.InfoOpens);
        EXPECT_EQ(opens(&DungeonWidget::UnlockDungeon), each.UnlockOpens);
        tile->OpenDungeon();
        // The recorded ids must be exactly this one, so an entry made twice or for another dungeon
        // fails just like a missing one. Entered is cleared at the start of each pass for this
        // comparison.
        EXPECT_EQ(dungeons.Entered == std::vector<int32_t>{dungeon.ID}, each.EnterEnters);
        Close<ListHost>();
    }
}

TEST_F(DungeonHubTest, ATileShowsItsProgressWithoutAnimation)
{
    dungeons.Add(DungeonClass::Gold, DungeonState::Unlocked).Progress = 0.4f;
    Show<ListHost>();
    Scripts::UI::ProgressBar* bar = ShownTiles().at(0)->m_ProgressBar.Get();
    EXPECT_FLOAT_EQ(bar->m_Progress.Get()->FillAmount(), 0.4f);
    // The fill is already at 0.4 with no frames run after the show, and a finished pending fill
    // confirms that no animation is still on its way there.
    EXPECT_TRUE(bar->PendingFill().Done);
}

TEST_F(DungeonHubTest, TheEntryButtonOpensTheHubOnlyOnceTheGamesAssetDeliveryExists)
{
    locks.Initialize(context);
    EntryHost* host = Show<EntryHost>();
    Engine::UI::Button* entry = host->Owner()->GetComponentInChildren<DungeonEntryButtonWidget>()->m_Button.Get();
    entry->Press();
    runtime.RunFrames(3);
    // The press must be harmless while the service is missing: three frames pass and the hub is
    // still not on the stack.
    EXPECT_EQ(Open<DungeonMainScreen>(), nullptr) << "no delivery yet";

    Scripts::Testing::TestAssetDelivery delivery;
    // The service joins a context already in use, and the same button is pressed again. The button
    // must therefore look for the delivery when pressed; a lookup made once at its setup would
    // miss it.
    context.DependencyManager().Register(std::vector<Descriptor>{{delivery.Service.get()}});
    entry->Press();
    // Opening takes some frames, so the test runs until the hub appears instead of fixing a
    // number.
    runtime.RunUntil([this] { return Open<DungeonMainScreen>() != nullptr; });
    EXPECT_NE(Open<DungeonMainScreen>(), nullptr);
}

TEST_F(DungeonHubTest, TheClaimScreenRefusesTheFirstCloseAsTheClaimAndClosesOnTheNext)
{
    DungeonData& dungeon = dungeons.Add(DungeonClass::Bronze, DungeonState::Finished);
    runtime.Await(stack.holder->Show(DungeonFinishClaimScreen::ID, UnitPromotionScreenData{dungeon.ID, false}, true)
                      ->WaitForShow());
    DungeonFinishClaimScreen* claim = Open<DungeonFinishClaimScreen>();
    ASSERT_NE(claim, nullptr);
    // The wait begins before the close, so the test can see the same task change from open to
    // completed.
    Engine::Task<> claimed = claim->WaitForClaim();
    EXPECT_FALSE(claimed.IsCompleted());

    // Goes to the holder without waiting for the close to finish, since the screen is expected to
    // stay. Five frames give it time to refuse.
    stack.holder->Close(DungeonFinishClaimScreen::ID);
    runtime.RunFrames(5);
    EXPECT_NE(Open<DungeonFinishClaimScreen>(), nullptr) << "the first close is refused";
    EXPECT_TRUE(claimed.IsCompleted()) << "and counts as the claim";

    // The claim has been made by now, so this close goes through and can be awaited.
    Close<DungeonFinishClaimScreen>();
    EXPECT_EQ(Open<DungeonFinishClaimScreen>(), nullptr);
}

// Shows the same screen three times with different data: a dungeon without a chest, one with a
// chest, and a promotion. Carrying anything over from one show to the next would give a wrong
// text, icon or claim state.
TEST_F(DungeonHubTest, TheClaimScreenDescribesADungeonOrAPromotionAndShowsTheRewardChest)
{
    DungeonData& plain = dungeons.Add(DungeonClass::Bronze, DungeonState::Finished);
    DungeonData& chested = dungeons.Add(DungeonClass::Silver, DungeonState::Finished);
    auto chest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    chest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
    auto type = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
    auto sprite = Engine::Render::Sprite::CreatePlaceholder("chest", 4, 4);
    type->Icon = std::make_shared<Engine::SpriteAsset>(sprite);
    chest->Chest->Type = type;
    // Chests are keyed by dungeon id. Id 2 gets one and id 1 does not, so the fake reports no
    // chest for the first show.
    dungeons.Chests[chested.ID] = chest;
    Miskana::Settings::MapPromotionSettings gate;
    // The promotion is registered under 9, an id no dungeon has here, so a mix-up of the two kinds
    // could not find a dungeon by accident.
    promotions.Add(9, &gate);

    const auto show = [this](UnitPromotionScreenData data)
    {
        runtime.Await(stack.holder->Show(DungeonFinishClaimScreen::ID, data, true)->WaitForShow());
        return Open<DungeonFinishClaimScreen>();
    };
    // Claims before closing. Without the claim the screen would refuse this close and stay for the
    // next show.
    const auto dismiss = [this](DungeonFinishClaimScreen* claim)
    {
        claim->ClaimDungeon();
        Close<DungeonFinishClaimScreen>();
    };
    DungeonFinishClaimScreen* claim = show({plain.ID, false});
    const std::shared_ptr<Engine::Render::Sprite> defaultIcon = claim->m_MainRewardIcon.Get()->GetSprite();
    // The prefix marks a term without a translation; the rest is the fallback text that Add made
    // from id 1.
    EXPECT_EQ(claim->m_Description.Get()->GetText(), "[Not Localized] finished 1");
    EXPECT_EQ(claim->m_MainRewardIcon.Get()->GetSprite(), defaultIcon) << "no chest leaves the template's icon";
    dismiss(claim);

    claim = show({chested.ID, false});
    // The icon comes by way of the chest's type, so the very sprite set on the type above must
    // arrive in the image.
    EXPECT_EQ(claim->m_MainRewardIcon.Get()->GetSprite(), sprite);
    dismiss(claim);

    // The flag makes 9 a promotion id instead of a dungeon id, and the text then comes from the
    // screen's own term and not from dungeon settings.
    claim = show({9, true});
    EXPECT_EQ(claim->m_Description.Get()->GetText(), claim->m_PlatinumVariantTerm.GetTranslation());
    // The show before this one ended with a claim, so a claim state that outlived its screen data
    // would be true here.
    EXPECT_FALSE(claim->Claimed()) << "cleared at every setup";
    dismiss(claim);
}
