// The dungeon entry screen on a real screen stack with its own template: the buttons each state
// and opener shows, unlocking (a dungeon, a promotion gate, a player who cannot pay), entering,
// going to a gate on the map, what the screen tells as it hides, and the promotion gate tiles
// that open it.
#include "game/MapGates/DungeonEnterScreen.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Heroes/Fraction.h"
#include "game/Map/MapScreen.h"
#include "game/MapGates/MapPromotionWidget.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/FakeShopOpener.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapPromotionSettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Units/UnitConditions.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"
#include "game/WorldmapTesting/FakeMapPromotions.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DungeonEnterTesting
{
    // A screen that a promotion tile list sits on.
    class TileHost : public Korvel::Framework::Screens::ScreenView<TileHost>
    {
    };
} // namespace DungeonEnterTesting

namespace
{
    using DungeonEnterTesting::TileHost;
    using Scripts::Runtime::Dungeons::DungeonData;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::MapPromotionsPanelWidget;
    using Scripts::Runtime::Dungeons::MapPromotionWidget;
    using Scripts::Runtime::Map::DungeonClass;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::MapScreen;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Channels = Scripts::Runtime::Events::ChannelId::Dungeons;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // One message of the dungeon channel as it was received. Both messages the fixture listens to
    // carry an id and a class, so this record serves both lists. The defaulted equality lets a
    // test compare a whole vector, which checks count, order and payload in one line.
    struct Told
    {
        int32_t Id;
        DungeonClass Class;
        bool operator==(const Told&) const = default;
    };

    // Writes down the map loads the map screen asks for.
    class RecordingMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(RecordingMaps, MapServiceStub);
        // Stores the request and finishes at once, so a screen that awaits the load is not held
        // up. The cancellation token is ignored. Loaded becomes the map's id, or -1 when the setup
        // names no map.
        Engine::Task<void> LoadMapAsync(Scripts::Runtime::Map::MapLoadSetup setup, Engine::CancellationToken) override
        {
            Loads.push_back(setup);
            Loaded = setup.Map != nullptr ? setup.Map->Id : -1;
            co_return;
        }
        // Requests in the order they came, including those without a map, so a test can tell one
        // load from two.
        std::vector<Scripts::Runtime::Map::MapLoadSetup> Loads;
    };

    // What entering a dungeon shows.
    Engine::Task<> ShowMap(Korvel::Framework::Screens::IScreenHolder& holder)
    {
        // Waits until the map is really shown before it returns. As the Entering hook of the
        // dungeon service this puts the map over the entry screen while the purchase is still
        // running.
        co_await holder.Show(MapScreen::ID, Scripts::Runtime::Screens::MapScreenData{}, true)->WaitForShow();
    }

    // A constraint that can be recognised in the panel by its text. The name goes into the view
    // context unchanged, so the view built from it should read "no dragons".
    class NamedConstraint final : public Scripts::Runtime::Units::UnitTemplateConstrain
    {
    public:
        std::string Name() const override { return "no dragons"; }
        // Refuses without looking at the template, so a null one is fine too.
        bool IsConditionMet(const Core::IUnitTemplate*) const override { return false; }
        void FillViewContext(Scripts::Runtime::Presentation::CombatModificatorViewContext& context) override
        {
            context.WithText(Name());
        }
    };

    // Holds one dungeon (id 12, gold, 300 gems) and one promotion gate (id 5, platinum, 50 gems on
    // map 41). The ids all differ, currency 7 included, so an expectation fails if the screen
    // passes on the wrong one.
    class DungeonEnterScreenTest : public ::testing::Test
    {
    protected:
        DungeonEnterScreenTest()
        {
            gems = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            gems->SetId(7);
            dungeonSettings.Id = 12;
            dungeonSettings.DungeonClass = DungeonClass::Gold;
            dungeonSettings.UnlockCost.Currency = gems;
            dungeonSettings.UnlockCost.Amount = 300;
            dungeons.Records[12].ID = 12;
            // The record points at the fixture's settings. They are declared before the service,
            // so they are destroyed after it.
            dungeons.Records[12].Settings = &dungeonSettings;
            gateSettings.Id = 5;
            gateSettings.MapID = 41;
            gateSettings.MapPosition = {3, -2};
            gateSettings.PromotionClass = DungeonClass::Platinum;
            gateSettings.UnlockCost.Currency = gems;
            gateSettings.UnlockCost.Amount = 50;
            // The gate is handed over by address, so a test can still change its class afterwards
            // and have the next showing follow.
            promotions.Add(5, &gateSettings);

            stack.RegisterTemplate<DungeonEnterScreen>(DungeonEnterScreen::TemplateAddress,
                                                       &DungeonEnterScreen::BuildTemplate);
            stack.RegisterPlain<Scripts::Testing::ShopStandIn>("Shop");
            // The map covers what is under it, as the game's does.
            stack.RegisterTemplate<MapScreen>("test/Map",
                                              []
                                              {
                                                  Engine::SceneObject* root =
                                                      Engine::SceneObject::CreateTemplate("MapScreen");
                                                  root->AddComponent<Engine::UI::LayoutRect>();
                                                  root->AddComponent<MapScreen>()->m_IsTransparentScreen = false;
                                                  return root;
                                              });
            locator.Holder = stack.holder;
            // Descriptors hold addresses of fixture members. They are registered before Start
            // receives the context, so the screens find their services from the first showing.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&dungeons}, {&promotions}, {&shops}, {&locator}, {&maps}});
            stack.Start(context, runtime);
            // The callbacks write into the fixture's own lists through this, which ties the
            // subscriptions to the fixture's lifetime; the destructor ends them explicitly.
            left.Add(Channels::DUNGEON_ENTRY_LEFT, Engine::Delegate<void(int32_t, DungeonClass)>(
                                                       [this](int32_t id, DungeonClass which) {
                                                           Left.push_back({id, which});
                                                       }));
            left.Add(Channels::PROMOTION_GATE_OPENED, Engine::Delegate<void(int32_t, DungeonClass)>(
                                                          [this](int32_t id, DungeonClass which) {
                                                              GateOpened.push_back({id, which});
                                                          }));
        }
        ~DungeonEnterScreenTest() override
        {
            // Comes before the stack stops, so a message sent by a screen that goes down during
            // teardown is no longer recorded. It also cannot be left to the member's own
            // destruction: Left and GateOpened are declared after the subscriptions and would be
            // gone first.
            left.Stop();
            stack.Stop();
            // The message channels are shared between tests, so they are reset to give the next
            // one a fresh start.
            Korvel::Framework::Core::Messages::Reset();
        }

        // Replaces the usual player action: shows the screen, runs the runtime until it is up,
        // then fetches it from the stack. The data goes in by pointer, so the record must outlive
        // the screen.
        DungeonEnterScreen* Show(DungeonData* data)
        {
            runtime.Await(stack.holder->Show(DungeonEnterScreen::ID, data, true)->WaitForShow());
            return Open();
        }
        // Null when no entry screen is on the stack. The tests poll it after a close to know when
        // the next showing may start.
        DungeonEnterScreen* Open() const { return stack.holder->GetOnStack<DungeonEnterScreen>(false); }

        // The promotion gate as a mini dungeon.
        DungeonData* Gate(bool fromMap, DungeonState state = DungeonState::Locked)
        {
            // One entry is reused by every call and starts from default values, so no flag of an
            // earlier showing remains. The returned address is the same each time, so close the
            // previous gate screen before calling again.
            gateEntry = DungeonData{};
            gateEntry.ID = 5;
            gateEntry.State = state;
            gateEntry.Settings = &gateEntrySettings;
            // Just the price is copied. Map, position and class stay in gateSettings, which the
            // promotions service knows under id 5.
            gateEntrySettings.UnlockCost = gateSettings.UnlockCost;
            gateEntry.IsMiniDungeon = true;
            // Decides what a locked gate offers: opened from the map it can be unlocked on the
            // spot, opened from the list it offers the way to the gate instead.
            gateEntry.OpenedFromMap = fromMap;
            return &gateEntry;
        }

        // Asks for the hierarchy and not for the button's own flag, so a button inside a hidden
        // group counts as not shown.
        static bool Active(const Engine::ObjectRef<Engine::UI::Button>& button)
        {
            return button.Get()->Owner()->ActiveInHierarchy();
        }
        // Needs both conditions, because a hidden button may still have its interactable flag set.
        static bool Pressable(const Engine::ObjectRef<Engine::UI::Button>& button)
        {
            return Active(button) && button.Get()->Interactable();
        }

        // Declared first and so destroyed last, after the services, the context and the stack that
        // work with it. The settings likewise come before the services that point at them.
        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems;
        Miskana::Settings::DungeonSettings dungeonSettings;
        Miskana::Settings::MapPromotionSettings gateSettings;
        Miskana::Settings::DungeonSettings gateEntrySettings;
        DungeonData gateEntry;
        Scripts::Testing::DungeonServiceStub dungeons;
        Scripts::Testing::FakeMapPromotions promotions;
        Scripts::Testing::FakeShopOpener shops;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        RecordingMaps maps;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
        // The subscriptions themselves; the capitalised Left below is the list they fill.
        Korvel::Framework::Core::MessageSubscriptions left;
        std::vector<Told> Left;
        std::vector<Told> GateOpened;
    };
} // namespace

// Runs one showing per row of a table. Each row picks the dungeon record or the gate, sets its
// state, and compares the buttons and the details block with the row.
TEST_F(DungeonEnterScreenTest, TheButtonsFollowTheStateAndWhoOpenedTheScreen)
{
    struct Case
    {
        const char* Name;
        bool Gate;
        bool FromMap;
        DungeonState State;
        // Shown and pressable are separate columns because an undiscovered dungeon has its unlock
        // button visible but disabled: Unlock is true there and UnlockPressable false.
        bool Unlock;
        bool UnlockPressable;
        bool Enter;
        // Compared with Pressable, so false here covers both a hidden button and a disabled one.
        bool Go;
    };
    for (const Case& each : {
             Case{"undiscovered dungeon", false, false, DungeonState::Inaccessible, true, false, false, false},
             Case{"locked dungeon", false, false, DungeonState::Locked, true, true, false, false},
             Case{"unlocked dungeon", false, false, DungeonState::Unlocked, false, false, true, false},
             Case{"finished dungeon", false, false, DungeonState::Finished, false, false, true, false},
             Case{"gate on the map", true, true, DungeonState::Locked, true, true, false, false},
             Case{"gate in the list", true, false, DungeonState::Locked, false, false, false, true},
         })
    {
        SCOPED_TRACE(each.Name);
        // Has no part in the gate rows, which pass their state through Gate.
        dungeons.Records[12].State = each.State;
        DungeonEnterScreen* screen = Show(each.Gate ? Gate(each.FromMap, each.State) : &dungeons.Records[12]);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Active(screen->m_UnlockDungeon), each.Unlock);
        EXPECT_EQ(Pressable(screen->m_UnlockDungeon), each.UnlockPressable);
        EXPECT_EQ(Active(screen->m_EnterButton), each.Enter);
        EXPECT_EQ(Pressable(screen->m_GoButton), each.Go);
        // Exactly one of the two detail blocks is on, and the choice follows the kind of data
        // alone: both gate rows show the mini dungeon block, wherever they were opened from.
        EXPECT_EQ(screen->MiniDungeonDetails.Get()->ActiveSelf(), each.Gate);
        EXPECT_EQ(screen->DefaultDetails.Get()->ActiveSelf(), !each.Gate);
        screen->CloseScreenSilent();
        // The close takes effect over the following frames. Without the wait, the next row's Open
        // could find this row's screen, and Gate would rewrite the entry it still shows.
        runtime.RunUntil([this] { return Open() == nullptr; });
    }
}

// Calls the handlers directly, because the buttons for them are hidden or disabled in some of
// these states. The handlers themselves must therefore check the state and not rely on the
// buttons.
TEST_F(DungeonEnterScreenTest, PressesThatDoNotApplyToTheStateLeaveTheScreenUp)
{
    for (DungeonState state : {DungeonState::Unlocked, DungeonState::Finished})
    {
        dungeons.Records[12].State = state;
        DungeonEnterScreen* screen = Show(&dungeons.Records[12]);
        // Awaiting the handler to its end makes the next check meaningful: a close it had caused
        // would already have begun.
        runtime.Await(screen->UnlockDungeon());
        EXPECT_TRUE(screen->IsScreenOnStack()) << "an open dungeon is not bought again";
        screen->CloseScreenSilent();
        runtime.RunUntil([this] { return Open() == nullptr; });
    }
    for (DungeonState state : {DungeonState::Inaccessible, DungeonState::Locked})
    {
        dungeons.Records[12].State = state;
        DungeonEnterScreen* screen = Show(&dungeons.Records[12]);
        runtime.Await(screen->EnterDungeon());
        EXPECT_TRUE(screen->IsScreenOnStack()) << "a closed dungeon is not entered";
        screen->CloseScreenSilent();
        runtime.RunUntil([this] { return Open() == nullptr; });
    }
    // Covers both loops: neither buying an open dungeon nor entering a closed one reached the
    // service.
    EXPECT_TRUE(dungeons.Entered.empty());
}

// Leaving a locked dungeon's entry is told once; buying it is not leaving, even though entering
// covers the screen with the dungeon's map before it closes.
TEST_F(DungeonEnterScreenTest, ALockedDungeonLeftIsToldOnceAndOneBoughtNever)
{
    dungeons.Records[12].State = DungeonState::Locked;
    DungeonEnterScreen* screen = Show(&dungeons.Records[12]);
    // Taken before the key press, so the result of this showing is caught even though the screen
    // is gone when it is read.
    auto finished = screen->WaitToFinish();
    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // One frame between press and release, so that the input system sees the key held down.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    runtime.RunUntil([this] { return Open() == nullptr; });
    EXPECT_FALSE(runtime.Await(finished));
    // A list of one element: exactly one message, with the dungeon's id and class.
    EXPECT_EQ(Left, (std::vector<Told>{{12, DungeonClass::Gold}}));

    // Drops the message of the first half, so the empty list expected below speaks for the
    // purchase alone.
    Left.clear();
    dungeons.Unlockable = true;
    // The holder is copied into the lambda. Entering then shows the map, which hides the entry
    // screen by covering it before the screen closes itself: two moments at which leaving could be
    // told by mistake.
    dungeons.Entering = [holder = stack.holder](int32_t) { return ShowMap(*holder); };
    screen = Show(&dungeons.Records[12]);
    finished = screen->WaitToFinish();
    screen->UnlockDungeonClick();
    runtime.RunUntil([this] { return Open() == nullptr; });
    // Buying goes straight on to entering, without a second press, and does so once.
    EXPECT_EQ(dungeons.Entered, std::vector<int32_t>{12});
    EXPECT_EQ(dungeons.Records[12].State, DungeonState::Unlocked);
    EXPECT_NE(stack.holder->GetOnStack<MapScreen>(true), nullptr);
    // The screen was hidden here as well, so hiding alone is not enough to count as leaving.
    EXPECT_TRUE(Left.empty());
    EXPECT_FALSE(runtime.Await(finished)) << "only a promotion gate answers its opener true";
}

TEST_F(DungeonEnterScreenTest, APlayerWhoCannotPayIsSentToTheShopAtThePriceCurrencyWithoutATell)
{
    // A dungeon and a gate are paid through different services but must fail in the same way.
    // Neither Unlockable nor Affordable is set, so both services refuse the payment.
    for (bool gate : {false, true})
    {
        SCOPED_TRACE(gate ? "promotion gate" : "dungeon");
        // Cleared per pass, so each one has to open the shop exactly once.
        shops.OpenedAt.clear();
        dungeons.Records[12].State = DungeonState::Locked;
        DungeonEnterScreen* screen = Show(gate ? Gate(true) : &dungeons.Records[12]);
        auto finished = screen->WaitToFinish();
        screen->UnlockDungeonClick();
        // The click returns before the shop is up, so the test runs frames until it is on the
        // stack.
        runtime.RunUntil([this] { return stack.holder->GetOnStack<Scripts::Testing::ShopStandIn>(true) != nullptr; });
        EXPECT_EQ(Open(), nullptr);
        // Currency 7 is the gems both prices are in, 300 for the dungeon and 50 for the gate.
        EXPECT_EQ(shops.OpenedAt, std::vector<int32_t>{7});
        EXPECT_FALSE(runtime.Await(finished));
        stack.holder->Close(Scripts::Testing::ShopStandIn::ID);
        // The shop must be gone before the second pass, or the wait above would be met at once by
        // the old one.
        runtime.RunUntil([this] { return stack.holder->GetOnStack<Scripts::Testing::ShopStandIn>(false) == nullptr; });
    }
    // The dungeon was still locked when its screen closed, a case that is otherwise told as
    // leaving. Going to the shop is the exception.
    EXPECT_TRUE(Left.empty());
    EXPECT_TRUE(dungeons.Entered.empty());
}

// The opener learns through WaitToFinish whether the gate was unlocked. The test runs the same
// gate twice, first closed from outside, then bought.
TEST_F(DungeonEnterScreenTest, AGateAnswersTrueOnlyWhenItWasUnlockedHere)
{
    DungeonEnterScreen* screen = Show(Gate(true));
    auto finished = screen->WaitToFinish();
    stack.holder->Close(DungeonEnterScreen::ID);
    EXPECT_FALSE(runtime.Await(finished));

    // From here the fake accepts a payment; in the first half it was left at its default.
    promotions.Affordable = 1;
    screen = Show(Gate(true));
    finished = screen->WaitToFinish();
    screen->UnlockDungeonClick();
    // True is the gate's own answer. A dungeon that was bought and entered finishes with false.
    EXPECT_TRUE(runtime.Await(finished));
    // The purchase goes to the promotions service under the gate's id, once, and the shop is not
    // involved.
    EXPECT_EQ(promotions.Unlocked, std::vector<int32_t>{5});
    EXPECT_TRUE(shops.OpenedAt.empty());
}

// A platinum gate's screen tells the gate was opened at every hide, bought or not; another class
// never does.
TEST_F(DungeonEnterScreenTest, OnlyAPlatinumGateTellsItWasOpenedAndAtEveryHide)
{
    for (DungeonClass which : {DungeonClass::Platinum, DungeonClass::Gold})
    {
        GateOpened.clear();
        // The settings were registered by address, so changing the class here is enough; nothing
        // has to be added again.
        gateSettings.PromotionClass = which;
        // Two showings tell "at every hide" from "the first time": a screen that told once per
        // gate would leave one entry where two are expected.
        for (int showing = 0; showing < 2; ++showing)
        {
            Show(Gate(true));
            stack.holder->Close(DungeonEnterScreen::ID);
            runtime.RunUntil([this] { return Open() == nullptr; });
        }
        EXPECT_EQ(GateOpened, which == DungeonClass::Platinum
                                  ? (std::vector<Told>{{5, DungeonClass::Platinum}, {5, DungeonClass::Platinum}})
                                  : std::vector<Told>{});
    }
    // The gates were locked and left unbought, yet the message for leaving a dungeon is not sent
    // for them, whatever their class.
    EXPECT_TRUE(Left.empty());
}

// Builds the smallest settings tree in which the gate's map can be looked up: a folder with one
// collection that holds one map definition.
TEST_F(DungeonEnterScreenTest, TheGoButtonShowsTheGatesMapWithTheHeroAtTheGate)
{
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;
    // "Id" is the number maps are looked up by and must equal the gate's MapID, 41. "ID" is the
    // generated identity of the settings record, a different thing.
    Json map{{"$type", "MapDefinition"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}, {"Id", 41}};
    Json collection{{"$type", "MapSettingsCollection"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
    collection["$children"] = Json::object();
    collection["$children"]["Map41"] = map;
    Json folder{{"$type", "MapsSettingsFolder"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
    folder["$children"] = Json::object();
    folder["$children"]["Maps"] = collection;
    // Kept in scope to the end of the test, as the screen looks up map 41 in it and the recorded
    // load still refers to that map afterwards.
    Scripts::Testing::SettingsRegistryLoad settings("Maps", folder);

    DungeonEnterScreen* screen = Show(Gate(false));
    screen->GoToPromotionGate();
    // Waits for both effects, the closed screen and the requested load, so the test does not
    // depend on which comes first.
    runtime.RunUntil([this] { return Open() == nullptr && !maps.Loads.empty(); });
    // Stops the test here if no load came, because the lines below index the first one.
    ASSERT_EQ(maps.Loads.size(), 1u);
    ASSERT_NE(maps.Loads[0].Map, nullptr);
    EXPECT_EQ(maps.Loads[0].Map->Id, 41);
    // Position and flag are checked together: the coordinates (3, -2) come from the gate's
    // MapPosition, and the flag says they replace the player's usual place.
    EXPECT_TRUE(maps.Loads[0].OverridePlayerPos);
    EXPECT_EQ(maps.Loads[0].PlayerPosOverride, (Engine::Vector2{3, -2}));
    EXPECT_NE(stack.holder->GetOnStack<MapScreen>(true), nullptr);
    EXPECT_TRUE(Left.empty());
}

// Two factions with three buffs each and one constraint give 2 * 3 + 1 = 7 views, the buffs
// grouped by faction and the constraint last.
TEST_F(DungeonEnterScreenTest, EveryBuffIsListedOncePerBonusFactionBeforeTheConstraints)
{
    dungeons.Records[12].State = DungeonState::Locked;
    DungeonEnterScreen* screen = Show(&dungeons.Records[12]);
    EXPECT_FALSE(screen->m_HeroModificationPanelParent.Get()->ActiveSelf()) << "a dungeon map without environment";

    Core::BattleEnvironmentSetup environment;
    auto factions = std::make_shared<Core::HeroFactionModifiers>();
    // The list is optional, so it has to be created before anything is pushed into it; the same
    // goes for the buffs below.
    factions->BonusFractions.emplace();
    std::vector<std::shared_ptr<Engine::Render::Sprite>> icons;
    for (int id : {1, 2})
    {
        auto faction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
        faction->SetId(id);
        // Gives each faction its own known sprite in the cached slot. The list keeps the sprites
        // alive and lets the views be compared with them by pointer.
        faction->m_CachedIcon = icons.emplace_back(Engine::Render::Sprite::CreatePlaceholder("faction", 4, 4));
        factions->BonusFractions->push_back(faction);
    }
    factions->FactionBuffs.emplace();
    for (int buff = 0; buff < 3; ++buff)
        factions->FactionBuffs->push_back(std::make_shared<Core::UnitBuffCombatModificator>());
    factions->FactionConstraints = std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>{
        std::make_shared<NamedConstraint>()};
    environment.HeroFactionModifiers = factions;
    // Called directly with an environment, because the dungeon record has none and the panel is
    // hidden after the normal show.
    screen->ShowHeroFactionModifiers(&environment);
    EXPECT_TRUE(screen->m_HeroModificationPanelParent.Get()->ActiveSelf());
    const auto& views = screen->m_HeroModificationPanel.Get()->Instances();
    ASSERT_EQ(views.size(), 7u);
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const auto leading = views[i].Get()->GetGraphicVisuals()->GetComponentsInChildren<Engine::UI::Image>(true);
        ASSERT_EQ(leading.size(), 1u);
        // Integer division maps views 0 to 2 to the first faction's icon and views 3 to 5 to the
        // second's. An order by buff first would already fail at view 1.
        EXPECT_EQ(leading[0]->GetSprite(), icons[i / 3]) << "three buffs per faction, with its icon";
    }
    EXPECT_EQ(views[6].Get()->Description.Get()->GetText(), "no dragons");
}

namespace
{
    // A list of one class's gates on a screen of its own.
    class PromotionTilesTest : public DungeonEnterScreenTest
    {
    protected:
        // The base constructor has already started the stack; a template registered after that is
        // still found when the screen is shown.
        PromotionTilesTest()
        {
            stack.RegisterTemplate<TileHost>("test/TileHost",
                                             []
                                             {
                                                 Engine::SceneObject* root =
                                                     Engine::SceneObject::CreateTemplate("TileHost");
                                                 Scripts::Runtime::Screens::Stretch(root);
                                                 root->AddComponent<TileHost>()->m_IsTransparentScreen = true;
                                                 // The panel is built for gold. The platinum gate of
                                                 // the base fixture is registered too, but belongs to
                                                 // another class and gets no tile here.
                                                 MapPromotionsPanelWidget::BuildTemplate(root, DungeonClass::Gold);
                                                 return root;
                                             });
        }

        Miskana::Settings::MapPromotionSettings& GoldGate(int32_t id, DungeonState state)
        {
            // Each settings object has its own heap allocation, so the address given to the
            // promotions service and the returned reference stay valid while the vector grows.
            Miskana::Settings::MapPromotionSettings& settings =
                *goldSettings.emplace_back(std::make_unique<Miskana::Settings::MapPromotionSettings>());
            settings.Id = id;
            settings.PromotionClass = DungeonClass::Gold;
            promotions.Add(id, &settings, state);
            return settings;
        }

        // Shows the host and returns the tiles the player can see, in the panel's order. To see
        // changes made since, close the host before calling again, because the tiles follow the
        // gates at a show.
        std::vector<MapPromotionWidget*> ShownTiles()
        {
            runtime.Await(stack.holder->Show(TileHost::ID, true)->WaitForShow());
            auto* panel =
                stack.holder->GetOnStack<TileHost>(true)->Owner()->GetComponentInChildren<MapPromotionsPanelWidget>();
            std::vector<MapPromotionWidget*> shown;
            // The panel's list may hold empty references or tiles that are switched off; neither
            // counts as shown.
            for (const auto& tile : panel->Tiles())
                if (tile.Get() != nullptr && tile.Get()->Owner()->ActiveSelf())
                    shown.push_back(tile.Get());
            return shown;
        }

        std::vector<std::unique_ptr<Miskana::Settings::MapPromotionSettings>> goldSettings;
    };
} // namespace

// Odd ids are locked and even ids undiscovered, so 21 and 23 open from the enter button while 22
// and 24 need the info button.
TEST_F(PromotionTilesTest, FourGatesGiveFourTilesAndTheUndiscoveredOnesOnlyOpenFromTheirInfo)
{
    for (int32_t id : {21, 22, 23, 24})
        GoldGate(id, id % 2 == 0 ? DungeonState::Inaccessible : DungeonState::Locked);
    const std::vector<MapPromotionWidget*> tiles = ShownTiles();
    ASSERT_EQ(tiles.size(), 4u);
    for (MapPromotionWidget* tile : tiles)
    {
        const int32_t id = tile->Data()->ID;
        SCOPED_TRACE(id);
        const bool undiscovered = id % 2 == 0;
        EXPECT_EQ(tile->m_Description.Get()->GetText(), "Location caption " + std::to_string(id));
        tile->m_EnterButton.Get()->Press();
        // Nothing can be awaited when no screen is expected, so ten frames give a wrongly opened
        // one time to appear.
        runtime.RunFrames(10);
        EXPECT_EQ(Open() != nullptr, !undiscovered);
        if (undiscovered)
            tile->m_InfoButton.Get()->Press();
        // Waits until the screen is fully on the stack, whichever button opened it, before its
        // data and buttons are read.
        runtime.RunUntil([this] { return Open() != nullptr && Open()->IsScreenOnStack(); });
        DungeonEnterScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Data()->ID, id);
        // From the list the player is sent to the gate, not sold it.
        EXPECT_TRUE(Active(screen->m_GoButton));
        EXPECT_FALSE(Active(screen->m_UnlockDungeon));
        // The go button is visible for an undiscovered gate too, but cannot be pressed.
        EXPECT_EQ(screen->m_GoButton.Get()->Interactable(), !undiscovered);
        screen->CloseScreenSilent();
        // The next tile's check that nothing opened needs an empty stack above the host.
        runtime.RunUntil([this] { return Open() == nullptr; });
    }
}

TEST_F(PromotionTilesTest, AGateAddedLaterGetsATileAtTheNextShow)
{
    EXPECT_TRUE(ShownTiles().empty()) << "a class without gates shows no tile";
    // The tiles are brought up to date at a show, so the host has to close before the second call.
    stack.holder->Close(TileHost::ID);
    GoldGate(31, DungeonState::Locked);
    // An unlocked gate keeps its place in the list as well.
    GoldGate(32, DungeonState::Unlocked);
    const std::vector<MapPromotionWidget*> tiles = ShownTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // Tiles follow the order in which the gates were added.
    EXPECT_EQ(tiles[0]->Data()->ID, 31);
    EXPECT_EQ(tiles[1]->Data()->ID, 32);
}
