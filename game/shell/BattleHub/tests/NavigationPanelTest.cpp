/*
 * Tests the navigation bar inside a popup that the fixture's holder shows, and the short countdown
 * text of the trophy tab. The fixture points g_Locks at its own conditions, registers the two
 * template builders and the fake map service, and only then shows the popup, because the popup's
 * builder reads g_Locks to wire the tabs. The tests flip those shared conditions, call the bar or
 * press a tab, and read back active flags, the bar's x scale and the screens on the stack. The
 * countdown test and the last test use no fixture.
 */
#include "game/ShellTesting/HolderFixture.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/Campaing/IDefaultMapService.h"
#include "game/Map/MapScreen.h"

#include <memory>
#include <optional>
#include <stdexcept>

using namespace HolderTesting;
using namespace Scripts::Runtime::UI::Navigation;
using Scripts::Runtime::Conditions::ConditionCollection;
using Scripts::Runtime::Conditions::ConditionDefinition;
using Scripts::Runtime::Rewards::ConditionType;

namespace
{
    class FakeCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit FakeCondition(bool value) : Value(value) {}
        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            (void)locator;
            // Counted so that a test can tell one hand-over of the context from none or several.
            ++ContextsSet;
        }
        bool IsTrue() override { return Value; }
        std::string_view TypeName() const override { return "FakeCondition"; }
        bool Value;
        int ContextsSet = 0;
    };

    // Hands out the one condition the test flips.
    class SharedConditionDefinition final : public ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(SharedConditionDefinition, ConditionDefinition);
        explicit SharedConditionDefinition(std::shared_ptr<FakeCondition> condition) : Condition(std::move(condition))
        {
        }
        // Returns the very object that Locks holds, so a flip of Value in a test reaches the tab
        // without rebuilding it. A new condition per call would cut that link.
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override { return Condition; }
        std::shared_ptr<FakeCondition> Condition;
    };

    class FakeDefaultMap final : public Scripts::Runtime::Campaing::IDefaultMapService
    {
    public:
        ENGINE_DECLARE_BASES(FakeDefaultMap, Scripts::Runtime::Campaing::IDefaultMapService);
        Engine::Task<Scripts::Runtime::Map::MapLoadSetup> GetDefaultMap() override
        {
            ++Asked;
            Scripts::Runtime::Map::MapLoadSetup setup;
            // The flag and the position 3, 4 are markers. The map test looks for them in the data
            // its screen received, which ties that data to this service.
            setup.OverridePlayerPos = true;
            setup.PlayerPosOverride = {3, 4};
            co_return setup;
        }
        int Asked = 0;
    };

    // A map screen that keeps what it was shown with.
    class RecordingMapScreen : public Engine::Behaviour<RecordingMapScreen, MapScreen>
    {
    public:
        // Stays empty until a show reaches the set-up below, so a screen that was never set up
        // differs from one shown with default data.
        std::optional<MapScreenData> Shown;

    protected:
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override
        {
            // The base version is not called and the returned task is already complete, so this
            // step only keeps the data and adds no wait to the show.
            Shown = std::move(data);
            return Engine::Task<>::CompletedTask();
        }
    };

    // The shared conditions the bar's tabs are built with; the tests flip them.
    struct Locks
    {
        // With these start values the first refresh shows Battle and Map and hides Cards.
        std::shared_ptr<FakeCondition> Battle = std::make_shared<FakeCondition>(true);
        std::shared_ptr<FakeCondition> Cards = std::make_shared<FakeCondition>(false);
        std::shared_ptr<FakeCondition> Map = std::make_shared<FakeCondition>(true);
    };
    // HostTemplate is registered as a plain function without parameters, so it reaches the running
    // test's conditions through this pointer. It reads the pointer without a null check, so the
    // popup may only be built while a fixture is alive.
    Locks* g_Locks = nullptr;

    // A tab of a screen the test never opens, shown only by its lock.
    class LockedTab : public Engine::Behaviour<LockedTab, NavigationItem>
    {
    public:
        // Names itself as its screen, a type that no lookup in these tests asks for.
        const Engine::TypeInfo& GetScreenType() const override { return Engine::TypeInfo::Of<LockedTab>(); }

    protected:
        void OnShowScreen() override {}
    };

    // The bar must already carry its NavigationPanel, since the result of the lookup is used
    // unchecked. Tabs join Navigators in the order of the calls.
    template <typename T> T* Tab(Engine::SceneObject* bar, const char* name, std::shared_ptr<FakeCondition> lock)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, bar);
        object->AddComponent<Engine::UI::LayoutRect>();
        auto* tab = object->AddComponent<T>();
        tab->m_Button = object->AddComponent<Engine::UI::Button>();
        // A null lock leaves m_UnlockCondition as the component made it, which is how the trophy
        // tab is built.
        if (lock)
            tab->m_UnlockCondition = ConditionCollection(
                ConditionType::And, {{std::make_shared<SharedConditionDefinition>(std::move(lock)), true}});
        bar->GetComponent<NavigationPanel>()->Navigators.emplace_back(tab);
        return tab;
    }

    Engine::SceneObject* HostTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Host");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<SettingsPopup>()->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        Engine::SceneObject* bar = Engine::SceneObject::Create("Navigation", root);
        bar->AddComponent<Engine::UI::LayoutRect>();
        bar->AddComponent<NavigationPanel>();
        // The slide works on the x scale, 0 for hidden and 1 for shown, so the bar starts out
        // hidden without being inactive.
        bar->GetTransform()->SetLocalScale({0, 1, 1});
        Tab<BattleScreenNavigation>(bar, "Battle", g_Locks->Battle);
        Tab<LockedTab>(bar, "Cards", g_Locks->Cards);
        // Its condition holds, and still it is never shown.
        Tab<TrophyScreenNavigation>(bar, "Trophy", nullptr);
        auto* map = Tab<MapScreenNavigationItem>(bar, "Map", g_Locks->Map);
        Engine::SceneObject* feedback = Engine::SceneObject::Create("Feedback", map->Owner());
        // Starts inactive, so that finding it active after a press shows that the press turned it
        // on.
        feedback->SetActive(false);
        map->m_ClickFeedbackGO = feedback;
        return root;
    }

    // The recording subclass sits where a MapScreen is expected. A lookup by MapScreen finds it,
    // and the test casts it down to read what it kept.
    Engine::SceneObject* MapTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<RecordingMapScreen>()->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        return root;
    }
} // namespace

TEST(NavigationCountdown, ShowsAtMostTwoComponentsAndDropsASecondOneThatReadsZero)
{
    struct Case
    {
        Engine::TimeSpan Interval;
        const char* Expected;
    };
    // Four numbers are days, hours, minutes and seconds; three start at hours. 8 days 3 hours is
    // one week and one day, and the hours are cut as a third component: "1W 1d". In 7 days 30
    // minutes the empty days and hours are skipped and do not use up the second place: "1W 30m".
    // Zero still gives a text, "0s".
    const Case cases[] = {
        {Engine::TimeSpan(8, 3, 0, 0), "1W 1d"},   {Engine::TimeSpan(2, 5, 3), "2h 5m"},
        {Engine::TimeSpan(0, 5, 0), "5m"},         {Engine::TimeSpan(0, 0, 45), "45s"},
        {Engine::TimeSpan::Zero(), "0s"},          {Engine::TimeSpan(14, 0, 0, 0), "2W"},
        {Engine::TimeSpan(7, 0, 30, 0), "1W 30m"}, {Engine::TimeSpan(1, 2, 3, 4), "1d 2h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrophyScreenNavigation::FormatTimeIntervalCountdownShort(c.Interval, true, false), c.Expected)
            << c.Expected;
    EXPECT_EQ(TrophyScreenNavigation::FormatTimeIntervalCountdownShort(Engine::TimeSpan(0, 5, 0), false, false), "5m");
    // With the last argument true, 45 seconds give an empty text, where the table above, with
    // false, expects "45s".
    EXPECT_EQ(TrophyScreenNavigation::FormatTimeIntervalCountdownShort(Engine::TimeSpan(0, 0, 45), true, true), "");
}

class NavigationPanelTest : public HolderFixture
{
protected:
    NavigationPanelTest()
    {
        // Has to come before the show below, which builds the tabs. Members are constructed before
        // this body runs, so locks already holds its conditions.
        g_Locks = &locks;
        Engine::TemplateRegistry::Register("test/Popup", HostTemplate, true);
        Engine::TemplateRegistry::Register("test/Map", MapTemplate, true);
        // Registered by address, so the count a test reads from defaultMap is the one raised by
        // the calls.
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{&defaultMap}});
        ShowHub();
        auto shown = holder->Show(SettingsPopup::ID);
        host = runtime.Await(shown->WaitForShow());
        bar = host->Owner()->GetComponentInChildren<NavigationPanel>(true);
    }
    // The conditions die with the fixture, so the pointer is cleared rather than left dangling for
    // the next test.
    ~NavigationPanelTest() override { g_Locks = nullptr; }

    // Reads the tab's own flag and not that of its parents, so a tab can count as shown while the
    // bar itself is inactive.
    bool Shown(const char* tab) const
    {
        for (const auto& navigator : bar->Navigators)
            if (navigator->Owner()->Name() == tab)
                return navigator->Owner()->ActiveSelf();
        // Without this failure a misspelt name would return false and quietly satisfy an
        // EXPECT_FALSE.
        ADD_FAILURE() << "no tab " << tab;
        return false;
    }
    float ScaleX() const { return bar->Owner()->GetTransform()->LocalScale().x; }

    Locks locks;
    FakeDefaultMap defaultMap;
    SettingsPopup* host = nullptr;
    NavigationPanel* bar = nullptr;
};

TEST_F(NavigationPanelTest, TabsFollowTheirConditionsTheTrophyTabNeverShowsAndAnAllLockedBarHides)
{
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Navigators.size(), 4u);
    EXPECT_EQ(locks.Battle->ContextsSet, 1) << "the conditions get their context at the bar's initialisation";

    bar->RefreshNavigators(false);
    EXPECT_TRUE(Shown("Battle"));
    EXPECT_FALSE(Shown("Cards"));
    EXPECT_FALSE(Shown("Trophy"));
    EXPECT_TRUE(Shown("Map"));
    EXPECT_TRUE(bar->Owner()->ActiveSelf());

    // Cards is still locked, so no lock holds now. The trophy tab has no lock at all, yet it does
    // not keep the bar visible.
    locks.Battle->Value = false;
    locks.Map->Value = false;
    bar->RefreshNavigators(true);
    EXPECT_FALSE(bar->Owner()->ActiveSelf()) << "no tab shown: the bar hides";
    EXPECT_TRUE(bar->LastRefreshFromMainScreen());

    // A bar that hid itself is not stuck: the next refresh that finds a tab to show activates it
    // again.
    locks.Cards->Value = true;
    bar->RefreshNavigators(false);
    EXPECT_TRUE(bar->Owner()->ActiveSelf());
    EXPECT_TRUE(Shown("Cards"));
    EXPECT_FALSE(Shown("Trophy"));

    // Battle and Map are both locked at this point, so the lookup goes by screen type and does not
    // depend on what is shown. A type without a tab gives null.
    EXPECT_EQ(bar->GetNavigator(Engine::TypeInfo::Of<MapScreen>())->Owner()->Name(), "Map");
    EXPECT_EQ(bar->GetNavigator(Engine::TypeInfo::Of<BattleScreen>())->Owner()->Name(), "Battle");
    EXPECT_EQ(bar->GetNavigator(Engine::TypeInfo::Of<SettingsPopup>()), nullptr);
}

TEST_F(NavigationPanelTest, ShowingAShownBarOnlyRefreshesAndHidingAHiddenBarChangesNothing)
{
    bar->ShowBar(false);
    EXPECT_TRUE(bar->visible);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    locks.Cards->Value = true;
    // 0.5 is a value at which no slide ends. If it is still there after ten frames, nothing has
    // written to the scale.
    bar->Owner()->GetTransform()->SetLocalScale({0.5f, 1, 1});
    bar->ShowBar(true);
    EXPECT_TRUE(Shown("Cards")) << "the tabs were refreshed";
    runtime.RunFrames(10);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f) << "no new slide";

    bar->HideBar(false);
    EXPECT_FALSE(bar->visible);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
    locks.Cards->Value = false;
    // The same trick for hiding, with 0.25. The Cards lock is closed as well, so a refresh would
    // be noticed by its tab going away.
    bar->Owner()->GetTransform()->SetLocalScale({0.25f, 1, 1});
    bar->HideBar(true);
    runtime.RunFrames(10);
    EXPECT_FLOAT_EQ(ScaleX(), 0.25f);
    EXPECT_TRUE(Shown("Cards")) << "a hide does not refresh";
}

TEST_F(NavigationPanelTest, AnInactiveBarSlidesAtOnceAnActiveOneOverATenthOfASecond)
{
    // All tabs locked: the refresh of Show leaves the bar inactive.
    locks.Battle->Value = false;
    locks.Map->Value = false;
    // An animation is asked for, yet the scale must be right with no frame run in between.
    bar->ShowBar(true);
    EXPECT_FALSE(bar->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "at once";
    EXPECT_FLOAT_EQ(bar->Owner()->GetTransform()->LocalScale().y, 1.0f);
    bar->HideBar(true);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);

    locks.Battle->Value = true;
    // At 0.02 s a frame, a slide of 0.1 s takes about five frames. The bounds of 4 and 7 below
    // leave room for a frame more or less at either end.
    runtime.SetFixedStep(0.02);
    bar->ShowBar(true);
    EXPECT_TRUE(bar->Owner()->ActiveSelf());
    EXPECT_LT(ScaleX(), 1.0f) << "animated";
    std::vector<float> seen;
    // The limit of eight frames ends the loop even if the slide never arrives, and the check after
    // it then fails.
    for (int frame = 0; frame < 8 && ScaleX() < 1.0f; ++frame)
    {
        runtime.RunFrames(1);
        seen.push_back(ScaleX());
    }
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    ASSERT_GE(seen.size(), 4u) << "about five frames of 0.02 s";
    EXPECT_LE(seen.size(), 7u);
    // In-out sine: slow at both ends, fastest in the middle.
    const float first = seen[0];
    // If the frames fall at 0.2, 0.4 and 0.6 of the slide, the scale reads about 0.10, 0.35 and
    // 0.65. The first step is then 0.10 and this one 0.31, where a linear slide would give 0.2 for
    // both. The size check above also guards these indexes.
    const float middle = seen[2] - seen[1];
    EXPECT_LT(first, middle);
    EXPECT_TRUE(bar->visible);
}

TEST_F(NavigationPanelTest, TheMapTabOpensTheDefaultMapWithTheBarOnAndItsFeedbackUntilShownAgain)
{
    auto* map = dynamic_cast<MapScreenNavigationItem*>(bar->GetNavigator(Engine::TypeInfo::Of<MapScreen>()));
    ASSERT_NE(map, nullptr);
    map->m_Button->Press();
    EXPECT_TRUE(map->m_ClickFeedbackGO->ActiveSelf());
    // The tab gets its map from a task, so the screen is waited for, while the feedback was
    // already checked right after the press.
    runtime.RunUntil([&] { return holder->GetOnStack<MapScreen>(true) != nullptr; });

    auto* shown = dynamic_cast<RecordingMapScreen*>(holder->GetOnStack<MapScreen>(true));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->Shown.has_value());
    EXPECT_TRUE(shown->Shown->Navigation);
    EXPECT_TRUE(shown->Shown->MapSetup.OverridePlayerPos) << "the default map's set-up";
    EXPECT_FLOAT_EQ(shown->Shown->MapSetup.PlayerPosOverride.x, 3.0f);
    EXPECT_FALSE(shown->Shown->ForceMapReload);
    EXPECT_EQ(defaultMap.Asked, 1);

    // Closing the map brings the popup with the bar back to the top, and that is what switches the
    // feedback off, not the map's opening.
    holder->Close(MapScreen::ID);
    runtime.RunFrames(3);
    EXPECT_FALSE(map->m_ClickFeedbackGO->ActiveSelf()) << "hidden when its screen shows again";
}

TEST_F(NavigationPanelTest, TheBattleTabClosesEverythingAboveTheHub)
{
    bar->RefreshNavigators(false);
    bar->GetNavigator(Engine::TypeInfo::Of<BattleScreen>())->ShowScreen();
    runtime.RunFrames(3);
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);
    // The fixture left its popup above the hub. One entry remains, and the line above shows it to
    // be the battle screen.
    EXPECT_EQ(holder->StackCount(), 1);
}

TEST(NavigationPanel, ItsInitialisationFailsWithoutTheScreenHolderLocator)
{
    Engine::Testing::HeadlessRuntime runtime;
    // Nothing is registered in this context, and the bar is created by hand, so Initialize is
    // called directly and its exception reaches the test.
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
    auto* bar = Engine::SceneObject::Create("Navigation")->AddComponent<NavigationPanel>();
    EXPECT_THROW(bar->Initialize(context), std::invalid_argument);
}
