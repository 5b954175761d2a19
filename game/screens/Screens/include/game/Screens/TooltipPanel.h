#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Screens/ITooltipService.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // The one tooltip window over the screens, a component of the screens' scene: it scales in
    // beside the element that was touched and hides on the next touch or back key.
    class TooltipPanel final : public Engine::Behaviour<TooltipPanel>, public ITooltipService
    {
    public:
        ENGINE_DECLARE_BASES(TooltipPanel, ITooltipService);

        static constexpr float ScaleInSeconds = 0.2f;
        static constexpr float ScaleOutSeconds = 0.1f;
        static constexpr Engine::Vector2 CustomMargin{20, 60};

        Engine::ObjectRef<Engine::UI::Text> Text;
        // Optional: the text of the light look.
        Engine::ObjectRef<Engine::UI::Text> LightVersionText;
        Engine::ObjectRef<Engine::UI::LayoutRect> TooltipWindow;

        void Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion) override;
        // The content object is moved into the window and stays there until the next show.
        void Show(Engine::UI::LayoutRect* tooltip, Engine::Transform* origin) override;
        void Hide() override;

        bool IsShown() const { return m_Visible; }
        // The text shown; empty while a content object is shown.
        std::string ShownText() const;
        bool IsLight() const;
        Engine::UI::LayoutRect* Content() const { return m_Child->Get(); }

    protected:
        void Start() override;
        void Update() override;

    private:
        void Place(Engine::Transform* origin, bool centerX);
        void ScaleIn();
        Engine::Vector2 OriginalSize() const;

        bool m_Visible = false;
        // The frame of the last show: the press that asked for the tooltip does not close it.
        int64_t m_ShownFrame = -1;
        Engine::Transient<Engine::ObjectRef<Engine::UI::LayoutRect>> m_Child;
        Engine::Transient<Engine::Vector2> m_OriginalSize;
        Engine::Transient<bool> m_Started;
    };

    // The tooltip window, in the game's look, on the object (a full-size one when it has no
    // rectangle yet): a canvas's root, so that the screens' scene root finds it.
    TooltipPanel* AddTooltipPanel(Engine::SceneObject* object);
} // namespace Scripts::Runtime::Screens
