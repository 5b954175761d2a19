#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    // The page that tells how arenas work, opened from the hub's arena panel.
    class ArenaInfoPopup : public Korvel::Framework::Screens::ScreenView<ArenaInfoPopup>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/ArenaInfoPopup";

        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;

        void Close();

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
    };
} // namespace Scripts::Runtime::Screens
