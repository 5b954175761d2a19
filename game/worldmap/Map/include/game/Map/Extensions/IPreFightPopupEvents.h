#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Map
{
    // What map rules see of one show or hide of the pre-fight popup.
    struct PreFightPopupShowing
    {
        // Where other parts of the game put their overlays.
        Engine::SceneObject* MiddlePanelOverlay = nullptr;
        // The battle comes from a map object.
        bool IsMap = false;
    };

    // The pre-fight popup's class-wide show and hide, for map rules that decorate it (the popup
    // lives above the map). The game registers it in the service container.
    class IPreFightPopupEvents : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPreFightPopupEvents, Korvel::Framework::Core::IService);

        using Handler = Engine::Delegate<void(const PreFightPopupShowing&)>;

        virtual Engine::Event<const PreFightPopupShowing&>& OnShowed() = 0;
        virtual Engine::Event<const PreFightPopupShowing&>& OnHiden() = 0;
    };
} // namespace Scripts::Runtime::Map
