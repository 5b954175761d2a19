/*
 * Checks three combat widgets on small hand-built scenes: the settings panel, the debug panel with
 * its kill-all button, and the overlay that dissolves a dead unit's picture. Each fixture keeps
 * pointers to its widgets and runs on a headless runtime whose frames the test advances itself, so
 * durations are counted in frames. The debug panel reaches its fake controller and power
 * calculator through the context and hears of the battle's start by message; otherwise its tests
 * steer it by changing the shared battle data and running a frame. Test units finish dying only
 * when a test says so, which makes the order of kills visible.
 */
#include "game/BattleTesting/UiTestSupport.h"
#include "game/CombatTesting/BattleSideFakes.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"
#include "game/AI/NodeTree/TavrelBehaviourBrain.h"
#include "game/Combat/ICombatController.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/SidesTesting/FakePowerCalculator.h"
#include "game/UI/AnimationUnitDead.h"
#include "game/UI/CombatScreen/CombatDebugPanel.h"
#include "game/UI/CombatScreen/DisloveEffect.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::UI::CombatScreen;

namespace UiTests
{
    namespace
    {
        using Engine::SceneObject;
        using Korvel::Framework::Core::Messages;

        // A debug build with every gate open but the two under test.
        Scripts::Testing::FakeGameState Gates(bool autoFight, bool speedup)
        {
            Scripts::Testing::FakeGameState state;
            state.DebugOn = true;
            state.AutoFight = autoFight;
            state.Speedup = speedup;
            state.Pass = state.Skip = state.Trophy = state.KillerChest = state.SlayerChest = true;
            return state;
        }

        // ---- settings panel ----

        class GameSettingsPanelTest : public ::testing::Test
        {
        protected:
            GameSettingsPanelTest()
            {
                auto* object = SceneObject::Create("GameSettings");
                panel = object->AddComponent<GameSettingsPanel>();
                toggle = SceneObject::Create("AutoFight", object)->AddComponent<Engine::UI::Toggle>();
                // Records each notification with its value, so a test can tell a real change of
                // the toggle from a call that set the value it already had.
                toggle->onValueChanged.AddListener(
                    Engine::Delegate<void(bool)>([this](bool on) { changes.push_back(on); }));
                panel->AutoFightTogle = toggle;
                auto* speed = SceneObject::Create("Speed", object);
                panel->SpeedupButton = speed;
                panel->SpeedButtonLabel = SceneObject::Create("Label", speed)->AddComponent<Engine::UI::Text>();
                panel->SpeedButtonIcon = SceneObject::Create("Icon", speed)->AddComponent<Engine::UI::Image>();
                auto graphics = std::make_shared<Core::Grid::IdBasedGraphic>();
                graphics->m_Default = Engine::Render::Sprite::CreatePlaceholder("speed/default", 4, 4);
                // Each step has a sprite of its own, so showing another step's icon is noticed.
                // The member steps shares this set with the panel and supplies the expected
                // sprite.
                for (int step = 1; step <= 3; ++step)
                    graphics->m_IdGraphics.push_back(
                        {step, Engine::Render::Sprite::CreatePlaceholder("speed/" + std::to_string(step), 4, 4)});
                panel->SpeedButtonIconGraphics = graphics;
                steps = graphics;
            }

            Engine::Testing::HeadlessRuntime runtime;
            GameSettingsPanel* panel = nullptr;
            Engine::UI::Toggle* toggle = nullptr;
            std::shared_ptr<Core::Grid::IdBasedGraphic> steps;
            std::vector<bool> changes;
        };

        TEST_F(GameSettingsPanelTest, LabelsTheStepNotTheTimeScaleAndShowsTheStepsIcon)
        {
            // The screen runs step 3 at four times speed; the button still reads 3x.
            Engine::Time::SetTimeScale(4);
            const struct
            {
                uint8_t Step;
                const char* Label;
            } cases[] = {{1, "1x"}, {2, "2x"}, {3, "3x"}};
            for (const auto& c : cases)
            {
                panel->ChangeSpeed(c.Step);
                EXPECT_EQ(panel->SpeedButtonLabel.Get()->GetText(), c.Label);
                EXPECT_EQ(panel->SpeedButtonIcon.Get()->GetSprite(), steps->GetGraphic(c.Step)) << c.Label;
            }
            // The time scale is static and would carry over into later tests. The EXPECT checks
            // above do not leave the test when they fail, so this line is still reached.
            Engine::Time::SetTimeScale(1);
        }

        TEST_F(GameSettingsPanelTest, EachGateShowsOrHidesItsOwnControl)
        {
            // The two mixed cases matter most: a control wired to the other one's gate would pass
            // whenever both flags agree.
            const struct
            {
                bool AutoFight;
                bool Speedup;
            } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
            for (const auto& c : cases)
            {
                panel->Setup(Gates(c.AutoFight, c.Speedup));
                EXPECT_EQ(toggle->Owner()->ActiveSelf(), c.AutoFight) << c.AutoFight << c.Speedup;
                EXPECT_EQ(panel->SpeedupButton.Get()->ActiveSelf(), c.Speedup) << c.AutoFight << c.Speedup;
            }
        }

        TEST_F(GameSettingsPanelTest, StartSetsTheSpeedAndTheAutoFightWithNotification)
        {
            panel->OnStart(2, true);
            EXPECT_EQ(panel->SpeedButtonLabel.Get()->GetText(), "2x");
            EXPECT_TRUE(toggle->IsOn());
            // Exactly one entry: the start switched the toggle once and its listener heard of it.
            EXPECT_EQ(changes, std::vector<bool>{true});

            panel->ChangeAutoFight(true);
            EXPECT_EQ(changes.size(), 1u) << "no notification without a change";
            panel->ChangeAutoFight(false);
            EXPECT_EQ(changes, (std::vector<bool>{true, false}));
        }

        // ---- debug panel ----

        class FakeController final : public Core::ICombatController
        {
        public:
            ENGINE_DECLARE_BASES(FakeController, Core::ICombatController);

            // Whether a combat runs hangs on one pointer. A test starts the combat by setting
            // Battle and ends it by setting null; the fake does not own the battle.
            bool CombatRunning() const override { return Battle != nullptr; }
            Core::BattleContext* BattleContext() const override { return Battle; }
            void PrepareCombat(std::shared_ptr<Core::CombatSetup>) override {}
            void StartCombat() override {}
            void CancelCombat() override {}

            Core::BattleContext* Battle = nullptr;
        };

        // A battle unit whose death lasts until the test lets it end, and whose picture is a
        // child object of its own.
        class TestUnit final : public Units::Unit
        {
        public:
            Engine::Task<void> Die(Core::AttackResultPtr result) override
            {
                // Counted on entry, so Deaths is already 1 while the death is still going on.
                ++Deaths;
                co_await Units::Unit::Die(std::move(result));
                // Keeps whoever awaits Die suspended after the base class is done, until the test
                // calls TrySetResult on Death. A test that starts a death has to end it too, or
                // the coroutine waiting here never finishes.
                co_await Death.GetTask();
            }
            Engine::Component* UnitGraphic() const override { return Graphic; }

            Engine::TaskCompletionSource<> Death;
            Engine::Component* Graphic = nullptr;
            int Deaths = 0;
        };

        class CombatDebugPanelTest : public ::testing::Test
        {
        protected:
            CombatDebugPanelTest()
            {
                // Subscriptions live in a static message bus. Resetting it here and in the
                // destructor keeps a panel of one test from hearing the messages of another.
                Messages::Reset();
                // The panel is handed nothing but the context, so both fakes are registered before
                // Initialize runs and can be found from then on.
                context.DependencyManager().Register(&controller);
                context.DependencyManager().Register(&power);
                auto* object = SceneObject::Create("DebugPanel");
                for (int side = 0; side < 2; ++side)
                {
                    CombatDebugPlayerPanel line;
                    line.Player = side;
                    auto* row = SceneObject::Create("Side" + std::to_string(side), object);
                    line.Label = SceneObject::Create("Label", row)->AddComponent<Engine::UI::Text>();
                    line.BrainToggle = SceneObject::Create("Brain", row)->AddComponent<Engine::UI::Toggle>();
                    toggleChanges.push_back(0);
                    // The side is captured by value because the loop variable is gone by the time
                    // the listener runs. Its counter was pushed just before, so the index exists
                    // from the first notification.
                    line.BrainToggle.Get()->onValueChanged.AddListener(
                        Engine::Delegate<void(bool)>([this, side](bool) { ++toggleChanges[side]; }));
                    lines.push_back(line);
                }
                button = SceneObject::Create("KillAll", object)->AddComponent<Engine::UI::Button>();
                panel = object->AddComponent<CombatDebugPanel>();
                // The panel's entries and the fixture's lines name the same widgets, so a test may
                // set a toggle through one and read it through the other.
                panel->PlayerPanels = lines;
                panel->KillAllButton = button;
                panel->Initialize(context);
                battle.Units = std::make_unique<Core::BattleUnitsCollection>();
            }
            ~CombatDebugPanelTest() override { Messages::Reset(); }

            TestUnit* AddUnit(const std::string& name, int count, int side)
            {
                auto unitTemplate = std::make_shared<Units::UnitTemplate>(name);
                templates.push_back(unitTemplate);
                auto* unit = SceneObject::Create(name)->AddComponent<TestUnit>();
                // The stack and its id come first, then the side, then initialization, which is
                // awaited to its end before the unit joins the battle. The side is not checked
                // against battle.Players, so a unit may belong to a side that was never added.
                unit->SetUnit(std::make_shared<Units::UnitStack>(unitTemplate, count), ++nextId);
                unit->SetPlayerNumber(side);
                runtime.Await(unit->InitializeAsync(battle, {}));
                battle.Units->Add(unit, true);
                return unit;
            }

            std::shared_ptr<Core::Players::ZelvanPlayer> AddSide(std::shared_ptr<Core::IPlayerBrain> brain,
                                                                 std::shared_ptr<FakeHero> hero, std::string type)
            {
                auto side = std::make_shared<Core::Players::ZelvanPlayer>(std::move(brain));
                // The number is the count of sides before this one is added: the first call gives
                // side 0, the second side 1. The order of the calls therefore decides who is who.
                side->SetPlayerNumber(static_cast<int>(battle.Players.size()));
                side->ChangeHero(std::move(hero));
                side->Type = std::move(type);
                battle.Players.push_back(side);
                return side;
            }

            // The raw pointer stays valid because battle.Players keeps the side. A side that was
            // not added makes at() throw.
            void Playing(int side) { battle.CurrentPlayingPlayer = battle.Players.at(side).get(); }

            // A frame lasts 0.02 s, which the button lock test counts on. As the first member the
            // runtime is built before the others and destroyed after them.
            Engine::Testing::HeadlessRuntime runtime{0.02};
            FakeGameContext context;
            FakeController controller;
            Scripts::Testing::FakePowerCalculator power;
            Core::BattleContext battle;
            std::vector<CombatDebugPlayerPanel> lines;
            std::vector<int> toggleChanges;
            Engine::UI::Button* button = nullptr;
            CombatDebugPanel* panel = nullptr;
            std::vector<std::shared_ptr<Units::UnitTemplate>> templates;
            int nextId = 0;
        };

        TEST_F(CombatDebugPanelTest, ShowsEachSidesFiguresAndBrainWhenTheBattleStarts)
        {
            Scripts::AI::NodeTree::NodeTreeAiBrainSetup treeSetup;
            auto strong = std::make_shared<FakeHero>();
            // Hero scores by hero, so each side's line shows its own figures.
            const Core::IPlayerHero* strongHero = strong.get();
            power.ArmyScore = [strongHero](Core::IPlayerHero* hero) -> int64_t
            { return hero == strongHero ? 12345 : 40; };
            power.SpellBookScore = [strongHero](Core::IGamePlayHero* hero) -> int64_t
            { return hero == strongHero ? 678 : 0; };
            auto tree = AddSide(std::make_shared<Scripts::AI::NodeTree::TavrelBehaviourBrain>(context, treeSetup),
                                strong, "Tree");
            AddSide(std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(&power, 1),
                    std::make_shared<FakeHero>(), "Simple");
            // Switched on beforehand, so finding it off later proves that the panel wrote the
            // value and did not just leave the default.
            panel->PlayerPanels[1].BrainToggle.Get()->SetIsOnWithoutNotify(true);

            Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_STARTED, &battle);

            EXPECT_EQ(lines[0].Label.Get()->GetText(), "Army: 12345\nSpellpower: 678\nBrain: Tree\n");
            EXPECT_EQ(lines[1].Label.Get()->GetText(), "Army: 40\nSpellpower: 0\nBrain: Simple\n");
            EXPECT_TRUE(lines[0].BrainToggle.Get()->IsOn()) << "the behaviour-tree brain";
            EXPECT_FALSE(lines[1].BrainToggle.Get()->IsOn());
            EXPECT_EQ(toggleChanges, (std::vector<int>{0, 0})) << "set without notification";

            // A disabled widget does not listen.
            panel->SetEnabled(false);
            // Gives the label something new to show: a panel that still listened would now print
            // "Brain: Changed".
            tree->Type = "Changed";
            Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_STARTED, &battle);
            EXPECT_EQ(lines[0].Label.Get()->GetText(), "Army: 12345\nSpellpower: 678\nBrain: Tree\n");
        }

        TEST_F(CombatDebugPanelTest, EnableAndDisableShowAndHideEveryControl)
        {
            EXPECT_FALSE(button->Owner()->ActiveSelf()) << "hidden from the start";
            // This pair switches the objects of the controls on and off, unlike SetEnabled in the
            // test above, which stops the panel from listening.
            panel->Enable();
            EXPECT_TRUE(button->Owner()->ActiveSelf());
            EXPECT_TRUE(lines[1].Label.Get()->Owner()->ActiveSelf());
            EXPECT_TRUE(lines[1].BrainToggle.Get()->Owner()->ActiveSelf());
            panel->Disable();
            EXPECT_FALSE(button->Owner()->ActiveSelf());
            EXPECT_FALSE(lines[0].Label.Get()->Owner()->ActiveSelf());
            EXPECT_FALSE(lines[0].BrainToggle.Get()->Owner()->ActiveSelf());
        }

        TEST_F(CombatDebugPanelTest, KillAllKillsTheEnemiesOfThePlayingSideOneDeathAfterAnother)
        {
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            TestUnit* knight = AddUnit("Knight", 5, 0);
            TestUnit* orc = AddUnit("Orc", 7, 1);
            TestUnit* goblin = AddUnit("Goblin", 30, 1);
            std::vector<std::string> hits;
            // The recorder notes each hit with the number of dead it carries, which for this
            // button is the whole stack: 7 for the orc, 30 for the goblin.
            for (TestUnit* unit : {knight, orc, goblin})
                unit->UnitHit().Add(Engine::Delegate<void(Core::IUnit*, const Core::AttackEventArgs&)>(
                    [&hits](Core::IUnit* hit, const Core::AttackEventArgs& args)
                    {
                        EXPECT_EQ(args.Attacker, nullptr);
                        hits.push_back(hit->Name() + " " + std::to_string(args.Damage->StackDead));
                    }));
            controller.Battle = &battle;
            Playing(0);
            panel->Enable();

            button->Press();
            // No frame has run since the press: the first enemy is hit within the click itself,
            // and only then does the kill loop wait for that death to end.
            EXPECT_EQ(hits, std::vector<std::string>{"Orc 7"});
            EXPECT_EQ(orc->Deaths, 1);
            runtime.RunFrames(3);
            EXPECT_EQ(goblin->Deaths, 0) << "the next waits for the death before it";

            orc->Death.TrySetResult();
            // One frame is enough for the loop to wake up and go on to the next enemy.
            runtime.RunFrames(1);
            EXPECT_EQ(hits, (std::vector<std::string>{"Orc 7", "Goblin 30"}));
            goblin->Death.TrySetResult();
            runtime.RunFrames(1);
            EXPECT_EQ(orc->Stack()->Count(), 0);
            EXPECT_EQ(goblin->Stack()->Count(), 0);
            EXPECT_EQ(knight->Deaths, 0);
            EXPECT_EQ(knight->Stack()->Count(), 5) << "the playing side is spared";

            // During the opponent's turn it is the player's units that die.
            Playing(1);
            // Called directly, so the lock that a change of side puts on the button does not come
            // into it. The knight's stack is empty at once, although its death has not been
            // allowed to end yet.
            panel->KillAllClick();
            EXPECT_EQ(knight->Deaths, 1);
            EXPECT_EQ(knight->Stack()->Count(), 0);
            EXPECT_EQ(hits.size(), 3u) << "the dead are not hit again";
            // Lets the last death end, so that no kill loop is left suspended when the fixture is
            // destroyed.
            knight->Death.TrySetResult();
            runtime.RunFrames(1);
        }

        TEST_F(CombatDebugPanelTest, KillAllWithoutARunningBattleDoesNothing)
        {
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            TestUnit* orc = AddUnit("Orc", 7, 1);
            // The obstacles are taken away one at a time: first the controller has no battle, then
            // the battle has no playing side, and last the battle has a playing side but no units.
            // The orc must survive each click.
            panel->KillAllClick();
            controller.Battle = &battle;
            panel->KillAllClick();
            EXPECT_EQ(orc->Deaths, 0) << "no playing side";
            Playing(0);
            // Moving the collection out leaves a null pointer in the battle. It is put back
            // afterwards because the final check needs a battle in which the button could kill.
            auto units = std::move(battle.Units);
            panel->KillAllClick();
            EXPECT_EQ(orc->Deaths, 0) << "no units";
            battle.Units = std::move(units);

            // After DeInitialize the button no longer reaches the panel.
            panel->DeInitialize();
            // The battle, the playing side and the enemy are all in place now, and the button is
            // shown. The same Enable and Press start the killing in the test above, so only the
            // dropped listener keeps the orc alive.
            panel->Enable();
            button->Press();
            EXPECT_EQ(orc->Deaths, 0);
        }

        TEST_F(CombatDebugPanelTest, LocksTheButtonForATenthOfASecondAfterThePlayingSideChanges)
        {
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            controller.Battle = &battle;
            panel->Enable();
            Playing(0);
            // The panel notices a new playing side when a frame runs, not when the pointer is set,
            // so a frame follows each change before anything is checked.
            runtime.RunFrames(1);
            EXPECT_EQ(panel->LastPlayerNumber(), 0);
            EXPECT_TRUE(button->Interactable()) << "no lock for the first side seen";

            Playing(1);
            runtime.RunFrames(1);
            EXPECT_FALSE(button->Interactable());
            // With the frame above this makes 4 frames of 0.02 s, or 0.08 s; two more give 0.12 s.
            // The checks stand on either side of 0.1 s and avoid the exact limit, where float
            // rounding could decide.
            runtime.RunFrames(3);
            EXPECT_FALSE(button->Interactable()) << "0.08 s after the change";
            runtime.RunFrames(2);
            EXPECT_TRUE(button->Interactable()) << "0.12 s after the change";

            // No playing side: not pressable, and the next side seen is not locked.
            battle.CurrentPlayingPlayer = nullptr;
            runtime.RunFrames(1);
            EXPECT_EQ(panel->LastPlayerNumber(), -1);
            EXPECT_FALSE(button->Interactable());
            // The number went from 1 to -1 and now to 0. A change that starts from -1 counts as a
            // first side, so the button can be pressed in the very next frame.
            Playing(0);
            runtime.RunFrames(1);
            EXPECT_TRUE(button->Interactable());

            controller.Battle = nullptr;
            runtime.RunFrames(1);
            EXPECT_EQ(panel->LastPlayerNumber(), -1);
            EXPECT_FALSE(button->Interactable());
        }

        TEST_F(CombatDebugPanelTest, TheButtonIsGreenForThePlayerAndRedForTheOpponent)
        {
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            AddSide(nullptr, std::make_shared<FakeHero>(), "");
            controller.Battle = &battle;
            Engine::UI::ColorBlock start = button->Colors();
            // These values are unusual on purpose: a panel that replaced the whole colour block
            // instead of its four state colours would lose them.
            start.disabledColor = {0.1f, 0.2f, 0.3f, 0.4f};
            start.colorMultiplier = 2;
            start.fadeDuration = 0.5f;
            button->SetColors(start);
            panel->Enable();

            Playing(0);
            runtime.RunFrames(1);
            Engine::UI::ColorBlock colors = button->Colors();
            for (Engine::Color color :
                 {colors.normalColor, colors.highlightedColor, colors.pressedColor, colors.selectedColor})
                EXPECT_EQ(color, Engine::Color(0, 1, 0, 1));
            EXPECT_EQ(colors.disabledColor, start.disabledColor);
            EXPECT_FLOAT_EQ(colors.colorMultiplier, 2);
            EXPECT_FLOAT_EQ(colors.fadeDuration, 0.5f);

            Playing(1);
            // In this frame the change of side also locks the button, yet the colours are already
            // those of the opponent.
            runtime.RunFrames(1);
            EXPECT_EQ(button->Colors().normalColor, Engine::Color(1, 0, 0, 1));
            EXPECT_EQ(button->Colors().pressedColor, Engine::Color(1, 0, 0, 1));

            // A normal colour within the engine's tolerance of red counts as red: nothing changes.
            colors = button->Colors();
            colors.normalColor = {1, 1e-6f, 0, 1};
            // The grey highlight is what tells: a repaint would have turned it red along with the
            // others. It also shows that the panel judges by the normal colour alone.
            colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
            button->SetColors(colors);
            runtime.RunFrames(1);
            EXPECT_EQ(button->Colors().normalColor, Engine::Color(1, 1e-6f, 0, 1));
            EXPECT_EQ(button->Colors().highlightedColor, Engine::Color(0.5f, 0.5f, 0.5f, 1));
        }

        // ---- dissolve overlay ----

        class SizedTemplate final : public Units::UnitTemplate
        {
        public:
            SizedTemplate(const std::string& name, int size) : Units::UnitTemplate(name), m_Size(size) {}
            // The overlay picks its single or double image by this size, so the test sets it
            // freely.
            int UnitSize() const override { return m_Size; }

        private:
            int m_Size;
        };

        class DisloveEffectTest : public ::testing::Test
        {
        protected:
            DisloveEffectTest()
            {
                auto* object = SceneObject::Create("UnitIconOverlay");
                overlayRect = object->AddComponent<Engine::UI::LayoutRect>();
                overlay = object->AddComponent<DisloveEffect>();
                overlay->SingletIcon = Icon("Singlet", object);
                overlay->DoubleIcon = Icon("Double", object);
                arena = SceneObject::Create("Units");
                // The parent is moved off the origin so that local and world positions differ. An
                // image placed at (7, 8, 0) in local terms would read (107, 58, 0) in the world
                // and fail the test.
                arena->GetTransform()->SetPosition({100, 50, 0});
            }

            Engine::UI::Image* Icon(const char* name, SceneObject* parent)
            {
                auto* icon = SceneObject::Create(name, parent);
                icon->AddComponent<Scripts::UI::AnimationUnitDead>();
                // Starts hidden, so an icon found active later has been switched on by the
                // overlay.
                icon->SetActive(false);
                return icon->AddComponent<Engine::UI::Image>();
            }

            TestUnit* AddUnit(const std::string& name, int size, Engine::Vector3 graphicAt,
                              Core::UnitOrientation orientation = Core::UnitOrientation::RightFacing)
            {
                auto unitTemplate = std::make_shared<SizedTemplate>(name, size);
                unitTemplate->Skin.UnitSprite = Engine::Render::Sprite::CreatePlaceholder("unit/" + name, 8, 8);
                templates.push_back(unitTemplate);
                auto* object = SceneObject::Create(name, arena);
                auto* unit = object->AddComponent<TestUnit>();
                unit->SetUnit(std::make_shared<Units::UnitStack>(unitTemplate, 3), ++nextId);
                runtime.Await(unit->InitializeAsync(battle, {}));
                unit->SetUnitOrientation(orientation);
                // The picture gets a place of its own, apart from the unit's object, so a test can
                // tell which of the two the overlay copies its position from.
                auto* graphic = SceneObject::Create("Graphic", object);
                graphic->GetTransform()->SetPosition(graphicAt);
                unit->Graphic = graphic->GetTransform();
                return unit;
            }

            static bool Dissolving(const Engine::UI::Image* image)
            {
                return !image->GetComponent<Scripts::UI::AnimationUnitDead>()->ProgressAnimateCompleted();
            }

            Engine::Testing::HeadlessRuntime runtime{0.1};
            Core::BattleContext battle;
            Engine::UI::LayoutRect* overlayRect = nullptr;
            DisloveEffect* overlay = nullptr;
            SceneObject* arena = nullptr;
            std::vector<std::shared_ptr<Units::UnitTemplate>> templates;
            int nextId = 0;
        };

        TEST_F(DisloveEffectTest, ShowsTheDeadUnitsPictureWhereItStoodForASecond)
        {
            TestUnit* dragon = AddUnit("Dragon", 2, {7, 8, 0}, Core::UnitOrientation::LeftFacing);
            Engine::UI::Image* big = overlay->DoubleIcon.Get();
            Engine::UI::Image* small = overlay->SingletIcon.Get();
            // The two positions have different uses: the one passed in moves the overlay's own
            // rect, without its z, while the image goes where the unit's graphic stands.
            overlay->Trigger(dragon, {30, -40, 5});

            EXPECT_EQ(overlay->Owner()->GetTransform()->LocalScale(), Engine::Vector3(-1, 1, 1));
            EXPECT_EQ(overlayRect->AnchoredPosition(), Engine::Vector2(30, -40));
            EXPECT_TRUE(big->Owner()->ActiveSelf());
            EXPECT_FALSE(small->Owner()->ActiveSelf()) << "a unit of size 2 takes the double image";
            EXPECT_EQ(big->Owner()->Parent(), arena) << "under the unit's parent";
            EXPECT_EQ(big->Owner()->GetTransform()->Position(), Engine::Vector3(7, 8, 0));
            EXPECT_EQ(big->GetSprite(), dragon->Template()->UnitSkin()->UnitSprite);
            EXPECT_TRUE(Dissolving(big));

            // At 0.1 s a frame, 9 frames are 0.9 s and two more make 1.1 s. The end at one second
            // lies between the checks, clear of rounding.
            runtime.RunFrames(9);
            EXPECT_TRUE(big->Owner()->ActiveSelf()) << "0.9 s";
            runtime.RunFrames(2);
            EXPECT_FALSE(big->Owner()->ActiveSelf());
            // The image is only lent to the arena. Once the second is over it returns to the
            // overlay, ready for the next death.
            EXPECT_EQ(big->Owner()->Parent(), overlay->Owner());
            EXPECT_EQ(big->Owner()->GetTransform()->Position(), Engine::Vector3(0, 0, 0));

            TestUnit* imp = AddUnit("Imp", 1, {-3, 2, 0});
            overlay->Trigger(imp, {0, 0, 0});
            // The left-facing dragon had set the x scale to -1. The overlay is reused, so each
            // trigger has to write the scale anew, also for a unit that faces right.
            EXPECT_EQ(overlay->Owner()->GetTransform()->LocalScale(), Engine::Vector3(1, 1, 1));
            EXPECT_TRUE(small->Owner()->ActiveSelf()) << "a unit of size 1 takes the single image";
            EXPECT_FALSE(big->Owner()->ActiveSelf());
        }

        TEST_F(DisloveEffectTest, ASecondDeathOfTheSameSizeTakesTheImageOverForItsOwnSecond)
        {
            TestUnit* imp = AddUnit("Imp", 1, {-3, 2, 0});
            TestUnit* goblin = AddUnit("Goblin", 1, {12, 4, 0});
            Engine::UI::Image* small = overlay->SingletIcon.Get();
            overlay->Trigger(imp, {0, 0, 0});
            runtime.RunFrames(5);
            // The imp's image is still in use after 0.5 s. There is one image per size, so the
            // goblin takes it over at once, position and sprite included.
            overlay->Trigger(goblin, {0, 0, 0});
            EXPECT_EQ(small->Owner()->GetTransform()->Position(), Engine::Vector3(12, 4, 0));
            EXPECT_EQ(small->GetSprite(), goblin->Template()->UnitSkin()->UnitSprite);

            // The imp's second ran out during these frames. If its end still counted, the image
            // would have been hidden and sent back while the goblin was dissolving.
            runtime.RunFrames(6);
            EXPECT_TRUE(small->Owner()->ActiveSelf()) << "1.1 s after the first death, 0.6 s after the second";
            EXPECT_EQ(small->Owner()->GetTransform()->Position(), Engine::Vector3(12, 4, 0));
            // Now 1.1 s have passed since the second trigger, so the goblin's own end hides the
            // image and returns it.
            runtime.RunFrames(5);
            EXPECT_FALSE(small->Owner()->ActiveSelf());
            EXPECT_EQ(small->Owner()->Parent(), overlay->Owner());
        }
    } // namespace
} // namespace UiTests
