/*
 * Checks how buttons and toggles call their listeners and show their states, reading component
 * state and no pixels. Input is injected and handled during a frame, so a frame runs between a
 * pointer change and the check that depends on it, while calls such as Press and SetInteractable
 * act at once. The states follow the pointer: over the button is highlighted, held down is
 * pressed, and a release in place goes back to highlighted.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;

namespace
{
    // A screen component whose method a template binds to its button.
    class Counter : public Behaviour<Counter>
    {
    public:
        void Count() { ++count; }
        int count = 0;
    };

    class ButtonTest : public UiFixture
    {
    protected:
        ButtonTest() : UiFixture(false) {}
    };
} // namespace

TEST_F(ButtonTest, BoundListenersAreCopiedWithTheTemplateAndCodeListenersAreNot)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* screen = MakeRect(canvas, "Screen", 0, 0, 540, 960);
    // The counter sits on the screen object above the button, so copying the screen brings the
    // listener's target along with the button.
    auto* counter = screen->AddComponent<Counter>();
    SceneObject* buttonObject = MakeRect(screen, "Button", 10, 10, 100, 50);
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    // A bound listener is an object and a method, so the copy can be pointed at the matching
    // object. The code listener is a closure with no such target to replace.
    button->onClick.Bind(counter, &Counter::Count);
    int codeCalls = 0;
    Engine::Delegate<void()> code([&codeCalls] { ++codeCalls; });
    button->onClick.AddListener(code);

    button->Press();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(codeCalls, 1);

    // The copy's bound listener points at the copy's counter; the code listener stays behind.
    SceneObject* copy = Instantiate(screen, canvas);
    auto* copiedButton = copy->Find("Button")->GetComponent<Button>();
    auto* copiedCounter = copy->GetComponent<Counter>();
    EXPECT_EQ(copiedButton->onClick.BoundCount(), 1u);
    EXPECT_EQ(copiedButton->onClick.CodeListenerCount(), 0u);
    copiedButton->Press();
    EXPECT_EQ(copiedCounter->count, 2) << "copied at 1, then counted";
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(codeCalls, 1);

    // Removing every code listener keeps the bound one (as clear-and-add needs).
    button->onClick.RemoveAllListeners();
    button->Press();
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(codeCalls, 1);

    // A bound listener whose target is gone is skipped.
    DestroyNow(counter);
    button->Press();
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(codeCalls, 1);
}

TEST_F(ButtonTest, TintFollowsTheStateAndTogglesFlip)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* object = MakeRect(canvas, "Button", 100, 100, 100, 100);
    auto* image = object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 1);
    button->SetColors(colors);
    // The button takes the image on its own object as its target without being told.
    EXPECT_EQ(button->TargetGraphic(), image);

    Input::InputInjector input;
    runtime.RunFrames(1);
    input.PressAt({150, 150});
    runtime.RunFrames(1);
    EXPECT_EQ(image->TintColor(), Color(0.5f, 0.5f, 0.5f, 1));
    // The pointer leaves the button before the release, so the state returns to normal; released
    // in place it would end as highlighted.
    input.MoveMouse({400, 400});
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(image->TintColor(), colors.normalColor);
    // The tint changes within the call, with no frame in between.
    button->SetInteractable(false);
    EXPECT_EQ(image->TintColor(), Color(0.2f, 0.2f, 0.2f, 1));

    SceneObject* toggleObject = MakeRect(canvas, "Toggle", 300, 100, 50, 50);
    toggleObject->AddComponent<Image>();
    auto* toggle = toggleObject->AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    Click({320, 120});
    Click({320, 120});
    // The two clicks have recorded true and false. The silent setter then turns the toggle on
    // without a call, and SetIsOn finds the value already true and reports nothing either, so the
    // list stays at two entries.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->IsOn());
}

namespace
{
    // A button with a look of its own: it only records the states it is asked to show.
    class RecordingButton final : public Behaviour<RecordingButton, Button>
    {
    public:
        std::vector<SelectionState> States;

    protected:
        // The base is not called, so none of the built-in looks is applied. A state repeated in a
        // row is stored once: Normal, Normal, Pressed gives two entries. The expected list
        // therefore depends on the sequence of states and not on how often one is announced.
        void DoStateTransition(SelectionState state) override
        {
            if (States.empty() || States.back() != state)
                States.push_back(state);
        }
    };
} // namespace

TEST_F(ButtonTest, SpriteSwapShowsTheStateSpriteAndFallsBackToTheImageOwn)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* object = MakeRect(canvas, "Button", 100, 100, 100, 100);
    auto* image = object->AddComponent<Image>();
    auto own = Render::Sprite::CreatePlaceholder("own", 8, 8);
    image->SetSprite(own);
    auto* button = object->AddComponent<Button>();
    button->SetTransition(Transition::SpriteSwap);
    // No sprite is given for the highlighted state, which the check after the release relies on.
    SpriteState sprites;
    sprites.pressedSprite = Render::Sprite::CreatePlaceholder("pressed", 8, 8);
    sprites.disabledSprite = Render::Sprite::CreatePlaceholder("disabled", 8, 8);
    button->SetSpriteState(sprites);

    Input::InputInjector input;
    runtime.RunFrames(1);
    input.PressAt({150, 150});
    runtime.RunFrames(1);
    EXPECT_EQ(image->ActiveSprite(), sprites.pressedSprite);
    EXPECT_EQ(image->TintColor(), Color::White()) << "no tint under a sprite swap";
    // The pointer is still over the button, so the release leads to highlighted and not to normal.
    input.ReleaseMouse();
    runtime.RunFrames(1);
    EXPECT_EQ(image->ActiveSprite(), own) << "highlighted has no sprite of its own";
    button->SetInteractable(false);
    EXPECT_EQ(image->ActiveSprite(), sprites.disabledSprite);
    // The swap lies over the image's own sprite: ActiveSprite follows the state, while GetSprite
    // keeps what was set and is there to fall back to.
    EXPECT_EQ(image->GetSprite(), own);
}

TEST_F(ButtonTest, AControlCanShowItsStatesItself)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* object = MakeRect(canvas, "Button", 100, 100, 100, 100);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<RecordingButton>();
    // The pointer arrives, presses and lets go in place, which gives Highlighted, Pressed,
    // Highlighted. The Normal at the head of the list dates from before the pointer arrived.
    Click({150, 150});
    button->SetInteractable(false);
    EXPECT_EQ(button->States,
              (std::vector<SelectionState>{SelectionState::Normal, SelectionState::Highlighted, SelectionState::Pressed,
                                           SelectionState::Highlighted, SelectionState::Disabled}));
}
