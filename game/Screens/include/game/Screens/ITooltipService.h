#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Screens
{
    // Shows a text tooltip next to an interface object.
    class ITooltipService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ITooltipService, Korvel::Framework::Core::IService);

        virtual void Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion) = 0;
    };

    // Until the tooltip popup exists: says what it would show.
    class TooltipServiceStandIn final : public ITooltipService
    {
    public:
        ENGINE_DECLARE_BASES(TooltipServiceStandIn, ITooltipService);

        void Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion) override;
    };
} // namespace Scripts::Runtime::Screens
