#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The large notice of an app update, closed by its continue button. The version-update
    // command and the hub's update button both show this one.
    class LargeUpdatePopup : public Korvel::Framework::Screens::ScreenView<LargeUpdatePopup>,
                             public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(LargeUpdatePopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Button> m_ContinueButton;

        void Initialize(Boothstrap::IZelvanGameContext&) override
        {
            if (Engine::UI::Button* button = m_ContinueButton.Get())
                button->onClick.AddListener(Engine::Delegate<void()>(this, &LargeUpdatePopup::OnContinueClicked));
        }
        void DeInitialize() override
        {
            if (Engine::UI::Button* button = m_ContinueButton.Get())
                button->onClick.RemoveListener(Engine::Delegate<void()>(this, &LargeUpdatePopup::OnContinueClicked));
        }

        void OnContinueClicked() { CloseScreen(); }
    };
} // namespace Scripts::Runtime::Screens::Popups
