/*
 * Shows one shared tooltip window with either a text or a caller's own content object in it. Both
 * Show overloads go through PrepareWindow, which finds the parent, creates or reuses the window,
 * places it and starts the scale-in; the overload then sets the colours and fills the window. The
 * window hides itself on a later press, or through Hide, and stays around inactive for the next
 * Show. Without a parent, Show does nothing.
 */
#include "game/Screens/TooltipService.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // Also the upward step from the origin, whatever the size of the window being shown.
        constexpr Engine::Vector2 WindowSize{360, 120};

        // Hides its window on the first touch, click or back key after the frame it was shown in,
        // so the press that asked for the tooltip does not close it.
        class TooltipWindow final : public Engine::Behaviour<TooltipWindow>
        {
        public:
            // Set by PrepareWindow on each showing. Shown in frame 10, the window reacts to
            // presses from frame 11 on.
            int64_t ShownFrame = 0;

            void Update() override
            {
                if (Engine::Time::FrameCount() <= ShownFrame)
                    return;
                bool touched =
                    Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetKeyDown(Engine::Input::Key::Escape);
                // The loop stops at the first touch that has just begun; a finger held down from
                // earlier does not count.
                for (int i = 0; !touched && i < Engine::Input::TouchCount(); ++i)
                    touched = Engine::Input::GetTouch(i).phase == Engine::Input::TouchPhase::Began;
                if (touched)
                    Owner()->SetActive(false);
            }
        };
    } // namespace

    void TooltipService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Screens = context.ServiceLocator().Get<IScreenHolderLocator>();
    }

    void TooltipService::DeInitialize()
    {
        // The reference gives null if the window is already gone, for instance together with its
        // parent.
        if (Engine::SceneObject* window = m_Window.Get())
            Engine::Destroy(window);
        m_Window = {};
        m_Screens = nullptr;
    }

    // The current screen holder's transform wins; m_Parent is the fallback when there is no
    // locator, no holder or no transform. It is looked up afresh for each showing, so a replaced
    // holder is picked up.
    Engine::UI::LayoutRect* TooltipService::Parent() const
    {
        if (m_Screens != nullptr)
            if (auto* holder = m_Screens->GetScreenHolder())
                if (auto* transform = holder->GetTransform())
                    return transform;
        return m_Parent.Get();
    }

    // Returns the window active, placed and starting to grow from zero scale, or null without a
    // parent. The text, colours and content are left to the caller.
    Engine::SceneObject* TooltipService::PrepareWindow(Engine::Transform* origin, bool centerX, Engine::Vector2 size)
    {
        Engine::UI::LayoutRect* parent = Parent();
        if (parent == nullptr)
            return nullptr;
        Engine::SceneObject* window = m_Window.Get();
        // A window under a different parent is rebuilt instead of moved, and m_Window and m_Label
        // are then pointed at the new objects.
        if (window == nullptr || window->GetTransform()->Parent() != parent)
        {
            if (window != nullptr)
                Engine::Destroy(window);
            window = Engine::SceneObject::Create("Tooltip", parent->Owner());
            auto* rect = window->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta(WindowSize);
            window->AddComponent<Engine::UI::Image>();
            window->AddComponent<TooltipWindow>();
            Engine::SceneObject* label = Engine::SceneObject::Create("Text", window);
            auto* labelRect = label->AddComponent<Engine::UI::LayoutRect>();
            labelRect->SetAnchorMin({0, 0});
            labelRect->SetAnchorMax({1, 1});
            // With the anchors at the parent's corners, a negative size insets the label: 360 by
            // 120 leaves 336 by 104 for the text.
            labelRect->SetSizeDelta({-24, -16});
            auto* text = label->AddComponent<Engine::UI::Text>();
            text->SetFontSize(24);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            text->SetRaycastTarget(false);
            m_Window = Engine::ObjectRef<Engine::SceneObject>(window);
            m_Label = Engine::ObjectRef<Engine::UI::Text>(text);
        }
        // Content from an earlier showing is switched off and forgotten, but it is not destroyed
        // and stays a child of the window.
        if (Engine::UI::LayoutRect* content = m_Content.Get())
            content->Owner()->SetActive(false);
        m_Content = {};

        // Above the origin, or at the middle of the screen's width when centred.
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(window->GetTransform());
        Engine::Vector3 position = origin != nullptr ? origin->Position() : parent->Position();
        if (centerX)
            position.x = parent->Position().x;
        // The world position goes in first, so that AnchoredPosition below reads the same spot in
        // the parent's coordinates, where the step up and the top limit are worked out.
        window->GetTransform()->SetPosition(position);
        if (rect != nullptr)
        {
            rect->SetSizeDelta(size);
            Engine::Vector2 at = rect->AnchoredPosition() + Engine::Vector2{0, WindowSize.y};
            // The window's top never passes the top of its parent.
            const float half = parent->GetRect().height / 2;
            // In a parent 960 high, half is 480. A text window for an origin at 430 is first put
            // at 550; 550 + 120 exceeds 480, so it ends at 360. The x is not touched.
            if (at.y + size.y > half)
                at.y = half - size.y;
            rect->SetAnchoredPosition(at);
        }
        // The child count is one past the last index, which asks for the place after the siblings.
        window->GetTransform()->SetSiblingIndex(static_cast<int>(parent->Owner()->Children().size()));

        window->SetActive(true);
        window->GetComponent<TooltipWindow>()->ShownFrame = Engine::Time::FrameCount();
        Engine::Transform* scaled = window->GetTransform();
        // A second Show during the scale-in would otherwise leave the old tween running against
        // the new one on the same transform.
        Engine::Tweens::Kill(scaled);
        scaled->SetLocalScale(Engine::Vector3::Zero());
        Engine::Tweening::ScaleTo(scaled, Engine::Vector3::One(), ScaleInSeconds);
        return window;
    }

    void TooltipService::Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion)
    {
        Engine::SceneObject* window = PrepareWindow(origin, centerX, WindowSize);
        if (window == nullptr)
            return;
        m_Light = useLightVersion;
        const Engine::Color background =
            useLightVersion ? Engine::Color{0.95f, 0.93f, 0.86f, 0.96f} : Engine::Color{0.08f, 0.09f, 0.13f, 0.94f};
        window->GetComponent<Engine::UI::Image>()->SetColor(background);
        // The label may have been switched off by a content tooltip, so it is switched on again
        // along with the new text.
        if (auto* label = m_Label.Get())
        {
            label->Owner()->SetActive(true);
            label->SetText(text);
            label->SetColor(useLightVersion ? Engine::Color{0.1f, 0.1f, 0.12f, 1} : Engine::Color::White());
        }
    }

    void TooltipService::Show(Engine::UI::LayoutRect* content, Engine::Transform* origin)
    {
        // Checked first because the size is read from the content before PrepareWindow runs.
        if (content == nullptr)
            return;
        // The content's own size with a margin around it.
        Engine::SceneObject* window = PrepareWindow(origin, false, content->GetRect().Size() + CustomMargin);
        if (window == nullptr)
            return;
        m_Light = false;
        window->GetComponent<Engine::UI::Image>()->SetColor({0.08f, 0.09f, 0.13f, 0.94f});
        if (auto* label = m_Label.Get())
            label->Owner()->SetActive(false);
        content->Owner()->GetTransform()->SetParent(window->GetTransform(), false);
        // Needed also when the same content is shown twice in a row, since PrepareWindow has just
        // switched it off.
        content->Owner()->SetActive(true);
        m_Content = Engine::ObjectRef<Engine::UI::LayoutRect>(content);
    }

    void TooltipService::Hide()
    {
        if (Engine::SceneObject* window = m_Window.Get())
            window->SetActive(false);
    }

    bool TooltipService::IsShown() const
    {
        const Engine::SceneObject* window = m_Window.Get();
        return window != nullptr && window->ActiveSelf();
    }

    // Goes by the label's own switch, not the window's: a content tooltip gives an empty string,
    // while the text stays readable after Hide. Use IsShown to learn whether the window is up.
    std::string TooltipService::ShownText() const
    {
        const auto* label = m_Label.Get();
        return label != nullptr && label->Owner()->ActiveSelf() ? label->GetText() : std::string();
    }
} // namespace Scripts::Runtime::Screens
