/*
 * Shows a small window near an origin, holding either a text or a ready-made layout, and closes it
 * on the next press. Both Show overloads size the window, call Place, fill the window and call
 * ScaleIn; Place reads the window's height and removes the old content, so this order matters.
 * Update decides when to close from the state that ScaleIn sets, and Hide shrinks the window
 * without removing its content. AddTooltipPanel builds the whole hierarchy in code.
 */
#include "game/Screens/TooltipPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/Scrolling/InfinityScroller/RectTransformExtensions.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        constexpr Engine::Vector2 WindowSize{360, 120};

        // True in the frame in which a mouse button, Escape or a finger goes down; a finger held
        // since an earlier frame does not count.
        bool PressedThisFrame()
        {
            using namespace Engine::Input;
            if (GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetKeyDown(Key::Escape))
                return true;
            for (int i = 0; i < TouchCount(); ++i)
                if (GetTouch(i).phase == TouchPhase::Began)
                    return true;
            return false;
        }
    } // namespace

    void TooltipPanel::Start()
    {
        *m_OriginalSize = OriginalSize();
        *m_Started = true;
    }

    // Showing a layout resizes the window, so the size stored in Start wins once it exists. Before
    // that the window's present size is taken, and without a window a default vector.
    Engine::Vector2 TooltipPanel::OriginalSize() const
    {
        if (*m_Started)
            return *m_OriginalSize;
        const Engine::UI::LayoutRect* window = TooltipWindow.Get();
        return window != nullptr ? window->SizeDelta() : Engine::Vector2{};
    }

    void TooltipPanel::Update()
    {
        // The press that opened the tooltip may still read as pressed in the same frame and would
        // close it at once. Shown in frame 100, it can close from frame 101 on.
        if (m_Visible && Engine::Time::FrameCount() > m_ShownFrame && PressedThisFrame())
            Hide();
    }

    // Moves the window to the origin and removes what was shown before. Without a window, or when
    // the panel's transform is not a LayoutRect, nothing changes; a null origin leaves the default
    // position, which is still limited below.
    void TooltipPanel::Place(Engine::Transform* origin, bool centerX)
    {
        Engine::UI::LayoutRect* window = TooltipWindow.Get();
        auto* self = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        if (window == nullptr || self == nullptr)
            return;
        const float windowHeight = window->SizeDelta().y;
        const auto* parent = dynamic_cast<const Engine::UI::LayoutRect*>(self->Parent());
        // The panel's own height stands in when its parent is not a LayoutRect.
        const float parentHeight = (parent != nullptr ? parent : self)->GetRect().height;

        Engine::Vector2 position;
        if (const auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(origin))
            position = Korvel::Framework::Core::Extensions::MonoExtensions::SwitchToRectTransform(rect, self, centerX);
        else if (origin != nullptr)
        {
            // A world object: where it stands for the main camera.
            Engine::Render::Camera* camera = Engine::Render::Camera::Main();
            const Engine::Vector3 at = camera != nullptr
                                           ? camera->Owner()->GetTransform()->InverseTransformPoint(origin->Position())
                                           : origin->Position();
            position = {at.x, at.y};
        }

        // The panel owns the layout it shows and destroys it here, so a caller has to pass a new
        // one for the next show rather than the same object again.
        if (Engine::UI::LayoutRect* child = m_Child->Get())
            Engine::Destroy(child->Owner());
        *m_Child = {};
        // Both texts go off first, and the text overload of Show then turns on the one it fills,
        // so after a show at most one is active.
        if (auto* text = Text.Get())
            text->Owner()->SetActive(false);
        if (auto* light = LightVersionText.Get())
            light->Owner()->SetActive(false);

        // The window's top never passes the middle line of its parent.
        if (position.y + windowHeight > parentHeight / 2)
            position.y = parentHeight / 2 - windowHeight;
        // In a parent 800 high the limit is 400: a window 120 high at y 350 would reach 470, so it
        // is lowered to 280.
        window->SetAnchoredPosition(position);
    }

    void TooltipPanel::ScaleIn()
    {
        if (Engine::UI::LayoutRect* window = TooltipWindow.Get())
            Engine::Tweening::ScaleTo(window, Engine::Vector3::One(), ScaleInSeconds).Ease(Engine::Ease::OutSine);
        // Set even while the window is still growing, so a press during the opening closes it too.
        m_Visible = true;
        m_ShownFrame = Engine::Time::FrameCount();
    }

    void TooltipPanel::Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion)
    {
        Engine::UI::LayoutRect* window = TooltipWindow.Get();
        if (window == nullptr)
            return;
        // An earlier layout may have left the window at another size, and Place needs the right
        // height.
        window->SetSizeDelta(OriginalSize());
        Place(origin, centerX);
        // Without a light text the normal one serves both looks.
        Engine::UI::Text* field =
            useLightVersion && LightVersionText.Get() != nullptr ? LightVersionText.Get() : Text.Get();
        if (field != nullptr)
        {
            field->Owner()->SetActive(true);
            field->SetText(text);
        }
        ScaleIn();
    }

    // Takes over the given layout: it becomes a child of the window and lives until the next show
    // that gets as far as Place.
    void TooltipPanel::Show(Engine::UI::LayoutRect* tooltip, Engine::Transform* origin)
    {
        Engine::UI::LayoutRect* window = TooltipWindow.Get();
        if (window == nullptr || tooltip == nullptr)
            return;
        // Measured before the layout is moved under the window. A layout of 200 by 80 with a
        // margin of 20 by 10 gives a window of 220 by 90.
        window->SetSizeDelta(tooltip->GetRect().Size() + CustomMargin);
        Place(origin, false);
        *m_Child = Engine::ObjectRef<Engine::UI::LayoutRect>(tooltip);
        tooltip->SetParent(window, false);
        Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions::SetPivotAndAnchors(
            tooltip, {0.5f, 0.5f});
        // With pivot and anchors just set to the middle, a zero offset centres the layout,
        // whatever anchors it came with.
        tooltip->SetAnchoredPosition({0, 0});
        tooltip->SetLocalScale(Engine::Vector3::One());
        tooltip->Owner()->SetActive(true);
        ScaleIn();
    }

    void TooltipPanel::Hide()
    {
        if (Engine::UI::LayoutRect* window = TooltipWindow.Get())
        {
            // A scale-in may still be running; without this the two tweens would drive the same
            // scale in opposite directions.
            Engine::Tweens::Kill(window);
            Engine::Tweening::ScaleTo(window, Engine::Vector3::Zero(), ScaleOutSeconds).Ease(Engine::Ease::InOutSine);
        }
        m_Visible = false;
    }

    // Asks the light text first. The answer stays the same after Hide, which switches no text off,
    // and is empty while a layout is shown.
    std::string TooltipPanel::ShownText() const
    {
        for (const auto* field : {LightVersionText.Get(), Text.Get()})
            if (field != nullptr && field->Owner()->ActiveSelf())
                return field->GetText();
        return {};
    }

    bool TooltipPanel::IsLight() const
    {
        const auto* light = LightVersionText.Get();
        return light != nullptr && light->Owner()->ActiveSelf();
    }

    // An object without a LayoutRect is stretched first, because Place works only when the panel's
    // transform is one.
    TooltipPanel* AddTooltipPanel(Engine::SceneObject* object)
    {
        if (object->GetComponent<Engine::UI::LayoutRect>() == nullptr)
            Stretch(object);
        auto* panel = object->AddComponent<TooltipPanel>();

        Engine::SceneObject* windowObject = Engine::SceneObject::Create("Window", object);
        auto* window = Stretch(windowObject, {0.5f, 0.5f}, {0.5f, 0.5f});
        window->SetSizeDelta(WindowSize);
        // The same state that Hide ends in, so the window stays unseen until ScaleIn.
        window->SetLocalScale(Engine::Vector3::Zero());
        // The touch that closes it goes on to what is under it.
        auto* background = windowObject->AddComponent<Engine::UI::Image>();
        background->SetColor({0.08f, 0.09f, 0.13f, 0.94f});
        background->SetRaycastTarget(false);
        panel->TooltipWindow = window;

        const auto field = [windowObject](const char* name, Engine::Color color)
        {
            Engine::UI::Text* text = TemplateLabel(windowObject, name, "", 24);
            Stretch(text->Owner(), {0, 0}, {1, 1}, {12, 8}, {-12, -8});
            text->SetColor(color);
            // Inactive until a show picks it, so ShownText is empty at first.
            text->Owner()->SetActive(false);
            return text;
        };
        panel->Text = field("Text", Engine::Color::White());
        // The light look: pale gold, a size smaller.
        Engine::UI::Text* light = field("LightText", {1, 0.93f, 0.7f, 1});
        light->SetFontSize(20);
        panel->LightVersionText = light;
        return panel;
    }
} // namespace Scripts::Runtime::Screens
