/*
 * Drives the debug menu from registration to button press in a headless runtime. Tests register
 * labels and keys on a recording service, show its screen, and then read the panels built from
 * them or press their buttons. The fixture supplies the screen's template, the runtime and the
 * service, and turns a panel into lines of text that can be compared. The cases cover a service
 * with nothing registered, panel layout, editable values, actions that throw and the scroll
 * position kept between two shows.
 */
#include "game/DebugConsole/DebugScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "game/DebugConsole/RecordingDebugService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::DebugService;

namespace
{
    class DebugScreenTest : public ::testing::Test
    {
    protected:
        // Members are built before this body runs, so the template is registered with the runtime
        // already up. The destructor body likewise clears the registry before the menu and the
        // runtime go, and the next test registers afresh.
        DebugScreenTest() { DebugScreen::RegisterTemplate(); }
        ~DebugScreenTest() override { Engine::TemplateRegistry::Reset(); }

        // Runs three frames after showing because the screen is not settled at once: the scroll
        // position, for one, is not yet restored after the first frame. A test that looks at the
        // frames in between calls ShowScreen itself.
        DebugScreen* Shown()
        {
            menu.ShowScreen();
            runtime.RunFrames(3);
            return menu.Screen();
        }

        // What a panel shows, line by line: its labels as "label:<text>", each row of buttons as
        // "row:" and its buttons' names, a button with a value as "<name>=<value>".
        static std::vector<std::string> Lines(const KeyGroupHolder& panel)
        {
            std::vector<std::string> lines;
            for (Engine::SceneObject* child : panel.m_Content->Children())
            {
                // Inactive children are left out, so the result holds what a user would see and
                // not objects that are merely kept in the panel.
                if (!child->ActiveSelf())
                    continue;
                if (const auto* label = child->GetComponent<KeyLabelView>())
                    lines.push_back("label:" + label->m_Text->GetText());
                else if (child->GetComponent<Engine::UI::GridLayout>() != nullptr)
                {
                    std::string row = "row:";
                    for (Engine::SceneObject* cell : child->Children())
                    {
                        const auto* button = cell->GetComponent<KeyActionButton>();
                        row += " " + button->m_Text->GetText();
                        // The cast is null for a plain button, which then adds its name alone. A
                        // button with a field adds its current text too, as in "Add gold=50".
                        if (const auto* valued = dynamic_cast<const ParametrisedKeyActionButton*>(button))
                            row += "=" + valued->m_Input->GetText();
                    }
                    lines.push_back(row);
                }
            }
            return lines;
        }

        // Declared before the menu, so it is destroyed after it and the menu never outlives the
        // runtime its screen was shown in.
        Engine::Testing::HeadlessRuntime runtime;
        RecordingDebugService menu;
    };
} // namespace

TEST_F(DebugScreenTest, TheInertMenuShowsNoPanels)
{
    const DebugService inert;
    EXPECT_TRUE(inert.GetGroups().Empty());
    // The built template object is separate from the screen instantiated from it, so the test
    // destroys it by hand at the end.
    Engine::SceneObject* loaded = Engine::TemplateRegistry::Find(DebugScreen::TemplateAddress)->Build();
    DebugScreen* screen = Engine::Instantiate(loaded->GetComponent<DebugScreen>());
    DebugService shipped;
    screen->Init(shipped);
    screen->Show();
    screen->Refresh();
    runtime.RunFrames(3);
    // Init, Show and Refresh have all run by now, so empty groups and an empty content object mean
    // that none of them makes a panel by itself.
    EXPECT_TRUE(screen->Groups().Empty());
    EXPECT_TRUE(screen->m_GroupContent->Children().empty());
    Engine::DestroyNow(loaded);
}

// A label ends a row of buttons: the buttons after it share one row until the next label.
TEST_F(DebugScreenTest, EachGroupIsAPanelOfLabelsAndRowsOfButtons)
{
    // The actions hold this list by reference while the menu belongs to the fixture and lives
    // longer, so they may be run only inside this test's body.
    std::vector<std::string> calls;
    menu.RegisterLabel("Currencies", "Balances");
    menu.RegisterGenericKey("Currencies", "Refill", Engine::Delegate<void()>([&] { calls.push_back("refill"); }));
    menu.RegisterGenericKey<int32_t>(
        "Currencies", "Add gold",
        Engine::Delegate<void(int32_t)>([&](int32_t gold) { calls.push_back("gold " + std::to_string(gold)); }), 50,
        DynamicArgument::First);
    // Registered with the default 5 but without DynamicArgument::First, so it gets a plain button:
    // the row below shows "Add gems" with no value, while "Add gold" shows "=50".
    menu.RegisterGenericKey<int32_t>("Currencies", "Add gems", Engine::Delegate<void(int32_t)>([](int32_t) {}), 5);
    menu.RegisterLabel("Currencies", "Cards");
    menu.RegisterGenericKey("Currencies", "Max out", Engine::Delegate<void()>([] {}));
    menu.RegisterGenericKey("Map", "Reveal", Engine::Delegate<void()>([] {}));

    DebugScreen* screen = Shown();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Owner()->ActiveSelf());
    ASSERT_EQ(screen->Groups().Count(), 2u);
    const KeyGroupHolder& currencies = *screen->Groups().At("Currencies").Get();
    EXPECT_EQ(currencies.m_GroupName->GetText(), "Currencies");
    EXPECT_EQ(Lines(currencies), (std::vector<std::string>{"label:Balances", "row: Refill Add gold=50 Add gems",
                                                           "label:Cards", "row: Max out"}));
    EXPECT_EQ(Lines(*screen->Groups().At("Map").Get()), (std::vector<std::string>{"row: Reveal"}));

    // Buttons are indexed in the order they were registered and labels do not count: 0 is Refill
    // although the Balances label came before it, and 1 is Add gold, which passes on the 50 in its
    // field.
    currencies.Buttons()[0]->m_Button->Press();
    currencies.Buttons()[1]->m_Button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"refill", "gold 50"}));

    // The panel is as tall as what it holds, and as wide as it is set to be.
    const auto* rect = currencies.Owner()->GetComponent<Engine::UI::LayoutRect>();
    const auto* content = currencies.m_Content->GetComponent<Engine::UI::LayoutRect>();
    EXPECT_FLOAT_EQ(rect->GetRect().height, content->GetRect().height);
    EXPECT_FLOAT_EQ(rect->GetRect().width, static_cast<float>(currencies.m_Width));

    // A second show rebuilds the panels rather than adding to them.
    Shown();
    // The pointer from the first show is still used here, so the same screen is filled again.
    // Panels that were added to instead of rebuilt would give eight lines for Currencies, not
    // four.
    EXPECT_EQ(screen->Groups().Count(), 2u);
    EXPECT_EQ(Lines(*screen->Groups().At("Currencies").Get()).size(), 4u);
}

TEST_F(DebugScreenTest, TheValueFieldEditsTheActionAndReturnRunsIt)
{
    std::vector<int32_t> golds;
    menu.RegisterGenericKey<int32_t>("Currencies", "Add gold",
                                     Engine::Delegate<void(int32_t)>([&](int32_t gold) { golds.push_back(gold); }), 50,
                                     DynamicArgument::First);
    DebugScreen* screen = Shown();
    // The cast succeeds only for a button with a value field, which DynamicArgument::First asked
    // for above.
    auto* button =
        dynamic_cast<ParametrisedKeyActionButton*>(screen->Groups().At("Currencies")->Buttons().front().Get());
    ASSERT_NE(button, nullptr);
    Engine::UI::TextInput* field = button->m_Input.Get();

    // Text that is not a number keeps the value, and the field shows it again.
    field->onEndEdit.Invoke("lots");
    EXPECT_EQ(field->GetText(), "50");
    // An edit ended another way keeps the new value without running the action.
    field->onEndEdit.Invoke("70");
    EXPECT_TRUE(golds.empty());
    // Gives {70}: the press uses the edited value and not the registered 50, and the rejected
    // "lots" has left no trace.
    button->m_Button->Press();
    EXPECT_EQ(golds, (std::vector<int32_t>{70}));

    Engine::Input::InputInjector keys;
    // The field has to be active and hold the new text before Return goes down, and the key has to
    // stay down for the frame that reads it. That one frame both takes over 75 and runs the
    // action, with no press of the button.
    field->ActivateInputField();
    field->SetText("75");
    keys.PressKey(Engine::Input::Key::Return);
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Return);
    EXPECT_EQ(golds, (std::vector<int32_t>{70, 75}));
}

TEST_F(DebugScreenTest, AThrowingActionClosesTheScreenAndTheErrorGoesOn)
{
    menu.RegisterGenericKey("Broken", "Fail", Engine::Delegate<void()>([] { throw std::runtime_error("no map"); }));
    DebugScreen* screen = Shown();
    KeyActionButton* button = screen->Groups().At("Broken")->Buttons().front().Get();
    // The error must come out of Press itself, so the screen closes on the way without swallowing
    // it.
    EXPECT_THROW(button->m_Button->Press(), std::runtime_error);
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
}

TEST_F(DebugScreenTest, AReShowReturnsToTheScrollPositionTwoFramesLater)
{
    // Twelve groups of four keys make 48 buttons, enough content for the scroll position to mean
    // something.
    for (int group = 0; group < 12; ++group)
        for (int key = 0; key < 4; ++key)
            menu.RegisterGenericKey("Group " + std::to_string(group), "Key " + std::to_string(key),
                                    Engine::Delegate<void()>([] {}));
    DebugScreen* screen = Shown();
    Engine::UI::ScrollView* scroll = screen->m_ScrollRect.Get();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3) << "it opens at the top";
    // Vertical positions run from 1 at the top to 0 at the bottom. Closing the screen records the
    // 0.4 set here as the last known position.
    scroll->SetNormalizedPosition({0, 0.4f});
    menu.CloseScreen();
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
    EXPECT_NEAR(screen->LastKnownPosition(), 0.4f, 1e-3);

    menu.ShowScreen();
    // Moves the view back to the top by hand, so that the 0.4 found later can come only from the
    // delayed restore and not from a position that was never lost.
    scroll->SetNormalizedPosition({0, 1});
    runtime.RunFrames(1);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3) << "not yet, the layout is settling";
    runtime.RunFrames(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.4f, 1e-3);

    screen->m_DownButton->Press();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3);
    screen->m_TopButton->Press();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3);
    screen->m_CloseButton->Press();
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
}
