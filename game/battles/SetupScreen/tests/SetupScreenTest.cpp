/*
 * Drives the setup screen as a player would, with injected presses, moves and keys in a headless
 * runtime, and checks the armies, the built combat setup and the screens asked for. The fixture
 * builds the screen from its registered template over in-memory services, and its helpers turn
 * list entries, rows and fields into pointer positions and run frames so that the input is
 * processed. RecordingHolder notes what is shown and closed without opening anything. The last
 * test checks a single row without the fixture.
 */
#include "game/SetupScreen/SetupScreen.h"
#include "game/SetupScreen/SetupScreenContent.h"
#include "game/SetupScreen/UnitSetupDragHandler.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Localization/Terms.h"
#include "framework/Screens/Core/ScreenItem.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SetupScreenTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using namespace Scripts::UI::SetupScreen;
    using Engine::Vector2;

    // A unit template of a card at a level.
    class CardUnit final : public Scripts::Runtime::Units::UnitTemplate
    {
    public:
        CardUnit(int id, int level) : UnitTemplate("unit " + std::to_string(id)), m_Card(id), m_Level(level) {}
        int Id() const override { return m_Card; }
        int Level() const override { return m_Level; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return Picture; }

        // Null until a test sets it, and then Icon returns null too.
        std::shared_ptr<Engine::Render::Sprite> Picture;

    private:
        int m_Card;
        int m_Level;
    };

    // A stack that only records what is shown and closed, in one list of steps.
    class RecordingHolder final : public Korvel::Framework::Screens::IScreenHolder
    {
    public:
        // Holding the items keeps them alive, so a test can look at their type and data after the
        // show.
        std::vector<std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem>> Shown;
        // "show <screen>" or "close <screen>", in order.
        std::vector<std::string> Steps;

        Engine::UI::LayoutRect* GetTransform() const override { return nullptr; }
        // The lookups report an empty stack whatever was shown before, so code under test finds no
        // open screen through them.
        Korvel::Framework::Screens::IScreenView* GetOnStack(const Engine::TypeInfo&, bool) const override
        {
            return nullptr;
        }
        bool TryGetTopOnStack(Korvel::Framework::Screens::IScreenView*&) const override { return false; }
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> Close(const Engine::TypeInfo& type) override
        {
            // Only the request is noted: the item stays in Shown, and the caller gets a null
            // operation.
            Steps.push_back("close " + std::string(type.Name()));
            return nullptr;
        }
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> CloseUntil(const Engine::TypeInfo&,
                                                                                      bool) override
        {
            return nullptr;
        }
        void SetBackAction(bool) override {}
        bool BackActionEnabled() const override { return true; }
        void RegisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}
        void UnregisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}
        std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem> FindItem(const Engine::TypeInfo&) const override
        {
            return nullptr;
        }
        void AddItem(
            std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem>,
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Screens::Core::IScreenItem>) override
        {
        }
        void QueueShow(std::shared_ptr<Korvel::Framework::Screens::Core::IScreenItem> item) override
        {
            // The name has to be read before the next line moves the item away, which leaves the
            // pointer empty.
            Steps.push_back("show " + std::string(item->GetScreenType().Name()));
            Shown.push_back(std::move(item));
        }

        // Counts the shown items that hold a TScreen. The cast gives null for an item of another
        // screen, so popups and combat screens can be counted apart. Closing a screen does not
        // lower the count.
        template <typename TScreen> size_t Count() const
        {
            size_t count = 0;
            for (const auto& item : Shown)
                if (std::dynamic_pointer_cast<Korvel::Framework::Screens::Core::ScreenItem<TScreen>>(item) != nullptr)
                    ++count;
            return count;
        }
    };

    // The screen's template on a 540 × 960 canvas, over fake card services: units 11, 12 and 13
    // and the heroes 301 and 302.
    class SetupScreenTest : public ::testing::Test
    {
    protected:
        SetupScreenTest()
        {
            // Static state outlives a test, so it is reset here and again in the destructor.
            Scripts::UI::CombatScreen::CombatScreen::ResetStatics();
            // Each call makes a new object, so the tests can tell by pointer whether two stacks
            // share a template.
            unitCards.MakeTemplate = [](int32_t id, int32_t level) { return std::make_shared<CardUnit>(id, level); };
            for (int id : {11, 12, 13})
            {
                auto card = std::make_shared<Scripts::Cards::UnitCard>();
                card->SetId(id);
                unitCards.All.push_back(Scripts::Cards::UnitCardReference(card));
            }
            choser = std::make_shared<Core::Players::HeroChoser>();
            for (int id : {301, 302})
            {
                auto hero = std::make_shared<Core::Players::Hero>();
                hero->SetId(id);
                choser->m_Heroes.push_back(Core::Players::HeroCardReference(hero));
            }
            // The services are registered before Initialize, which is handed this context.
            context.DependencyManager().Register(&unitCards);
            configuration.Arenas = &arenas;
            context.DependencyManager().Register(&configuration);

            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            // The registration comes before the lookup below, whose result is used without a null
            // check.
            RegisterSetupScreenContent();
            const auto* entry = Engine::TemplateRegistry::Find(SetupScreen::TemplateAddress);
            screen = Engine::Instantiate(entry->Build(), canvas)->GetComponent<SetupScreen>();
            // The recording holder is in place before Initialize, so everything the screen shows
            // ends up in its lists.
            screen->SetScreenProviders(&holder, nullptr);
            for (PlayerUnitsSetupPanel* side : Sides())
            {
                // Both sides link to the same choser, so they offer the same heroes, while each
                // gets effects of its own. The links are set before Initialize so that the heroes
                // are there from the start.
                side->HeroChoser = Engine::AssetLink<Core::Players::HeroChoser>(choser);
                side->BasicHeroEffects =
                    Engine::AssetLink<Core::Players::BasicEffects>(std::make_shared<Core::Players::BasicEffects>());
            }
            screen->Initialize(context);
            // Frames pass before a test body measures corners or sends input.
            runtime.RunFrames(2);
        }
        ~SetupScreenTest() override
        {
            // Released by hand so that it goes before the statics below are reset; as a member it
            // would otherwise be destroyed only after this body.
            pipeline.reset();
            Engine::Screen::Reset();
            Engine::TemplateRegistry::Reset();
            Scripts::UI::CombatScreen::CombatScreen::ResetStatics();
        }

        // Index 0 is the first player's panel and 1 the second's, which matches their
        // PlayerNumber. It reads the links anew on each call and needs screen to be set.
        std::vector<PlayerUnitsSetupPanel*> Sides() const
        {
            return {screen->PlayerOneSetup.Get(), screen->PlayerTwoSetup.Get()};
        }

        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (10, 20) and (50,
        // 40) give (30, 30). The cast assumes the component sits on an object with a LayoutRect;
        // another transform would give null here.
        static Vector2 Centre(const Engine::Component* component)
        {
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(component->Owner()->GetTransform());
            const auto corners = rect->GetWorldCorners();
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        }

        // A press, `steps` moves a frame apart and a release; with `withPress` the first move
        // lands in the press's own frame, as a quick flick's does.
        void Drag(Vector2 from, Vector2 to, int steps = 4, bool withPress = false)
        {
            Engine::Input::InputInjector input;
            input.PressAt(from);
            // A frame of its own lets the press be handled before any move arrives. Without it,
            // the press and the first move are seen together.
            if (!withPress)
                runtime.RunFrames(1);
            for (int i = 1; i <= steps; ++i)
            {
                // The moves divide the way evenly: with 4 steps they land at a quarter, a half,
                // three quarters and exactly on the target. With 1 step the pointer jumps there at
                // once.
                input.MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
                runtime.RunFrames(1);
                // Looks once per drag, after the second move, so a drag of two or more steps adds
                // at most 1 and a drag of one step adds nothing.
                if (i == 2)
                    picturesSeen +=
                        screen->_unitOrder->GetComponent<UnitSetupDragHandler>()->DraggedPicture() != nullptr;
            }
            input.ReleaseMouse();
            // The release is processed before the caller looks at the result.
            runtime.RunFrames(2);
        }

        // Drags the unit list's entry onto the side's panel (just below its lists).
        void Drop(int entry, int side, int steps = 4, bool withPress = false)
        {
            // Entries count from 0 in list order, so 0 is unit 11, 1 is unit 12 and 2 is unit 13.
            const Vector2 from = Centre(screen->_unitOrder->Instances()[static_cast<size_t>(entry)].Get());
            auto* panel = Sides()[static_cast<size_t>(side)];
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(panel->Owner()->GetTransform());
            const auto corners = rect->GetWorldCorners();
            Drag(from, {(corners[0].x + corners[2].x) / 2, corners[0].y + 60}, steps, withPress);
        }

        // The press and the release fall in different frames, so each is seen as a change of its
        // own.
        void Click(Vector2 at)
        {
            Engine::Input::InputInjector input;
            input.PressAt(at);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // Clicks the field, types the keys one a frame and ends with Return.
        void Type(Engine::UI::TextInput* field, std::initializer_list<Engine::Input::Key> keys)
        {
            // The click puts the field into editing with the typing position after the present
            // text. Keys are therefore appended, and a caller who wants to replace a single digit
            // begins with Backspace: "1", Backspace, 3 leaves "3".
            Click(Centre(field));
            Engine::Input::InputInjector input;
            for (Engine::Input::Key key : keys)
            {
                input.PressKey(key);
                runtime.RunFrames(1);
                // Releasing before the next key lets the same key be pressed twice in a row.
                input.ReleaseKey(key);
            }
            input.PressKey(Engine::Input::Key::Return);
            runtime.RunFrames(1);
            input.ReleaseKey(Engine::Input::Key::Return);
            runtime.RunFrames(1);
        }

        // Rows and stacks run in the same order, so Row(0, 1) is the row that edits Army(0)[1].
        // The index is not checked, so a test asserts or knows the number of rows first.
        UnitStackSlot* Row(int side, size_t index) const
        {
            return Sides()[static_cast<size_t>(side)]->SlotsStack()[index].Get();
        }
        // A reference to the panel's own list, not a copy, so its size follows later drops and
        // deletions. Hold a stack's shared pointer to compare it across such a change.
        const std::vector<std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>>& Army(int side) const
        {
            return *Sides()[static_cast<size_t>(side)]->Setup()->Units;
        }

        // Declared ahead of the pipeline, whose initializer uses it; members are built in the
        // order of declaration.
        Engine::Testing::HeadlessRuntime runtime;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}));
        // The context is given plain pointers to the services, so they are declared before it and
        // are destroyed after it.
        Scripts::Testing::InMemoryUnitCards unitCards;
        Scripts::Runtime::Configuration::ArenaObjectRepository arenas;
        Scripts::Testing::FakeConfiguration configuration;
        std::shared_ptr<Core::Players::HeroChoser> choser;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        RecordingHolder holder;
        SetupScreen* screen = nullptr;
        // Adds up over all drags of one test.
        int picturesSeen = 0;
    };
} // namespace SetupScreenTests

using namespace SetupScreenTests;

TEST_F(SetupScreenTest, TheListOffersEveryUnitAndBothSidesStartWithTheirHeroAndBrain)
{
    // Asserted rather than expected, because the next line indexes the third entry.
    ASSERT_EQ(screen->_unitOrder->Instances().size(), 3u);
    // The list keeps the order in which the constructor added the cards.
    EXPECT_EQ(screen->_unitOrder->Instances()[2]->Unit->Id(), 13);
    for (PlayerUnitsSetupPanel* side : Sides())
    {
        ASSERT_EQ(side->BrainDropdown->Options().size(), 3u);
        // The expected text goes through the same lookup as the terms themselves, so the check
        // holds whether or not a translation is loaded.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(side->BrainDropdown->Options()[i].text,
                      Korvel::Framework::Core::Localization::Terms::TextOrTerm(PlayerUnitsSetupPanel::BrainTerms[i]));
        // At the start the brain's index equals the side's number: side 0 has brain 0, touch, and
        // side 1 has brain 1, the computer.
        EXPECT_EQ(side->BrainDropdown->Value(), side->PlayerNumber) << "the list shows who plays the side";
        ASSERT_EQ(side->HeroDropdown->Options().size(), 2u);
        ASSERT_NE(side->ChosenHero(), nullptr);
        // The first hero of the choser is preselected.
        EXPECT_EQ(side->ChosenHero()->Id(), 301);
        ASSERT_NE(side->Setup()->Player(), nullptr);
        EXPECT_EQ(side->Setup()->Player()->PlayerNumber(), side->PlayerNumber);
        EXPECT_TRUE(Army(side->PlayerNumber).empty());
    }
    // Players read the brains by name, never by class.
    EXPECT_EQ(PlayerUnitsSetupPanel::BrainTerms[0], std::string("Brains/Touch"));
    EXPECT_EQ(PlayerUnitsSetupPanel::BrainTerms[1], std::string("Brains/Computer"));
    EXPECT_EQ(PlayerUnitsSetupPanel::BrainTerms[2], std::string("Brains/ComputerCasting"));
    const auto& brains = Sides()[0]->Brains();
    EXPECT_NE(dynamic_cast<Core::PlayerInput::PlayerInputStateMachineBrain*>(brains[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain*>(brains[1].get()), nullptr);
    // The plain computer brain must not be the casting one, or the two computer choices would play
    // alike.
    EXPECT_EQ(dynamic_cast<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain*>(brains[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain*>(brains[2].get()), nullptr);
    EXPECT_EQ(Sides()[0]->BrainIndex(), 0) << "the first side is played by touch";
    EXPECT_EQ(Sides()[1]->BrainIndex(), 1) << "the second by the simple computer brain";

    // The brain list picks by click.
    Click(Centre(Sides()[1]->BrainDropdown.Get()));
    // The list has to be open before one of its option rows can be clicked.
    ASSERT_TRUE(Sides()[1]->BrainDropdown->IsExpanded());
    Click(Centre(Sides()[1]->BrainDropdown->OptionRow(2)->GetComponent<Engine::UI::Image>()));
    EXPECT_EQ(Sides()[1]->BrainIndex(), 2);
    // The chosen brain is the very object from the side's list, not a new one of its kind.
    EXPECT_EQ(Sides()[1]->CurrentBrain(), Sides()[1]->Brains()[2]);
}

TEST_F(SetupScreenTest, ADropMakesAStackOfOneOnATemplateOfItsOwnAndTypedTextsChangeOnlyTheirRow)
{
    // Two stacks of one unit on the first side and a third on the other give every later edit two
    // neighbours that must not change.
    Drop(0, 0);
    Drop(0, 0);
    Drop(0, 1);
    // Each of the three drags takes the default four steps and so is sampled once.
    EXPECT_EQ(picturesSeen, 3) << "a picture follows the pointer while dragging";
    EXPECT_EQ(screen->_unitOrder->GetComponent<UnitSetupDragHandler>()->DraggedPicture(), nullptr);
    ASSERT_EQ(Army(0).size(), 2u);
    ASSERT_EQ(Army(1).size(), 1u);
    for (const auto& stack : {Army(0)[0], Army(0)[1], Army(1)[0]})
    {
        EXPECT_EQ(stack->Count(), 1);
        EXPECT_EQ(stack->UnitTemplate()->Id(), 11);
        EXPECT_EQ(stack->UnitTemplate()->Level(), 1);
        // Pointers are compared: the stack must not share the list entry's template, or a change
        // to one could show in the other.
        EXPECT_NE(stack->UnitTemplate(), screen->_unitOrder->Instances()[0]->Unit) << "not the list entry's";
    }
    // Two drops of the same entry do not share a template either, which is what lets their levels
    // differ.
    EXPECT_NE(Army(0)[0]->UnitTemplate(), Army(0)[1]->UnitTemplate());
    ASSERT_EQ(Sides()[0]->SlotsStack().size(), 2u);
    EXPECT_EQ(Row(0, 0)->Input->GetText(), "1");
    EXPECT_EQ(Row(0, 0)->LevelInput->GetText(), "1");

    using Engine::Input::Key;
    // The field goes from "1" to empty to "3", and the row swaps in a template of level 3.
    Type(Row(0, 1)->LevelInput.Get(), {Key::Backspace, Key::Alpha3});
    EXPECT_EQ(Army(0)[1]->UnitTemplate()->Level(), 3);
    EXPECT_EQ(Army(0)[0]->UnitTemplate()->Level(), 1) << "the other row of the unit keeps its level";
    EXPECT_EQ(Army(1)[0]->UnitTemplate()->Level(), 1) << "and so does the other side's";

    // The field goes from "1" to empty, then "1", then "12".
    Type(Row(0, 0)->Input.Get(), {Key::Backspace, Key::Alpha1, Key::Alpha2});
    EXPECT_EQ(Army(0)[0]->Count(), 12);
    // No Backspace this time, so the letter joins the "12" already there. The field keeps the odd
    // text while the stack keeps its last good count.
    Type(Row(0, 0)->Input.Get(), {Key::X});
    EXPECT_EQ(Row(0, 0)->Input->GetText(), "12x");
    EXPECT_EQ(Army(0)[0]->Count(), 12) << "a text that is no integer is ignored";
    // Zero is a valid integer, so it passes the parser and is stopped by the level's own lower
    // bound.
    Type(Row(0, 1)->LevelInput.Get(), {Key::Backspace, Key::Alpha0});
    EXPECT_EQ(Army(0)[1]->UnitTemplate()->Level(), 3) << "no level below 1";

    // The table of texts the fields read.
    struct Case
    {
        const char* text;
        std::optional<int32_t> value;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, so the
    // literal with a minus in front would have a wider type.
    for (const Case& c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"-4", -4}, Case{"+5", 5}, Case{"", std::nullopt},
                          Case{"1.5", std::nullopt}, Case{"abc", std::nullopt}, Case{"2147483648", std::nullopt},
                          Case{"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(UnitStackSlot::ReadInteger(c.text), c.value) << '"' << c.text << '"';

    // A drop outside both sides adds nothing.
    Drag(Centre(screen->_unitOrder->Instances()[1].Get()), {270, 940});
    // Still the two stacks of the first side and the one of the second.
    EXPECT_EQ(Army(0).size() + Army(1).size(), 3u);
}

// A drag lands however quickly it is made: over a few frames, in one move, or with its first
// move in the frame of the press.
TEST_F(SetupScreenTest, AQuickDragLandsLikeASlowOne)
{
    struct Case
    {
        int Steps;
        bool WithPress;
    };
    // The hardest case is the last: the press and the only move share one frame, and the release
    // follows directly.
    const Case cases[] = {{8, false}, {2, false}, {1, false}, {3, true}, {1, true}};
    size_t dropped = 0;
    for (const Case& each : cases)
    {
        Drop(1, 1, each.Steps, each.WithPress);
        // The army is not emptied between the cases, so the expected size climbs from 1 to 5 and a
        // lost or doubled drop shows in its own round.
        ++dropped;
        EXPECT_EQ(Army(1).size(), dropped)
            << each.Steps << " moves" << (each.WithPress ? ", the first with the press" : "");
        // The picture must be gone after every drag, including those too short for it to be
        // sampled.
        EXPECT_EQ(screen->_unitOrder->GetComponent<UnitSetupDragHandler>()->DraggedPicture(), nullptr);
    }
    // None of the drops strayed to the other side.
    EXPECT_TRUE(Army(0).empty());
}

TEST_F(SetupScreenTest, TheBattleListsTheFirstSideFirstWithPositionsInDropOrderAndStartsWithTwoStacksOfAUnit)
{
    // The first side gets units 11, 12 and 11 again; the second gets 13, 12 and 11.
    for (int entry : {0, 1, 0})
        Drop(entry, 0);
    for (int entry : {2, 1, 0})
        Drop(entry, 1);
    // Row 1 of the first side holds unit 12. The edit gives it a new template, which the built
    // setup must then carry.
    Type(Row(0, 1)->LevelInput.Get(), {Engine::Input::Key::Backspace, Engine::Input::Key::Alpha2});

    auto setup = screen->BuildCombatSetup();
    ASSERT_NE(setup, nullptr) << "two stacks of one unit on a side do not stop the start";
    ASSERT_EQ(setup->PlayersSetup.size(), 2u);
    ASSERT_NE(setup->EnvironmentSetup, nullptr);
    // Each pair is a unit id and the position looked up by template. The third stack of the first
    // side reads 0, not 2: the lookup answers with the place of the first stack of unit 11,
    // although the two templates are different objects. The second side has three different units
    // and reads 0, 1, 2.
    const std::vector<std::vector<std::pair<int, int>>> expected{{{11, 0}, {12, 1}, {11, 0}},
                                                                 {{13, 0}, {12, 1}, {11, 2}}};
    for (size_t side = 0; side < 2; ++side)
    {
        const auto& built = *setup->PlayersSetup[side];
        ASSERT_NE(built.Player(), nullptr);
        // The place in PlayersSetup is also the player's number, so the first side has to come
        // first.
        EXPECT_EQ(built.Player()->PlayerNumber(), static_cast<int>(side));
        // Brain and hero are compared by pointer: the battle gets the objects the side holds at
        // this moment.
        EXPECT_EQ(built.Player()->PlayerBrain(), Sides()[side]->CurrentBrain().get());
        EXPECT_EQ(built.Player()->PlayerHero(), Sides()[side]->Hero().get()) << "the hero the side shows";
        // The caption is found among the panel's children by its object name, and stays null if no
        // child has it.
        Engine::UI::Text* caption = nullptr;
        for (size_t child = 0; child < Sides()[side]->Owner()->ChildCount(); ++child)
            if (Sides()[side]->Owner()->GetChild(child)->Name() == "Caption")
                caption = Sides()[side]->Owner()->GetChild(child)->GetComponent<Engine::UI::Text>();
        ASSERT_NE(caption, nullptr);
        // Sides count from 0 in code but from 1 on the screen.
        EXPECT_EQ(caption->GetText(), side == 0 ? "Side 1" : "Side 2");
        EXPECT_EQ(built.Player()->PlayerName(), caption->GetText()) << "the side is called as the screen shows it";
        const auto army = built.GetArmy();
        ASSERT_EQ(army.size(), 3u);
        for (size_t i = 0; i < army.size(); ++i)
        {
            EXPECT_EQ(army[i]->UnitTemplate()->Id(), expected[side][i].first);
            EXPECT_EQ(built.GetUnitPosition(army[i]->UnitTemplate().get()), expected[side][i].second)
                << "side " << side << " stack " << i;
        }
    }
    // The level typed into the row arrives both through the setup's own lookup and on the template
    // in the army.
    EXPECT_EQ(setup->PlayersSetup[0]->GetUnitLevel(setup->PlayersSetup[0]->GetArmy()[1]->UnitTemplate().get()), 2);
    EXPECT_EQ(setup->PlayersSetup[0]->GetArmy()[1]->UnitTemplate()->Level(), 2);
    EXPECT_TRUE(setup->TestBattle) << "it counts for no player";
}

TEST_F(SetupScreenTest, AHeroChosenLaterReplacesTheHeroAndKeepsTheArmyRowsBrainAndPlayer)
{
    Drop(0, 0);
    Drop(1, 0);
    // The second side needs a unit as well, or BuildCombatSetup at the end would return null.
    Drop(2, 1);
    PlayerUnitsSetupPanel* side = Sides()[0];
    // Player and hero are kept from before the choice, to tell what is replaced from what stays.
    const auto player = side->Setup()->Player();
    const auto firstHero = side->Hero();
    Click(Centre(side->HeroDropdown.Get()));
    ASSERT_TRUE(side->HeroDropdown->IsExpanded());
    Click(Centre(side->HeroDropdown->OptionRow(1)->GetComponent<Engine::UI::Image>()));

    EXPECT_EQ(side->ChosenHero()->Id(), 302);
    EXPECT_NE(side->Hero(), firstHero) << "a new battle copy";
    // The player object survives the choice and is only given another hero, so whatever else holds
    // the player stays valid.
    EXPECT_EQ(side->Setup()->Player(), player);
    EXPECT_EQ(side->Setup()->Player()->PlayerHero(), side->Hero().get());
    EXPECT_EQ(Army(0).size(), 2u);
    EXPECT_EQ(side->SlotsStack().size(), 2u);
    EXPECT_EQ(side->BrainIndex(), 0);
    // Built after the choice, the setup must carry the new hero and not the one the side started
    // with.
    auto setup = screen->BuildCombatSetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->PlayersSetup[0]->Player()->PlayerHero(), side->Hero().get());
}

TEST_F(SetupScreenTest, DeletingARowRemovesItsOwnStack)
{
    Drop(0, 0);
    Drop(0, 0);
    // A count of 5 tells the second stack from the first, since both are of unit 11.
    Type(Row(0, 1)->Input.Get(), {Engine::Input::Key::Backspace, Engine::Input::Key::Alpha5});
    // A copy of the shared pointer, so the comparison still works after the list has changed.
    const auto first = Army(0)[0];
    UnitStackSlot* second = Row(0, 1);
    // The delete button is taken to be the row's last child; a child added after it would make
    // this click something else.
    Click(Centre(second->Owner()->GetChild(second->Owner()->ChildCount() - 1)->GetComponent<Engine::UI::Image>()));
    ASSERT_EQ(Army(0).size(), 1u);
    // A removal by unit id could take the wrong stack here, so identity and count are both
    // checked.
    EXPECT_EQ(Army(0)[0], first) << "the first stack of the unit stays";
    EXPECT_EQ(Army(0)[0]->Count(), 1);
    ASSERT_EQ(Sides()[0]->SlotsStack().size(), 1u);
    // The row that is left moves to index 0 and still shows the same stack object.
    EXPECT_EQ(Row(0, 0)->unit, first);
}

TEST_F(SetupScreenTest, TheResultPopupIsShownOnceWithTheCombatScreensStatistics)
{
    Drop(0, 0);
    // Both sides need a unit for the combat to start.
    Drop(1, 1);
    screen->StartCombat();
    EXPECT_EQ(holder.Count<Scripts::UI::CombatScreen::CombatScreen>(), 1u);
    // The start subscribes the screen to the end of the battle.
    EXPECT_TRUE(screen->ListensForTheBattle());

    Scripts::Runtime::Analytics::BattleStatistics statistics;
    statistics.Turns = 7;
    statistics.PlayerTwoResult = std::make_shared<Core::PlayerResult>();
    statistics.PlayerTwoResult->Win = true;
    // No combat runs, as the holder only recorded its screen, so the test raises the static event
    // itself.
    Scripts::UI::CombatScreen::CombatScreen::OnGameFinished().Invoke(nullptr, statistics);
    // The first event ended the subscription, so this second one must not reach the screen.
    Scripts::UI::CombatScreen::CombatScreen::OnGameFinished().Invoke(nullptr, statistics);
    ASSERT_EQ(holder.Count<Scripts::Runtime::Screens::CombatFinishedPopup>(), 1u) << "a later battle opens none";
    const auto name = [](const Engine::TypeInfo& type) { return type.Name(); };
    const std::string combat = name(Engine::TypeInfo::Of<Scripts::UI::CombatScreen::CombatScreen>());
    // The order matters: the result is shown first and the combat screen closed after it. The
    // single popup step also confirms that the second event added nothing.
    EXPECT_EQ(holder.Steps, (std::vector<std::string>{
                                "show " + combat,
                                "show " + name(Engine::TypeInfo::Of<Scripts::Runtime::Screens::CombatFinishedPopup>()),
                                "close " + combat}))
        << "the finished battle's screen goes from under its result";
    EXPECT_FALSE(screen->ListensForTheBattle());
    // The popup is the last shown item, because a close adds to Steps and not to Shown.
    auto item = std::dynamic_pointer_cast<
        Korvel::Framework::Screens::Core::ScreenItem<Scripts::Runtime::Screens::CombatFinishedPopup>>(
        holder.Shown.back());
    auto* data = dynamic_cast<Korvel::Framework::Screens::ScreenData<Scripts::Runtime::Analytics::BattleStatistics>*>(
        item->ScreenData.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Data1.Turns, 7);
    // The popup's statistics point to the same result object as the ones passed to the event.
    EXPECT_EQ(data->Data1.PlayerTwoResult, statistics.PlayerTwoResult);
    // Only the second player's result was filled in and marked as won.
    EXPECT_EQ(Scripts::Runtime::Screens::CombatFinishedPopup::ResultOf(data->Data1), "Side 2 wins");
}

TEST_F(SetupScreenTest, ASideWithoutUnitsDoesNotStart)
{
    Drop(0, 0);
    // The second side is empty, and a missing army gives a null setup.
    EXPECT_EQ(screen->BuildCombatSetup(), nullptr);
    screen->StartCombat();
    // Counted by type, since a start that fails still shows a popup.
    EXPECT_EQ(holder.Count<Scripts::UI::CombatScreen::CombatScreen>(), 0u);
    EXPECT_FALSE(screen->ListensForTheBattle());
}

// A start that cannot be played says so on a popup naming the side as the screen shows it.
TEST_F(SetupScreenTest, AStartWithAnEmptySideNamesThatSideOnAPopup)
{
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    struct Case
    {
        std::vector<int> DropsOn;
        const char* Named;
    };
    // With both sides empty, only the first is named.
    const Case cases[] = {{{0}, "Side 2"}, {{1}, "Side 1"}, {{}, "Side 1"}};
    for (const Case& each : cases)
    {
        // The cases share one screen, so units from the round before have to go first.
        for (PlayerUnitsSetupPanel* side : Sides())
            side->ClearUnits();
        for (int side : each.DropsOn)
            Drop(0, side);
        // Emptied just before the start, so that what it holds afterwards comes from this start
        // alone.
        holder.Shown.clear();
        screen->StartCombat();
        // Exactly one item means the popup came and no combat screen did.
        ASSERT_EQ(holder.Shown.size(), 1u) << each.Named;
        auto item = std::dynamic_pointer_cast<Korvel::Framework::Screens::Core::ScreenItem<GenericZelvanPopup>>(
            holder.Shown[0]);
        ASSERT_NE(item, nullptr) << each.Named;
        auto* data =
            dynamic_cast<Korvel::Framework::Screens::ScreenData<Scripts::Runtime::Screens::GenericZelvanScreenData>*>(
                item->ScreenData.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Data1.Type, Korvel::Framework::Screens::GenericPopupType::Ok);
        // Only the beginning and one phrase are fixed, which leaves the rest of the wording free
        // to change.
        EXPECT_THAT(data->Data1.Description, ::testing::StartsWith(std::string(each.Named) + " of the battle"));
        EXPECT_THAT(data->Data1.Description, ::testing::HasSubstr("no units"));
        EXPECT_FALSE(screen->ListensForTheBattle());
    }
}

// A row shows its unit's skin sprite, or the unit's icon where the skin has none.
TEST(UnitStackRow, ShowsTheSkinsSpriteOrElseTheUnitsIcon)
{
    // The row is made by hand with only its Icon link set; SetUnit skips the widgets that are not
    // linked.
    Engine::Testing::HeadlessRuntime runtime;
    const auto skin = Engine::Render::Sprite::CreatePlaceholder("skin", 4, 4);
    const auto icon = Engine::Render::Sprite::CreatePlaceholder("icon", 4, 4);
    struct Case
    {
        std::shared_ptr<Engine::Render::Sprite> Skin;
        std::shared_ptr<Engine::Render::Sprite> Icon;
        std::shared_ptr<Engine::Render::Sprite> Shown;
    };
    // The cases run from a skin sprite that wins over the icon, to the icon alone, to neither,
    // which leaves the image without a sprite.
    for (const Case& c : {Case{skin, icon, skin}, Case{nullptr, icon, icon}, Case{nullptr, nullptr, nullptr}})
    {
        auto unit = std::make_shared<SetupScreenTests::CardUnit>(11, 1);
        // Only the sprite inside the skin is null in the later cases, which is the state that
        // makes SetUnit turn to the icon.
        unit->Skin.UnitSprite = c.Skin;
        unit->Picture = c.Icon;
        auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
        stack->SetUnitTemplate(unit);
        Engine::SceneObject* row = Engine::SceneObject::Create("Row");
        auto* slot = row->AddComponent<Scripts::UI::SetupScreen::UnitStackSlot>();
        slot->Icon = Engine::SceneObject::Create("Icon", row)->AddComponent<Engine::UI::Image>();
        slot->SetUnit(stack);
        EXPECT_EQ(slot->Icon->GetSprite(), c.Shown);
        // Each case starts with a new row, so a sprite from the round before cannot pass for a
        // result.
        Engine::Destroy(row);
    }
}
