#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/ScreenManager/IScreenView.h"
#include "framework/ScreenManager/ScreenComponentsLayout.h"
#include "framework/ScreenManager/ScreenModels.h"
#include "framework/ScreenManager/ViewAttribute.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine::Render
{
    class Material;
}

namespace Korvel::Framework::ScreenManager
{
    class IScreenManager;

    // The older manager's view base (unrelated to the screen stack's views). Derive as
    // Engine::Behaviour<MyView, ScreenView> and file the class's ViewAttribute.
    class ScreenView : public Engine::Component, public IScreenView
    {
    public:
        Engine::Event<ScreenView*> m_OnBackClick;
        Engine::ObjectRef<ScreenComponentsLayout> m_ScreenLayout;
        // The view's own image when not set.
        Engine::ObjectRef<Engine::UI::Image> m_BackgroundImage;

        static constexpr const char* PopupBackgroundShader = "kv/fast/PopUpBg";

        Engine::SceneObject* ViewObject() const override { return Owner(); }

        virtual bool IsPopup() const { return false; }
        virtual void OnCreate() {}
        virtual void OnOpen() {}
        virtual void OnClose() {}
        virtual void Back();
        virtual void OptionsClick() {}
        virtual void Init(const std::vector<std::any>& initParams) { (void)initParams; }
        virtual void Init(ScreenInitParams* initParams) { (void)initParams; }

        // The manager's transitions. A view without its own simply turns on or off and
        // reports done at once.
        virtual void FadeInView(bool directionForward, std::function<void()> done);
        virtual void FadeOutView(bool directionForward, std::function<void()> done);

        // Before the view has started these wait for two frames after its start.
        void InitScreen(ScreenInitParams* initParams);
        void InitScreen(std::vector<std::any> initParams);
        void EnsureAfterStartRun(std::function<void()> action);

        void SetParent(IScreenManager* manager) { m_ScreenManager = manager; }
        IScreenManager* Manager() const { return m_ScreenManager; }

        // The metadata filed on this view's class; throws when the class has none.
        const ViewAttribute& GetAttribute() const;

        template <typename T> T* CheckParams(ScreenInitParams* initParams) const
        {
            if (initParams != nullptr)
                if (auto* typed = dynamic_cast<T*>(initParams))
                    return typed;
            throw ScreenInitException(
                "Parameters passed are not correct " + ShortTypeName(typeid(T)) + " but found " +
                (initParams == nullptr ? std::string("null") : ShortTypeName(typeid(*initParams))));
        }

        void InitializeComponents();
        template <typename T> T* GetScreenComponent() const
        {
            auto* layout = m_ScreenLayout.Get();
            return layout != nullptr ? layout->GetScreenComponent<T>() : nullptr;
        }
        template <typename T> T* GetScreenComponent(const std::string& componentName) const
        {
            auto* layout = m_ScreenLayout.Get();
            return layout != nullptr ? layout->GetScreenComponent<T>(componentName) : nullptr;
        }

        bool Started() const { return m_Started; }

        // The image behind a popup: the camera blur's material when a blur effect is
        // registered (rendered anew when `render`), else the blurred screenshot on the view's
        // own material. None when the view has no background image.
        Engine::Task<Engine::UI::Image*> RenderBackground(bool render);
        Engine::UI::Image* Background() const;
        // Takes the given image's sprite and material onto the background.
        void SetBackground(Engine::UI::Image* image);

        void Start() override;
        void Update() override;

    protected:
        ScreenView() = default;
        ScreenView(const ScreenView&);

        static std::string ShortTypeName(const std::type_info& type);

    private:
        std::shared_ptr<Engine::Render::Material> m_ShaderedMaterial;
        IScreenManager* m_ScreenManager = nullptr;
        std::vector<std::function<void()>> m_StartExecutions;
        bool m_Started = false;
        int m_FramesBeforeQueue = -1;
    };
} // namespace Korvel::Framework::ScreenManager
