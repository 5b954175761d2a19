#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Screens/ITooltipService.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;

    // The one tooltip window over the screens: it scales in beside its origin and hides on
    // the next touch or back key. Without a parent (no screen stack yet) nothing is shown.
    class TooltipService final : public ITooltipService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TooltipService, ITooltipService, Boothstrap::IInitializableContext);

        static constexpr float ScaleInSeconds = 0.2f;
        static constexpr Engine::Vector2 CustomMargin{20, 60};

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion) override;
        void Show(Engine::UI::LayoutRect* content, Engine::Transform* origin) override;
        void Hide();

        // Where the window goes when there is no screen stack to put it on.
        void SetParent(Engine::UI::LayoutRect* parent) { m_Parent = Engine::ObjectRef<Engine::UI::LayoutRect>(parent); }

        bool IsShown() const;
        // The text of the window; empty while it shows a content object.
        std::string ShownText() const;
        bool IsLight() const { return m_Light; }
        Engine::SceneObject* Window() const { return m_Window.Get(); }

    private:
        Engine::UI::LayoutRect* Parent() const;
        // Null when there is nowhere to show it.
        Engine::SceneObject* PrepareWindow(Engine::Transform* origin, bool centerX, Engine::Vector2 size);

        IScreenHolderLocator* m_Screens = nullptr;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_Parent;
        Engine::ObjectRef<Engine::SceneObject> m_Window;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_Content;
        bool m_Light = false;
    };
} // namespace Scripts::Runtime::Screens
