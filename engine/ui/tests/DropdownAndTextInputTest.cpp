/*
 * Drives a dropdown and a text field with simulated clicks and key presses, and checks what they
 * show and which listeners they call. Each fixture builds one control on a canvas and records its
 * notifications in vectors; the tests compare whole vectors, so a missing, extra or misordered
 * call fails. Positions count from the lower left with y growing upwards, and the click points are
 * chosen to fall inside or outside the rectangles the fixtures build.
 */
#include "UiFixture.h"

#include "engine/input/Key.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace
{
    class DropdownTest : public UiFixture
    {
    protected:
        DropdownTest() : UiFixture(false)
        {
            SceneObject* canvas = MakeCanvas();
            // 200 × 40 at (100, 800): the list opens downwards, rows 40 high.
            SceneObject* object = MakeRect(canvas, "Brain", 100, 800, 200, 40);
            object->AddComponent<Image>();
            dropdown = object->AddComponent<Dropdown>();
            SceneObject* caption = MakeRect(object, "Label", 0, 0, 200, 40);
            auto* text = caption->AddComponent<Text>();
            // The caption covers the whole control; with its raycast target off, the hit lands on
            // the control's own Image.
            text->SetRaycastTarget(false);
            dropdown->SetCaptionText(text);
            SceneObject* icon = MakeRect(object, "Icon", 0, 0, 40, 40);
            icon->AddComponent<Image>()->SetRaycastTarget(false);
            dropdown->SetCaptionImage(icon->GetComponent<Image>());
            // Kept as a member because RemoveListener has to be given a delegate equal to the one
            // that was added.
            listener = Delegate<void(int)>([this](int value) { changes.push_back(value); });
            dropdown->onValueChanged.AddListener(listener);
        }

        Dropdown* dropdown = nullptr;
        Delegate<void(int)> listener;
        std::vector<int> changes;
    };
} // namespace

TEST_F(DropdownTest, OptionsAreShownAndPickedByClicks)
{
    auto sprite = Render::Sprite::CreatePlaceholder("hero", 10, 10);
    dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"Aldric", sprite}, {"Bryn", nullptr}});
    // Appends to the two options already there: Cael becomes option 2 and has no sprite.
    dropdown->AddOptions(std::vector<std::string>{"Cael"});
    ASSERT_EQ(dropdown->Options().size(), 3u);
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Aldric");
    EXPECT_EQ(dropdown->CaptionImage()->GetSprite(), sprite);
    EXPECT_TRUE(dropdown->CaptionImage()->Enabled());

    Click({200, 820});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(dropdown->OptionRow(2), nullptr);
    // Three options make rows 0 to 2; asking for a row past the end gives null.
    EXPECT_EQ(dropdown->OptionRow(3), nullptr);
    // Rows of 40 below the control: the third one spans y 680..720.
    Click({200, 700});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    // A single entry: filling the list showed option 0 in the caption without calling the
    // listener.
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Cael");
    EXPECT_FALSE(dropdown->CaptionImage()->Enabled()) << "an option without an image hides the caption's";

    // Picking the shown option again, or closing with a second click, changes nothing.
    Click({200, 820});
    Click({200, 700});
    // The first click opens the list and the second, on the control itself, closes it with no row
    // picked.
    Click({200, 820});
    Click({200, 820});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, ValuesAreClampedListenersRemovedAndClearingEmpties)
{
    dropdown->AddOptions(std::vector<std::string>{"A", "B", "C"});
    // Three options allow 0 to 2, so 7 is stored and reported as 2, and -3 as 0. The silent set to
    // 1 leaves no entry.
    dropdown->SetValue(7);
    dropdown->SetValue(-3);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->Value(), 1);

    dropdown->onValueChanged.RemoveListener(listener);
    // A real change from 1 to 2, so a listener still attached would add a third entry.
    dropdown->SetValue(2);
    EXPECT_EQ(changes, (std::vector<int>{2, 0})) << "removed by an equal delegate";

    dropdown->ClearOptions();
    EXPECT_TRUE(dropdown->Options().empty());
    // An empty dropdown also reports 0, so the value alone does not tell whether an option exists.
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "");
    Click({200, 820});
    EXPECT_FALSE(dropdown->IsExpanded()) << "nothing to list";
}

namespace
{
    class TextInputTest : public UiFixture
    {
    protected:
        TextInputTest() : UiFixture(false)
        {
            SceneObject* canvas = MakeCanvas();
            SceneObject* object = MakeRect(canvas, "Size", 100, 500, 200, 40);
            object->AddComponent<Image>();
            input = object->AddComponent<TextInput>();
            SceneObject* label = MakeRect(object, "Text", 0, 0, 200, 40);
            auto* text = label->AddComponent<Text>();
            text->SetRaycastTarget(false);
            input->SetTextComponent(text);
            input->onValueChanged.AddListener([this](const std::string& text) { values.push_back(text); });
            input->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        }

        // Presses the keys one after another. A frame runs while each key is held, so the press is
        // processed before the release is injected.
        void Type(std::initializer_list<Input::Key> keys)
        {
            Input::InputInjector injector;
            for (Input::Key key : keys)
            {
                injector.PressKey(key);
                runtime.RunFrames(1);
                injector.ReleaseKey(key);
            }
        }

        TextInput* input = nullptr;
        std::vector<std::string> values;
        std::vector<std::string> ends;
    };
} // namespace

TEST_F(TextInputTest, AClickedFieldTakesTypedKeysAndReturnEndsTheEdit)
{
    Type({Input::Key::Alpha1});
    EXPECT_TRUE(values.empty()) << "not focused yet";

    Click({150, 520});
    ASSERT_TRUE(input->IsFocused());
    // Every change reports the full text, Backspace included. Return adds no value, only the end
    // of the edit.
    Type({Input::Key::Alpha1, Input::Key::Alpha2, Input::Key::Minus, Input::Key::X, Input::Key::Backspace,
          Input::Key::Return});
    EXPECT_EQ(values, (std::vector<std::string>{"1", "12", "12-", "12-x", "12-"}));
    EXPECT_EQ(ends, std::vector<std::string>{"12-"});
    EXPECT_FALSE(input->IsFocused());
    EXPECT_EQ(input->GetText(), "12-");
    EXPECT_EQ(input->TextComponent()->GetText(), "12-");

    // A press elsewhere ends an edit too.
    Click({150, 520});
    // A new edit keeps the old text and typing continues at its end, so 3 turns "12-" into "12-3".
    Type({Input::Key::Alpha3});
    // The field spans x 100..300 and y 500..540, so this point is well outside it.
    Click({400, 100});
    EXPECT_EQ(ends, (std::vector<std::string>{"12-", "12-3"}));
}

TEST_F(TextInputTest, SetTextNotifiesOnChangeAndTheLimitHolds)
{
    input->SetText("5");
    // Setting the text it already has is no change and stays silent.
    input->SetText("5");
    input->SetTextWithoutNotify("6");
    EXPECT_EQ(values, std::vector<std::string>{"5"});
    EXPECT_EQ(input->GetText(), "6");

    input->SetCharacterLimit(2);
    // SetText is cut to the limit as well, not just typing: "abc" becomes "ab", and the 9 typed
    // below is dropped.
    input->SetText("abc");
    EXPECT_EQ(input->GetText(), "ab");
    Click({150, 520});
    Type({Input::Key::Alpha9});
    EXPECT_EQ(input->GetText(), "ab");
    // The field is still focused here: a refused key does not end the edit.
    EXPECT_TRUE(ends.empty());
    input->Owner()->SetActive(false);
    EXPECT_EQ(ends, std::vector<std::string>{"ab"}) << "hiding the field ends its edit";
}
