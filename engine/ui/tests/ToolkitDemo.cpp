/*
 * Builds a small demo scene: a camera and a scaled canvas with a background, a title, a panel of
 * three buttons, a hexagon image and a footer. The builder creates everything under one root
 * object and keeps pointers to the parts in the returned demo. A click on the first button goes to
 * a counter component on the same object, which raises its count and writes it into the footer.
 * Clicks later finds that counter again through the button.
 */
#include "ToolkitDemo.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Engine::UI
{
    namespace
    {
        // Counts the clicks of the first button into the footer.
        class ClickCounter : public Behaviour<ClickCounter>
        {
        public:
            // The count goes up even when the footer is gone; only the text is then left out. The
            // third click writes a 3 between the colour tags.
            void OnClick()
            {
                ++clicks;
                if (Text* text = footer.Get())
                    text->SetText("<b>Play</b> pressed <color=#FFD700>" + std::to_string(clicks) + "</color>");
            }

            int clicks = 0;
            ObjectRef<Text> footer;
        };

        // The size is added to the anchor box. With anchors {0, 0} to {1, 1} a size of {0, 0}
        // fills the parent; with both anchors at one point the size is the rectangle's own.
        LayoutRect* AddRect(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                            Vector2 position)
        {
            auto* rect = object->AddComponent<LayoutRect>();
            rect->SetAnchorMin(anchorMin);
            rect->SetAnchorMax(anchorMax);
            rect->SetPivot(pivot);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        // The label fills its parent and centres its text.
        Text* AddLabel(SceneObject* parent, const char* name, const std::string& content, int size)
        {
            SceneObject* object = SceneObject::Create(name, parent);
            AddRect(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            auto* text = object->AddComponent<Text>();
            text->SetText(content);
            text->SetFontSize(size);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetColor(Color::White());
            // Leaves the pointer to what lies beneath, such as the image of the button the label
            // is on.
            text->SetRaycastTarget(false);
            return text;
        }
    } // namespace

    // The caller owns the returned demo structure; the scene objects hang under its root.
    std::unique_ptr<ToolkitDemo> BuildToolkitDemo()
    {
        auto demo = std::make_unique<ToolkitDemo>();
        demo->root = SceneObject::Create("ToolkitDemo");

        SceneObject* cameraObject = SceneObject::Create("Camera", demo->root);
        auto* camera = cameraObject->AddComponent<Render::Camera>();
        // Half of the 960 reference height the canvas scaler is given below.
        camera->SetOrthographicSize(480);
        camera->SetBackgroundColor({0.05f, 0.05f, 0.07f, 1});
        camera->SetIsMain(true);

        SceneObject* canvasObject = SceneObject::Create("Canvas", demo->root);
        // Gives the children a layout parent to anchor to; without one the parent rectangle would
        // be empty.
        canvasObject->AddComponent<LayoutRect>();
        canvasObject->AddComponent<Canvas>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        // Weighs width and height equally. A 1080 × 1920 screen is twice the reference both ways
        // and scales by 2.
        scaler->SetMatchWidthOrHeight(0.5f);
        demo->canvas = canvasObject;

        // Created ahead of the other canvas children, so they are drawn over it.
        SceneObject* background = SceneObject::Create("Background", canvasObject);
        AddRect(background, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        background->AddComponent<Image>()->SetColor({0.12f, 0.14f, 0.2f, 1});

        SceneObject* title = SceneObject::Create("Title", canvasObject);
        // Full width and 100 high, with its top edge 40 below the canvas's top, because the pivot
        // is on that edge.
        AddRect(title, {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, -40});
        demo->title = title->AddComponent<Text>();
        demo->title->SetText("Zelvan");
        demo->title->SetFontSize(56);
        demo->title->SetFontStyle(FontStyle::Bold);
        demo->title->SetAlignment(TextAnchor::MiddleCenter);
        demo->title->SetColor({1, 0.85f, 0.3f, 1});

        SceneObject* panel = SceneObject::Create("Panel", canvasObject);
        // The height is an exact fit: three buttons of 100, two gaps of 20 and padding of 20 above
        // and below make 380. Change it along with these values or with the number of buttons.
        AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 380}, {0, 40});
        panel->AddComponent<Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
        auto* layout = panel->AddComponent<VerticalLayout>();
        layout->SetPadding({20, 20, 20, 20});
        layout->SetSpacing(20);
        // Keeps the buttons at their preferred height if the panel has room left over.
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(TextAnchor::UpperCenter);
        demo->panel = panel;

        const char* names[3] = {"Play", "Cards", "Shop"};
        const Color colors[3] = {{0.8f, 0.25f, 0.2f, 1}, {0.25f, 0.65f, 0.3f, 1}, {0.25f, 0.4f, 0.8f, 1}};
        for (int i = 0; i < 3; ++i)
        {
            SceneObject* object = SceneObject::Create(std::string(names[i]) + "Button", panel);
            // Only starting values: the panel's vertical layout arranges the buttons.
            AddRect(object, {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, 100}, {0, 0});
            object->AddComponent<Image>()->SetColor(colors[i]);
            object->AddComponent<LayoutElement>()->SetPreferredHeight(100);
            demo->buttons[i] = object->AddComponent<Button>();
            AddLabel(object, "Label", names[i], 36);
        }

        SceneObject* hexagon = SceneObject::Create("Hexagon", canvasObject);
        // Stands 110 above the bottom edge, which leaves 20 over the footer that spans 30 to 90.
        AddRect(hexagon, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {120, 120}, {0, 110});
        demo->hexagon = hexagon->AddComponent<Image>();
        Render::PlaceholderLook look;
        look.Shape = Render::PlaceholderShape::Hexagon;
        look.Fill = {76, 138, 63, 255};
        look.Outline = {29, 58, 23, 255};
        look.Label = "KN";
        demo->hexagon->SetSprite(Render::Sprite::CreatePlaceholder("units/knight", 96, 96, look));
        demo->hexagon->SetPreserveAspect(true);

        SceneObject* footer = SceneObject::Create("Footer", canvasObject);
        AddRect(footer, {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 30});
        demo->footer = footer->AddComponent<Text>();
        demo->footer->SetText("<b>Gold</b> <color=#FFD700>1 250</color>");
        demo->footer->SetFontSize(30);
        demo->footer->SetAlignment(TextAnchor::MiddleCenter);
        demo->footer->SetColor(Color::White());

        // Has to be on the first button's own object, because Clicks looks for it there.
        auto* counter = demo->buttons[0]->Owner()->AddComponent<ClickCounter>();
        // Set before the click is bound, so the first click already has a text to write to.
        counter->footer = demo->footer;
        demo->buttons[0]->onClick.Bind(counter, &ClickCounter::OnClick);
        return demo;
    }

    // Gives 0 when there is no button, when it has been destroyed or when it has no counter. The
    // null check must come first, as the second check already goes through the pointer.
    int ToolkitDemo::Clicks() const
    {
        if (buttons[0] == nullptr || buttons[0]->IsDestroyed())
            return 0;
        auto* counter = buttons[0]->GetComponent<ClickCounter>();
        return counter != nullptr ? counter->clicks : 0;
    }
} // namespace Engine::UI
