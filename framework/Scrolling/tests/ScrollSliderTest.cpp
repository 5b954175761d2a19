/*
 * Tests a paged slider: moving between groups, looping, dragging, the page text, the pointers and
 * the messages it sends. Make builds a complete slider in code and runs one frame, after which
 * group 0 is in place. The tests then change pages or fake the release of a drag, and call Glide
 * when they need the movement to have ended. The index changes as soon as a move is requested, so
 * it can be checked without waiting for the glide.
 */
#include "framework/Scrolling/ScrollSlider.h"
#include "framework/Scrolling/Pointer.h"

#include "engine/core/NamedMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

using namespace Korvel::Framework::Scrolling;
using Engine::SceneObject;
using ::testing::ElementsAre;

namespace
{
    // Records each message as its name and the two numbers it carries, such as "OnChangeGroup
    // -1->0", so that both order and content can be compared.
    class MessageLog : public Engine::Behaviour<MessageLog>, public Engine::INamedMessageReceiver
    {
    public:
        std::vector<std::string> Heard;
        bool ReceiveMessage(const std::string& name, Engine::Vector2 argument) override
        {
            Heard.push_back(name + " " + std::to_string(static_cast<int>(argument.x)) + "->" +
                            std::to_string(static_cast<int>(argument.y)));
            return true;
        }
    };

    class ScrollSliderTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        ScrollSlider* slider = nullptr;
        Engine::UI::ScrollView* view = nullptr;
        Engine::UI::LayoutRect* content = nullptr;
        Engine::UI::GridLayout* pointerGrid = nullptr;
        Engine::UI::Text* text = nullptr;
        MessageLog* messages = nullptr;

        // A 200-wide slider pinned at its left edge; group i stands 200 x i into the content.
        void Make(int count, bool loop = true)
        {
            SceneObject* object = SceneObject::Create("Slider");
            // Inactive until every field is assigned, because the slider reads them when it
            // starts.
            object->SetActive(false);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetSizeDelta({200, 100});
            // With the pivot on the left edge, the slider's own position is that edge, and showing
            // group i means content at -200 x i.
            rect->SetPivot({0, 0.5f});
            view = object->AddComponent<Engine::UI::ScrollView>();
            // Unrestricted, so the view itself does not pull back content that a test places or
            // the slider moves.
            view->SetMovementType(Engine::UI::ScrollView::MovementType::Unrestricted);
            SceneObject* contentObject = SceneObject::Create("Content", object);
            content = contentObject->AddComponent<Engine::UI::LayoutRect>();
            content->SetAnchorMin({0, 0.5f});
            content->SetAnchorMax({0, 0.5f});
            content->SetPivot({0, 0.5f});
            content->SetSizeDelta({200.0f * static_cast<float>(count), 100});
            view->SetContent(contentObject);
            // Created from last to first, so that child order is the reverse of Index order. The
            // slider must therefore sort its groups by Index: in child order, page 2 would be G4
            // in a slider of seven.
            for (int i = count - 1; i >= 0; --i)
            {
                SceneObject* groupObject = SceneObject::Create("G" + std::to_string(i), contentObject);
                auto* groupRect = groupObject->AddComponent<Engine::UI::LayoutRect>();
                groupRect->SetAnchorMin({0, 0.5f});
                groupRect->SetAnchorMax({0, 0.5f});
                groupRect->SetSizeDelta({200, 100});
                groupRect->SetAnchoredPosition({200.0f * static_cast<float>(i) + 100, 0});
                groupObject->AddComponent<Group>()->Index = i;
                // A child for the slider to switch off when the group is far from the current one.
                SceneObject::Create("Art", groupObject);
            }
            SceneObject* pointerTemplate = SceneObject::CreateTemplate("Dot");
            pointerTemplate->AddComponent<Engine::UI::LayoutRect>();
            pointerTemplate->AddComponent<Pointer>();
            pointerTemplate->AddComponent<Engine::UI::Image>();
            pointerTemplate->AddComponent<Engine::UI::Button>();
            pointerGrid = SceneObject::Create("Dots")->AddComponent<Engine::UI::GridLayout>();
            text = SceneObject::Create("Page")->AddComponent<Engine::UI::Text>();
            messages = SceneObject::Create("Listener")->AddComponent<MessageLog>();

            slider = object->AddComponent<ScrollSlider>();
            slider->pointersGridLayout = pointerGrid;
            slider->pointerPrefab = pointerTemplate;
            slider->scrollContent = content;
            slider->currentGroupText = text;
            slider->callBackHolder = messages->Owner();
            slider->scrollGroupFinishedCallBack = "OnGlideEnded";
            slider->loop = loop;
            slider->nextButton = SceneObject::Create("Next");
            slider->nextButton->AddComponent<Engine::UI::Button>();
            slider->previousButton = SceneObject::Create("Previous");
            slider->previousButton->AddComponent<Engine::UI::Button>();
            object->SetActive(true);
            runtime.RunFrames(1);
        }

        bool Interactable(Engine::SceneObject* holder) const
        {
            return holder->GetComponent<Engine::UI::Button>()->Interactable();
        }

        // Limited to 200 frames, so a glide that never ends fails the check instead of hanging the
        // test.
        void Glide()
        {
            for (int i = 0; i < 200 && slider->IsLerping(); ++i)
                runtime.RunFrames(1);
            ASSERT_FALSE(slider->IsLerping());
        }
    };
} // namespace

TEST_F(ScrollSliderTest, PagesLoopAndTheTextCountsThem)
{
    Make(7);
    ASSERT_EQ(slider->Groups().size(), 7u);
    EXPECT_EQ(pointerGrid->Owner()->GetTransform()->ChildCount(), 7u);
    EXPECT_EQ(pointerGrid->Owner()->GetTransform()->GetChild(0)->Owner()->Name(), "Pointer-01");
    // Seven pointers fit in one row, whereas the 26 groups of the next test need three.
    EXPECT_EQ(pointerGrid->ConstraintCount(), 1);
    // The first glide has ended at once; group 0 sits in the middle.
    EXPECT_FALSE(slider->IsLerping());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    // The previous button is disabled on the first group even though looping is on; the
    // wrap-around below is tested through the methods.
    EXPECT_FALSE(Interactable(slider->previousButton.Get()));
    EXPECT_TRUE(Interactable(slider->nextButton.Get()));
    EXPECT_EQ(text->GetText(), "1/7");

    slider->GoToGroup(2);
    EXPECT_EQ(text->GetText(), "3/7");
    EXPECT_FLOAT_EQ(slider->TempLerpSpeed(), 8);
    runtime.RunFrames(1);
    EXPECT_TRUE(slider->IsLerping());
    Glide();
    // Group 2 is 2 x 200 into the content. The tolerance allows for a glide that ends close to its
    // target.
    EXPECT_NEAR(content->AnchoredPosition().x, -400, 1.0f);
    // Far groups have their children switched off.
    EXPECT_FALSE(slider->Groups()[0]->GetTransform()->GetChild(0)->Owner()->ActiveSelf());
    EXPECT_TRUE(slider->Groups()[3]->GetTransform()->GetChild(0)->Owner()->ActiveSelf());

    // From the last group, 6, NextGroup wraps to 0 and PreviousGroup wraps back to 6.
    slider->GoToGroup(6);
    slider->NextGroup();
    EXPECT_EQ(slider->CurrentGroupIndex(), 0);
    slider->PreviousGroup();
    EXPECT_EQ(slider->CurrentGroupIndex(), 6);
    EXPECT_FALSE(Interactable(slider->nextButton.Get()));
    // A group outside the slider is ignored.
    slider->GoToGroup(9);
    slider->GoToGroup(-1);
    EXPECT_EQ(slider->CurrentGroupIndex(), 6);
    // Only the first three messages are compared, since the later page changes add more. They
    // carry the previous and the new index, and -1 stands for no group before the first.
    EXPECT_THAT(std::vector<std::string>(messages->Heard.begin(), messages->Heard.begin() + 3),
                ElementsAre("OnGlideEnded -1->0", "OnChangeGroup -1->0", "OnGlideEnded -1->0"));
}

// With looping off, a step beyond either end leaves the index where it is: 0 at the start, 25 at
// the end of 26 groups.
TEST_F(ScrollSliderTest, WithoutLoopingTheEndsStayAndManyGroupsShareThePointerRows)
{
    Make(26, false);
    EXPECT_EQ(pointerGrid->ConstraintCount(), 3);
    slider->PreviousGroup();
    EXPECT_EQ(slider->CurrentGroupIndex(), 0);
    slider->GoToGroup(25);
    slider->NextGroup();
    EXPECT_EQ(slider->CurrentGroupIndex(), 25);
}

TEST_F(ScrollSliderTest, AFastReleaseTurnsOnePageAndASlowOneGoesToTheNearestGroup)
{
    Make(7);
    slider->GoToGroup(2);
    Glide();
    // Content moving left at 250 turns to the next page, 2 to 3, and moving right turns back to 2.
    // The second release comes without waiting for the first glide to end.
    view->SetVelocity({-250, 0});
    slider->OnDragEnd();
    EXPECT_EQ(slider->CurrentGroupIndex(), 3);
    view->SetVelocity({250, 0});
    slider->OnDragEnd();
    EXPECT_EQ(slider->CurrentGroupIndex(), 2);

    // Dragged so that group 4 is nearest the slider's own position (its left edge).
    content->SetAnchoredPosition({-880, 0});
    // 150 is too slow to turn a page. Turning one would have led from group 2 to 3, so ending on 4
    // shows that the position decided.
    view->SetVelocity({-150, 0});
    slider->OnDragEnd();
    EXPECT_EQ(slider->CurrentGroupIndex(), 4);
    EXPECT_EQ(slider->PreviousGroupIndex(), 2);
}
