/*
 * Runs the real combat screen on a screen stack in a headless engine, with fakes in place of the
 * battle core and the services around it. The fixture's constructor registers code-built screen
 * templates and the fakes, starts the screen holder and puts a plain screen at the bottom of the
 * stack. A test then calls ShowBattle, which shows the combat screen and publishes the battle's
 * start, and from there drives it by raising the fake combat's events or publishing messages. What
 * the screen does in return is read from the fakes' call lists and from the messages and
 * statistics the fixture collects. The message bus, the screen's statics and the template registry
 * are shared by the whole process, so the fixture clears them around each test.
 */
#pragma once

#include "game/UI/CombatScreen/CombatScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Testing/ManualClock.h"
#include "game/BattleTesting/PlayerSetupFactoryStub.h"
#include "game/BattleTesting/UiTestSupport.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/ICombatController.h"
#include "game/CombatTesting/BattleSideFakes.h"
#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/CombatTesting/IdleBrain.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/CombatTesting/SpellStub.h"
#include "game/Effects/TextEffect.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/FoundationTesting/NoInputBlocker.h"
#include "game/FoundationTesting/ReportingExceptionsHandler.h"
#include "game/FoundationTesting/TestScreenHolder.h"
#include "game/FoundationTesting/TestScreenTemplates.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/ScreensTesting/FakeTooltips.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/SpellCard.h"
#include "game/UI/AnimationUnitDead.h"
#include "game/UI/CombatScreen/CombatDebugPanel.h"
#include "game/UI/CombatScreen/DisloveEffect.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"
#include "game/UI/CombatScreen/SpellSlot.h"
#include "game/UI/HeroAvatarHeader.h"
#include "game/UI/ICameraEffectService.h"
#include "game/Units/Unit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The combat screen on a real screen stack, over a combat controller and events that the test
// drives by hand.
namespace CombatScreenTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Core::IService;
    using Korvel::Framework::Core::Messages;
    using Scripts::UI::CombatScreen::CombatScreen;
    using Channel = Scripts::Runtime::Events::ChannelId::Combat;
    using ::testing::ElementsAre;

    using FakeState = Scripts::Testing::FakeGameState;

    // The combat screen's gates as the game opens them: pass, skip, auto-fight and speed-up.
    inline FakeState OpenCombatGates()
    {
        FakeState state;
        state.Pass = true;
        state.Skip = true;
        state.AutoFight = true;
        state.Speedup = true;
        return state;
    }

    using TestContext = Scripts::Testing::FakeGameContext;

    // The controller and the events of one battle, raised by the test.
    class FakeCombat final : public Core::ICombatController, public Core::ICombatEvents
    {
    public:
        // The list repeats the two base interfaces, since this one object plays both the
        // controller and the source of events. Keep it in step with the class's base list.
        ENGINE_DECLARE_BASES(FakeCombat, Core::ICombatController, Core::ICombatEvents);

        // Controller calls in the order they came, such as "Prepare", "Start", "Cancel". Queries
        // like CombatRunning leave no entry.
        std::vector<std::string> Calls;
        // The battle the fake hands out and sends with its messages. The fixture fills in its
        // players and results, and PrepareCombat adds the set-up, so preparing a battle does not
        // replace the players.
        Core::BattleContext Context;
        // Publishes BATTLE_FINISHED on cancel, as the core's game-over phase does.
        bool FinishOnCancel = true;

        bool CombatRunning() const override { return m_Running; }
        // The interface asks for a changeable battle from a const method, hence the cast. Callers
        // get the address of the member itself, so what they change is seen by the test, and the
        // pointer is good for as long as the fake lives.
        Core::BattleContext* BattleContext() const override { return const_cast<Core::BattleContext*>(&Context); }
        void PrepareCombat(std::shared_ptr<Core::CombatSetup> setup) override
        {
            Calls.push_back("Prepare");
            Context.Setup = std::move(setup);
        }
        // Marks the battle as running and notes the call, but publishes nothing: BATTLE_STARTED
        // comes from the fixture's ShowBattle.
        void StartCombat() override
        {
            Calls.push_back("Start");
            m_Running = true;
        }
        void CancelCombat() override
        {
            Calls.push_back("Cancel");
            // Cleared before the message goes out, so a subscriber to BATTLE_FINISHED that asks
            // CombatRunning is told false.
            m_Running = false;
            if (FinishOnCancel)
                Messages::Publish(Channel::BATTLE_FINISHED, Core::CombatEndedArgs{&Context, false});
        }

        // The accessors return the events themselves by reference, so a test raises one through
        // the same method the screen uses to subscribe. Nothing in this class raises them:
        // PrepareCombat, StartCombat and CancelCombat leave them silent.
        Engine::Event<>& TurnEnded() override { return m_TurnEnded; }
        Engine::Event<>& TurnStarted() override { return m_TurnStarted; }
        Engine::Event<Core::IUnit*>& UnitChanged() override { return m_Unit; }
        Engine::Event<Core::IUnit*>& UnitDied() override { return m_Died; }
        Engine::Event<Core::IUnit*, bool>& UnitSummoned() override { return m_Summoned; }
        Engine::Event<const Core::AttackEventArgs&>& UnitAttacked() override { return m_Attacked; }
        Engine::Event<const Core::UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_Buffed; }
        Engine::Event<const Core::UnitPassedParams&>& UnitPassed() override { return m_Passed; }
        Engine::Event<const Core::HeroSpellCastArgs&>& SpellCast() override { return m_Cast; }
        Engine::Event<Core::IUnit*>& UnitSkipped() override { return m_Skipped; }

    private:
        bool m_Running = false;
        Engine::Event<> m_TurnEnded;
        Engine::Event<> m_TurnStarted;
        Engine::Event<Core::IUnit*> m_Unit;
        Engine::Event<Core::IUnit*> m_Died;
        Engine::Event<Core::IUnit*, bool> m_Summoned;
        Engine::Event<const Core::AttackEventArgs&> m_Attacked;
        Engine::Event<const Core::UnitCombatEffectEventArgs&> m_Buffed;
        Engine::Event<const Core::UnitPassedParams&> m_Passed;
        Engine::Event<const Core::HeroSpellCastArgs&> m_Cast;
        Engine::Event<Core::IUnit*> m_Skipped;
    };

    using FakeSettings = Scripts::Testing::FakePlayerSettings;

    using FakeProgress = Scripts::Testing::InMemoryBattleProgress;

    // Writes down camera shakes in place of playing them. The name of the call and its power go
    // into one string, so a test can compare the whole list at once.
    class FakeCamera final : public Scripts::UI::ICameraEffectService
    {
    public:
        ENGINE_DECLARE_BASES(FakeCamera, Scripts::UI::ICameraEffectService);
        std::vector<std::string> Calls;
        void Shake(float power) override { Calls.push_back("Shake " + Text(power)); }
        void ShakePosition(float power) override { Calls.push_back("ShakePosition " + Text(power)); }
        // Goes through a stream because its default format drops trailing zeros: a power of 0.5
        // gives "Shake 0.5" and 1.0 gives "Shake 1", where std::to_string would give "1.000000".
        // Expected strings in tests must follow this format.
        static std::string Text(float power)
        {
            std::ostringstream out;
            out << power;
            return out.str();
        }
    };

    using Korvel::Framework::Testing::ManualClock;

    // The combat screens' clock: 1 December 2026 at noon.
    inline ManualClock BattleDayClock()
    {
        return ManualClock(Engine::DateTime(2026, 12, 1, 12, 0, 0));
    }

    using Scripts::Testing::FakeTooltips;

    // A hero whose mana the test sets, with a spell book.
    class ManaHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        ManaHero()
        {
            // Gives the hero a definition object of its own, so code that reads through the
            // pointer finds one, and two heroes share nothing.
            Definition = std::make_shared<Core::Players::Hero>();
            HeroRank = 1;
        }

        Scripts::Runtime::Spells::SpellBook Book;

        // Points into the hero itself, so the book lives as long as the hero does. Spells a test
        // adds to Book are what callers see.
        Scripts::Runtime::Spells::SpellBook* Spells() override { return &Book; }
    };

    // One side of the battle, with its hero and its spell-per-turn flag open to the test.
    class Side final : public Scripts::Testing::BattleSideStub
    {
    public:
        Side(int number, std::shared_ptr<ManaHero> hero) : BattleSideStub(number), Hero(std::move(hero)) {}

        std::shared_ptr<ManaHero> Hero;
        // The single fact behind SpellCastThisTurn and CanCast, which are always opposites. Mana
        // plays no part in CanCast here: a hero with too little still gets true until the flag is
        // set.
        bool CastThisTurn = false;
        // Raised by the test. Setting the flag above does not raise it, and raising it does not
        // set the flag, so a test that plays a full cast does both.
        Engine::Event<IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*> Cast;

        // A plain pointer; the shared pointer in Hero keeps the object alive, so replacing Hero
        // during a test can leave earlier callers with a dead one.
        Core::IGamePlayHero* PlayerHero() const override { return Hero.get(); }
        std::string PlayerName() const override { return "side"; }
        bool SpellCastThisTurn() const override { return CastThisTurn; }
        void SetSpellCastThisTurn(bool cast) override { CastThisTurn = cast; }
        bool CanCast() const override { return !CastThisTurn; }
        Engine::Event<IZelvanPlayer*, const Scripts::Runtime::Spells::DynamicHeroSpell*>& OnSpellCast() override
        {
            return Cast;
        }
    };

    using TestHolder = Scripts::Testing::TestScreenHolder;

    using NoBlocker = Scripts::Testing::NoInputBlocker;

    using RecordingHandler = Scripts::Testing::ReportingExceptionsHandler;

    using Provider = Scripts::Testing::TestScreenTemplates;

    // A screen template with what the tests look at: the pass and skip buttons, the spell book
    // button, the turn-end popup, one hero header (for two sides), a floating text pool, the
    // speed and auto-fight panel (its toggle bound to the screen), the debug panel and the
    // dissolve overlay.
    inline Engine::SceneObject* CombatTemplate()
    {
        using Engine::SceneObject;
        SceneObject* root = SceneObject::CreateTemplate("CombatScreen");
        // Switched off before the first component is added, so the screen is put together while
        // inactive and its fields are filled in before it is shown. The other two templates here
        // do the same.
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        auto* screen = root->AddComponent<CombatScreen>();
        // The screen and its group sit on the same object, but the link is still made by hand, as
        // are the other references below. A part that is not assigned here keeps the field's
        // default.
        screen->m_CanvasGroup = group;

        // Makes a named child of the root with a rectangle and a button and returns the button;
        // code that needs the object itself goes through Owner(), as the spell book button does
        // next.
        auto button = [root](const std::string& name)
        {
            SceneObject* object = SceneObject::Create(name, root);
            object->AddComponent<Engine::UI::LayoutRect>();
            return object->AddComponent<Engine::UI::Button>();
        };
        screen->Pass = button("Pass");
        screen->Skip = button("Skip");
        Engine::UI::Button* bookButton = button("SpellBookButton");
        auto* book = bookButton->Owner()->AddComponent<Scripts::UI::CombatScreen::SpellBookButton>();
        book->Button = bookButton;
        screen->SpellBookButton = book;

        SceneObject* bookObject = SceneObject::Create("SpellBook", root);
        auto* spellBook = bookObject->AddComponent<Scripts::UI::CombatScreen::HeroSpellBookPanel>();
        // Two slots, each with its own spell, empty and cover objects, cost label and button. They
        // are added in the order they are made, so index 0 is the first child. Their objects share
        // the name "Slot", so tell them apart by index and not by name.
        for (int i = 0; i < 2; ++i)
        {
            SceneObject* slotObject = SceneObject::Create("Slot", bookObject);
            auto* slot = slotObject->AddComponent<Scripts::UI::CombatScreen::SpellSlot>();
            slot->m_SpellGraphics = SceneObject::Create("Spell", slotObject);
            slot->m_EmptySlot = SceneObject::Create("Empty", slotObject);
            slot->UnavailablePanel = SceneObject::Create("Cover", slotObject);
            slot->Cost = SceneObject::Create("Cost", slotObject)->AddComponent<Engine::UI::Text>();
            slot->m_SpellButton = slotObject->AddComponent<Engine::UI::Button>();
            spellBook->m_SpellSlots.emplace_back(slot);
        }
        screen->SpellBookBookPanel = spellBook;

        SceneObject* popup = SceneObject::Create("InfoPopup", root);
        // Starts hidden, so a test that finds it active knows that something switched it on.
        popup->SetActive(false);
        screen->InfoPopup = popup;

        SceneObject* header = SceneObject::Create("Header0", root);
        header->AddComponent<Engine::UI::LayoutRect>();
        screen->PlayersPanels.push_back(header->AddComponent<Scripts::UI::HeroAvatarHeader>());

        SceneObject* pool = SceneObject::Create("GridInfoText", root);
        auto* texts = pool->AddComponent<Scripts::Runtime::Effects::TextInfoPrefabPool>();
        SceneObject* label = SceneObject::Create("Label", pool);
        // This label is the pool's prefab, not a text on show, so it is kept inactive. The effect
        // and the text it writes to are on the same object.
        label->SetActive(false);
        label->AddComponent<Engine::UI::LayoutRect>();
        auto* effect = label->AddComponent<Scripts::Runtime::Effects::TextEffect>();
        effect->m_Text = label->AddComponent<Engine::UI::Text>();
        texts->EffectsPrefabs.push_back(effect);
        screen->GridInfoText = texts;

        SceneObject* settingsObject = SceneObject::Create("GameSettings", root);
        auto* settingsPanel = settingsObject->AddComponent<Scripts::UI::CombatScreen::GameSettingsPanel>();
        auto* autoFight = SceneObject::Create("AutoFight", settingsObject)->AddComponent<Engine::UI::Toggle>();
        // Links the toggle to the screen's own handler, so changing its value in a test takes the
        // path a player's click would. Without the binding the toggle would change and the screen
        // would not hear of it.
        autoFight->onValueChanged.Bind(screen, &CombatScreen::OnPlayer1AI);
        settingsPanel->AutoFightTogle = autoFight;
        SceneObject* speed = SceneObject::Create("Speed", settingsObject);
        settingsPanel->SpeedupButton = speed;
        settingsPanel->SpeedButtonLabel = SceneObject::Create("Label", speed)->AddComponent<Engine::UI::Text>();
        screen->GameSettings = settingsPanel;

        SceneObject* debugObject = SceneObject::Create("DebugPanel", root);
        auto* debug = debugObject->AddComponent<Scripts::UI::CombatScreen::CombatDebugPanel>();
        SceneObject* killAll = SceneObject::Create("KillAll", debugObject);
        killAll->AddComponent<Engine::UI::LayoutRect>();
        debug->KillAllButton = killAll->AddComponent<Engine::UI::Button>();
        screen->DebugPanel = debug;

        SceneObject* overlayObject = SceneObject::Create("UnitIconOverlay", root);
        overlayObject->AddComponent<Engine::UI::LayoutRect>();
        auto* overlay = overlayObject->AddComponent<Scripts::UI::CombatScreen::DisloveEffect>();
        // Builds one icon of the overlay with its death animation, hidden until something switches
        // it on, and returns the image, since that is what the overlay's fields hold.
        auto icon = [overlayObject](const char* name)
        {
            SceneObject* object = SceneObject::Create(name, overlayObject);
            object->AddComponent<Scripts::UI::AnimationUnitDead>();
            object->SetActive(false);
            return object->AddComponent<Engine::UI::Image>();
        };
        overlay->SingletIcon = icon("Singlet");
        overlay->DoubleIcon = icon("Double");
        screen->UnitIconOverlay = overlay;
        return root;
    }

    // The screen under the battle, so that the back key has something to go back to.
    class Hub : public Korvel::Framework::Screens::ScreenView<Hub>
    {
    };

    inline Engine::SceneObject* HubTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Hub");
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        root->AddComponent<Hub>()->m_CanvasGroup = group;
        return root;
    }

    inline Engine::SceneObject* PopupTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GenericZelvanPopup");
        root->SetActive(false);
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        auto* popup = root->AddComponent<Scripts::Runtime::Screens::GenericZelvanPopup>();
        popup->m_CanvasGroup = group;
        // Set on this template alone; the hub and the combat screen keep the default.
        popup->m_IsTransparentScreen = true;
        return root;
    }

    // Base for the combat screen's tests: holds the fakes, the screen stack and what was heard
    // from the screen. Setting up is done in the constructor, so a derived test starts with the
    // hub shown and no battle yet.
    class CombatScreenTest : public ::testing::Test
    {
    protected:
        CombatScreenTest()
        {
            // Clears what an earlier test in the same process may have left. It has to come before
            // the holder starts and before the subscriptions below, which it would otherwise drop.
            Messages::Reset();
            CombatScreen::ResetStatics();
            Engine::TemplateRegistry::Register("test/CombatScreen", CombatTemplate, true);
            Engine::TemplateRegistry::Register("test/GenericZelvanPopup", PopupTemplate, true);
            Engine::TemplateRegistry::Register("test/Hub", HubTemplate, true);
            // A screen is found in two steps: its type leads to an asset name here, and the name
            // leads to the builder registered above. The strings must match exactly in both
            // places, so a new screen needs an entry in each.
            provider.References[&Engine::TypeInfo::Of<Hub>()] = Engine::AssetRef("test/Hub");
            provider.References[&Engine::TypeInfo::Of<CombatScreen>()] = Engine::AssetRef("test/CombatScreen");
            provider.References[&Engine::TypeInfo::Of<Scripts::Runtime::Screens::GenericZelvanPopup>()] =
                Engine::AssetRef("test/GenericZelvanPopup");

            // The context keeps a pointer to the fixture's state, so a gate a test closes later,
            // say state.Skip = false, is changed in the object the context refers to.
            context.State = &state;
            // Both kinds of player get an idle brain, each its own object.
            factory.Computer = std::make_shared<Scripts::Testing::IdleBrain>();
            factory.Human = std::make_shared<Scripts::Testing::IdleBrain>();
            // Registers the addresses of the fixture's own members, which it goes on owning. This
            // is done before the holder is started with the context, so the services are in place
            // when the first screen is shown. A new fake service needs an entry here too.
            context.DependencyManager().Register(std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{
                {&combat}, {&settings}, {&progress}, {&camera}, {&clock}, {&tooltips}, {&factory}});

            // Screens go under a child of the canvas, while the input blocker's root is the canvas
            // itself. The holder stands outside both.
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            holder = Engine::SceneObject::Create("Holder")->AddComponent<TestHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = canvasRect;
            loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(provider);
            holder->Start(context, *loader, blocker, handler);
            holder->Show(Hub::ID);
            // Lets the hub finish showing before anything else happens, so a later request for the
            // combat screen does not meet one still under way.
            Settle();

            player = std::make_shared<Side>(0, std::make_shared<ManaHero>());
            opponent = std::make_shared<Side>(1, std::make_shared<ManaHero>());
            // Sides stand at the index of their number, 0 for the player and 1 for the opponent,
            // and the results below follow the same order, one per side.
            combat.Context.Players = {player, opponent};
            combat.Context.Result.Result = {std::make_shared<Core::PlayerResult>(),
                                            std::make_shared<Core::PlayerResult>()};
            // These handlers capture the fixture and write into its lists, in the order the
            // messages come. They are dropped by the resets in the destructor, before the lists
            // are destroyed.
            Messages::Subscribe(Channel::CANCEL_ACTION,
                                Engine::Delegate<void()>([this] { heard.push_back("CANCEL"); }));
            Messages::Subscribe(Channel::SKIP_UNIT, Engine::Delegate<void()>([this] { heard.push_back("SKIP"); }));
            Messages::Subscribe(Channel::PASS_UNIT, Engine::Delegate<void()>([this] { heard.push_back("PASS"); }));
            // The event belongs to the class and not to one screen, so it can be subscribed to
            // before a screen exists. The statistics are copied and can be checked after the
            // screen has closed.
            CombatScreen::OnGameFinished().Add(Engine::Delegate<void(CombatScreen*, const BattleStatistics&)>(
                [this](CombatScreen*, const BattleStatistics& stats) { finished.push_back(stats); }));
        }

        ~CombatScreenTest() override
        {
            // The holder goes first, while the message bus, the statics and the templates are
            // still there for screens that use them on the way out. This body runs before the
            // members are destroyed, so the fakes are still alive as well.
            holder->TearDown();
            CombatScreen::ResetStatics();
            Messages::Reset();
            Engine::TemplateRegistry::Reset();
        }

        using BattleStatistics = Scripts::Runtime::Analytics::BattleStatistics;

        void Settle()
        {
            // Runs one frame first, so that a request just made can begin before the holder is
            // asked whether it is busy. Then it waits up to 30 frames and adds one more for what
            // follows the transition: 2 frames when nothing is pending, 32 at most. The limit
            // keeps a holder that never finishes from hanging the test; Settle does not report
            // that, so the test's own checks have to.
            runtime.RunFrames(1);
            for (int frames = 0; frames < 30 && holder->IsProcessing(); ++frames)
                runtime.RunFrames(1);
            runtime.RunFrames(1);
        }

        // Shows the screen with a two-sided set-up and lets the core report the start.
        CombatScreen* ShowBattle(bool testBattle = false)
        {
            Core::CombatSetup setup;
            // The set-up wraps the same two sides that the fake battle's context lists, so what a
            // test changes on player or opponent holds for both.
            setup.PlayersSetup = {std::make_shared<UiTests::FakeSideSetup>(player, true),
                                  std::make_shared<UiTests::FakeSideSetup>(opponent, true)};
            setup.TestBattle = testBattle;
            holder->Show(CombatScreen::ID, setup);
            Settle();
            // Null when the screen did not get onto the stack. The start is then not published and
            // the caller gets the null, so check it before use.
            CombatScreen* screen = holder->GetOnStack<CombatScreen>(false);
            if (screen != nullptr)
                Messages::Publish(Channel::BATTLE_STARTED, &combat.Context);
            return screen;
        }

        // Ends the battle with true in the arguments, where CancelCombat sends false. It goes
        // straight to the message bus: the fake gets no "Cancel" entry, and CombatRunning keeps
        // the answer it had.
        void Finish() { Messages::Publish(Channel::BATTLE_FINISHED, Core::CombatEndedArgs{&combat.Context, true}); }

        // Declared first, so the engine is up before the other members are built and goes after
        // they are destroyed. Keep it at the top.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Engine::Log::ScopedCapture log;
        // A fresh copy for each test, so closing a gate in one does not carry over to the next.
        FakeState state = OpenCombatGates();
        TestContext context;
        FakeCombat combat;
        FakeSettings settings;
        FakeProgress progress;
        FakeCamera camera;
        ManualClock clock = BattleDayClock();
        FakeTooltips tooltips;
        Scripts::Testing::PlayerSetupFactoryStub factory;
        Provider provider;
        NoBlocker blocker;
        RecordingHandler handler;
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> loader;
        TestHolder* holder = nullptr;
        std::shared_ptr<Side> player;
        std::shared_ptr<Side> opponent;
        // Actions published on the combat channel, as "CANCEL", "SKIP" and "PASS", oldest first.
        // Other messages are not noted.
        std::vector<std::string> heard;
        std::vector<BattleStatistics> finished;
    };

    // An attack's outcome for a test to raise or pass on: Hit(3, true) is a critical hit that
    // killed three of the stack. The other fields keep their defaults, so a test that needs damage
    // or the units involved sets them on the returned object.
    inline std::shared_ptr<Core::AttackResult> Hit(int killed, bool critical)
    {
        auto result = std::make_shared<Core::AttackResult>();
        result->StackDead = killed;
        result->IsCriticalHit = critical;
        return result;
    }
} // namespace CombatScreenTesting
