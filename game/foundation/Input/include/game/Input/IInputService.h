#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector3.h"
#include "framework/Core/IService.h"
#include "game/Input/PointerData.h"

namespace Scripts::Runtime::Input
{
    // The single source of pointer gestures on the world map.
    class IInputService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IInputService, Korvel::Framework::Core::IService);

        virtual float Horizontal() const = 0;
        virtual float Vertical() const = 0;
        virtual Engine::Vector3 MousePosition() const = 0;
        virtual bool IsPointerOverUI() const = 0;
        virtual Engine::Event<PointerData>& OnClick() = 0;
        virtual Engine::Event<PointerData>& OnBeginDrag() = 0;
        // The press position and the current position.
        virtual Engine::Event<Engine::Vector3, Engine::Vector3>& OnDrag() = 0;
        virtual Engine::Event<PointerData>& OnDragFinished() = 0;
        // While suppressed no gesture is tracked or reported.
        virtual void SetSuppressed(bool suppressed) = 0;
    };
} // namespace Scripts::Runtime::Input
