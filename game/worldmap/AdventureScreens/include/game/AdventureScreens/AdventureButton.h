#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <string>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The hub's adventure button: opens the adventure popup, or goes straight back into a run
    // already started. Its looks follow the feature switch and the mode's lock at every show.
    class AdventureButton : public Engine::Behaviour<AdventureButton, Korvel::Framework::Screens::ScreenWidget>,
                            public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>,
                            public Engine::Input::IPointerClick
    {
    public:
        // Designer fields; the visuals are optional.
        Engine::ObjectRef<Engine::UI::Button> m_EnterButton;
        Engine::ObjectRef<Engine::SceneObject> m_EnabledVisuals;
        Engine::ObjectRef<Engine::SceneObject> m_DisabledVisuals;
        Engine::ObjectRef<Engine::SceneObject> m_LockedVisuals;
        Engine::ObjectRef<Engine::SceneObject> m_UnlockedVisuals;

        // Without an adventure service (a hub of tests) the button stays locked.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void RefreshVisuals();
        // The click: a run not started yet (or none) opens the popup; a started one its map.
        void OnEnterClicked();
        Engine::Task<> EnterAsync();
        // A tap on the locked button says what opens the mode, on a popup.
        void OnPointerClick(Engine::Input::PointerEvent& eventData) override;
        // What keeps the mode closed, as the player reads it.
        std::string LockReason() const;

    protected:
        void OnShow(bool isOnTop) override;

    private:
        Engine::Transient<Adventure::IAdventureService*> m_AdventureService;
        Engine::Transient<RemoteConfig::IZelvanRemoteConfigService*> m_RemoteConfigService;
    };
} // namespace Scripts::Runtime::AdventureScreens
