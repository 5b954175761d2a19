/*
 * Gives a screen view its start sequence, background and default show and hide behaviour.
 * Initialisation asked for before Start is queued; Start fills the layout's components, wires the
 * buttons and arms a frame countdown, and Update runs the queue when that reaches zero. After
 * Start, initialisation runs at once. The background is drawn by a coroutine, which has to allow
 * for the view going away while it waits.
 */
#include "framework/ScreenManager/ScreenView.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Geometry/ScreenshotHelper.h"

#include <stdexcept>

namespace Korvel::Framework::ScreenManager
{
    // A copy is a fresh view: it has not started and carries no queued actions.
    ScreenView::ScreenView(const ScreenView& other)
        : Component(other), IScreenView(other), m_ScreenLayout(other.m_ScreenLayout),
          m_BackgroundImage(other.m_BackgroundImage)
    {
    }

    // An image assigned to the view wins over one on its own object; the result is null if there
    // is neither, so callers check it.
    Engine::UI::Image* ScreenView::Background() const
    {
        if (auto* image = m_BackgroundImage.Get())
            return image;
        return GetComponent<Engine::UI::Image>();
    }

    void ScreenView::SetBackground(Engine::UI::Image* image)
    {
        Engine::UI::Image* background = Background();
        if (image == nullptr || background == nullptr)
            return;
        background->SetSprite(image->GetSprite());
        background->SetMaterial(image->GetMaterial());
    }

    Engine::Task<Engine::UI::Image*> ScreenView::RenderBackground(bool render)
    {
        using Korvel::Framework::Core::Helpers::ScreenshotHelper;
        Engine::UI::Image* background = Background();
        if (background == nullptr)
            co_return nullptr;
        // The view may be destroyed during the wait below, so the image is held by reference and
        // fetched again afterwards instead of using the old pointer.
        const Engine::ObjectRef<Engine::UI::Image> kept(background);
        // Without a render, a blur that is already there still counts, so a later popup can show
        // it without drawing again.
        bool blurred = ScreenshotHelper::HasNewBlur();
        if (render)
            blurred = co_await ScreenshotHelper::RenderBlurBackground(Engine::Color::White());
        background = kept.Get();
        if (background == nullptr)
            co_return nullptr; // the view went while the blur was drawn
        if (blurred)
        {
            background->SetMaterial(ScreenshotHelper::GetUIMaterial());
            // The sprite is cleared because the blur is shown by the material alone; the other
            // branch needs both.
            background->SetSprite(nullptr);
        }
        else
        {
            // Created on first use and then kept, so showing the view again does not make another
            // material.
            if (m_ShaderedMaterial == nullptr)
                m_ShaderedMaterial = Engine::Render::Material::Create(PopupBackgroundShader);
            background->SetSprite(ScreenshotHelper::GetBackgroundSprite());
            background->SetMaterial(m_ShaderedMaterial);
        }
        co_return background;
    }

    void ScreenView::Back()
    {
        m_OnBackClick.Invoke(this);
    }

    void ScreenView::FadeInView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        Owner()->SetActive(true);
        if (done)
            done();
    }

    void ScreenView::FadeOutView(bool directionForward, std::function<void()> done)
    {
        (void)directionForward;
        Owner()->SetActive(false);
        if (done)
            done();
    }

    void ScreenView::InitScreen(ScreenInitParams* initParams)
    {
        // Only the pointer is captured, so before Start the caller must keep the parameters alive
        // until the queue has run.
        EnsureAfterStartRun([this, initParams] { Init(initParams); });
    }

    void ScreenView::InitScreen(std::vector<std::any> initParams)
    {
        EnsureAfterStartRun([this, values = std::move(initParams)] { Init(values); });
    }

    void ScreenView::EnsureAfterStartRun(std::function<void()> action)
    {
        if (m_Started)
            action();
        else
            m_StartExecutions.push_back(std::move(action));
    }

    const ViewAttribute& ScreenView::GetAttribute() const
    {
        // typeid of the object gives its most derived class, so each screen class needs its own
        // registered attribute.
        auto found = Engine::Reflect::TypeRegistry::Find<ViewAttribute>(typeid(*this));
        if (!found)
            throw std::logic_error("The screen class " + ShortTypeName(typeid(*this)) + " carries no view attribute.");
        return *found;
    }

    std::string ScreenView::ShortTypeName(const std::type_info& type)
    {
        if (auto name = Engine::Reflect::TypeRegistry::NameOf(type))
            return *name;
        return type.name();
    }

    void ScreenView::InitializeComponents()
    {
        if (auto* layout = m_ScreenLayout.Get())
            layout->InitializeComponents(m_ScreenManager, this);
    }

    void ScreenView::Start()
    {
        InitializeComponents();
        for (auto* button : GetComponentsInChildren<Engine::UI::Button>(true))
        {
            if (button->Name() == "OptionsButton")
                button->onClick.AddListener([this] { OptionsClick(); });
            else if (button->Name() == "BackButton")
                button->onClick.AddListener([this] { Back(); });
        }
        // The start frame's own update counts down too, so the queue runs two frames later.
        m_FramesBeforeQueue = 3;
        m_Started = true;
    }

    void ScreenView::Update()
    {
        // A negative count means nothing is pending. From 3, updates leave 2, 1 and then 0, and
        // the third one runs the queue.
        if (m_FramesBeforeQueue < 0 || --m_FramesBeforeQueue > 0)
            return;
        m_FramesBeforeQueue = -1;
        // The queue is moved out first, so the loop walks a list that no action can change.
        auto queued = std::move(m_StartExecutions);
        m_StartExecutions.clear();
        for (auto& action : queued)
            action();
    }
} // namespace Korvel::Framework::ScreenManager
