/*
 * Checks how a scroll position picks the current background page, how a layer cross-fades between
 * its front and back graphics, and how single graphics move with the scroll. The fixture builds a
 * list of five pages whose one layer has three picture sets, with page 1 current. The tests then
 * drive the scroller by calling its methods directly and read its fields back. The last test needs
 * no scroller and builds its graphics itself.
 */
#include "framework/Scrolling/BackgroundScroller.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Scrolling;
using Engine::SceneObject;

namespace
{
    using SpriteRef = std::shared_ptr<Engine::Render::Sprite>;

    class BackgroundScrollerTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime;
        BackgroundScroller* scroller = nullptr;
        ScrollableMonoBackground* layer = nullptr;
        std::vector<SpriteRef> sets;

        // Five 1000-long pages in a 1000-long view; one layer with three one-picture sets.
        BackgroundScrollerTest()
        {
            SceneObject* list = SceneObject::Create("List");
            // Kept inactive while it is put together, so that the scroller starts only when its
            // count, size and layers are all assigned.
            list->SetActive(false);
            list->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({1000, 400});
            auto* view = list->AddComponent<Engine::UI::ScrollView>();
            SceneObject* content = SceneObject::Create("Content", list);
            content->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({5000, 400});
            view->SetContent(content);

            SceneObject* layerObject = SceneObject::Create("Layer", list);
            layer = layerObject->AddComponent<ScrollableMonoBackground>();
            // Two stacked graphics per layer: one shows the current picture while the other
            // receives the next, and a cross-fade swaps their roles.
            for (const char* name : {"Front", "Back"})
            {
                SceneObject* graphic = SceneObject::Create(name, layerObject);
                graphic->AddComponent<Engine::UI::LayoutRect>();
                auto* moveable = graphic->AddComponent<RectTransformMoveableGraphic>();
                moveable->m_Graphic = graphic->AddComponent<Engine::UI::Image>();
                (std::string(name) == "Front" ? layer->m_BackgroundFront : layer->m_BackgroundBack) = moveable;
            }
            for (int i = 0; i < 3; ++i)
            {
                // A separate sprite object for each set, because the tests tell the sets apart by
                // comparing shared pointers.
                sets.push_back(Engine::Render::Sprite::CreatePlaceholder("Set" + std::to_string(i), 4, 4));
                layer->m_ScrollSprites.push_back(SpriteArray{{sets.back()}});
            }

            scroller = list->AddComponent<BackgroundScroller>();
            scroller->m_Count = 5;
            scroller->m_ItemSize = 1000;
            scroller->m_CurrentIndex = 1;
            scroller->m_Backgrounds = {layer};
            list->SetActive(true);
            runtime.RunFrames(1);
        }

        SpriteRef Shown(MoveableGraphic* graphic) const { return graphic->sprite(); }
    };
} // namespace

TEST_F(BackgroundScrollerTest, APositionCrossingIntoAnotherPageCrossFadesToItsPictures)
{
    // Five pages have four steps between them, so a step is 1 / 4 = 0.25. Page 1 therefore covers
    // 0.25 to 0.5.
    EXPECT_FLOAT_EQ(scroller->m_Step, 0.25f);
    EXPECT_FLOAT_EQ(scroller->shift, 0.25f);
    EXPECT_EQ(Shown(layer->GetVisibleBack()), sets[1]);
    EXPECT_FLOAT_EQ(scroller->GetSliderInterval().x, 0.25f);
    EXPECT_FLOAT_EQ(scroller->GetSliderInterval().y, 0.5f);

    // 0.3 is still inside page 1. 0.5 is the upper boundary and already counts as page 2.
    scroller->OnIndexChanged({0.3f, 0});
    EXPECT_EQ(scroller->m_CurrentIndex, 1);
    scroller->OnIndexChanged({0.5f, 0});
    EXPECT_EQ(scroller->m_CurrentIndex, 2);
    EXPECT_EQ(scroller->m_MoveDirection, 1);
    // The back graphic got page 2's pictures and is now the visible one.
    EXPECT_FALSE(layer->m_Front);
    EXPECT_EQ(Shown(layer->GetVisibleBack()), sets[2]);
    // Enough frames for the fade to finish, so the alphas can be compared with their end values.
    runtime.RunFrames(70);
    EXPECT_FLOAT_EQ(layer->m_BackgroundBack->m_Graphic->GetColor().a, 1);
    EXPECT_FLOAT_EQ(layer->m_BackgroundFront->m_Graphic->GetColor().a, 0);

    // The elastic overshoot changes nothing but the direction.
    scroller->OnIndexChanged({1.02f, 0});
    EXPECT_EQ(scroller->m_MoveDirection, 0);
    EXPECT_EQ(scroller->m_CurrentIndex, 2);

    // 0.1 lies below page 1's range, yet the index goes from 2 to 1 only: one change of position
    // moves by one page. The second cross-fade brings the front graphic back.
    scroller->OnIndexChanged({0.1f, 0});
    EXPECT_EQ(scroller->m_CurrentIndex, 1);
    EXPECT_EQ(scroller->m_MoveDirection, -1);
    EXPECT_TRUE(layer->m_Front);

    // Shifted boundaries: page 1 covers 0 ... 0.25.
    scroller->m_ContainerSizeShift = true;
    EXPECT_FLOAT_EQ(scroller->GetSliderInterval().x, 0.0f);
    EXPECT_FLOAT_EQ(scroller->GetSliderInterval().y, 0.25f);
}

// On the last page, index 4, there is nowhere to advance to, but the graphics still swap. Three
// sets are shared by five pages, so page 4 shows set 4 mod 3 = 1, and -1 wraps round to the last
// set, 2.
TEST_F(BackgroundScrollerTest, TheLastPageStaysButStillCrossFadesAndSetsRepeatModuloTheirCount)
{
    scroller->m_CurrentIndex = 4;
    const bool front = layer->m_Front;
    scroller->NextObject();
    scroller->FadeSwitch();
    EXPECT_EQ(scroller->m_CurrentIndex, 4);
    EXPECT_NE(layer->m_Front, front);
    EXPECT_EQ(Shown(layer->GetVisibleBack()), sets[1]);
    EXPECT_EQ(layer->TrimIndex(4), 1);
    EXPECT_EQ(layer->TrimIndex(-1), 2);
}

TEST(MoveableGraphics, ARectangleSlidesByItsOverhangAndATextureNeedsAMaterial)
{
    Engine::Testing::HeadlessRuntime runtime;
    SceneObject* object = SceneObject::Create("Wide");
    object->AddComponent<Engine::UI::LayoutRect>();
    auto* graphic = object->AddComponent<RectTransformMoveableGraphic>();
    // The graphic is 3000 wide on a 1920 canvas, which leaves an overhang of 1080 for it to slide
    // in.
    graphic->m_dimensions = {3000, 1200};
    graphic->m_canvasSize = {1920, 1080};
    graphic->MoveGraphic({0.5f, 0}, 7, 0.25f);
    EXPECT_FLOAT_EQ(graphic->m_transform->AnchoredPosition().x, -165);
    // The vector selects the axis: {0, 1} returns the canvas height.
    EXPECT_FLOAT_EQ(graphic->GetCanvasDimension({0, 1}), 1080);

    SceneObject* textured = SceneObject::Create("Textured");
    auto* offset = textured->AddComponent<TextureOffsetMoveableGraphic>();
    offset->m_Graphic = textured->AddComponent<Engine::UI::Image>();
    try
    {
        offset->MoveGraphic({0.5f, 0}, 2, 0.25f);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "a graphic without a material moved";
    }
    catch (const std::out_of_range& error)
    {
        // Compared letter for letter, spelling included, so a change to the message in the code
        // has to be made here too.
        EXPECT_STREQ(error.what(), "Please asign Image texture material");
    }
    auto material = Engine::Render::Material::Create("Sprites/Default");
    offset->m_Graphic->SetMaterial(material);
    offset->MoveGraphic({0, 0}, 2, 0.25f);
    // Read through the test's own handle, so the offset must be written to this very material and
    // not to a copy. At position zero the offset is zero, even with index 2 and a shift of 0.25.
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Engine::Vector2(0, 0));
    offset->MoveGraphic({0.5f, 0}, 2, 0.25f);
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Engine::Vector2(1.5f, 0.5f));
}
