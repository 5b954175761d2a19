#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Engine
{
    class Transform;
    namespace UI
    {
        class LayoutRect;
    }
} // namespace Engine

namespace Scripts::Runtime::Screens
{
    // Shows a tooltip window next to an interface object, until the next touch or back key.
    class ITooltipService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ITooltipService, Korvel::Framework::Core::IService);

        virtual void Show(const std::string& text, Engine::Transform* origin, bool centerX, bool useLightVersion) = 0;
        // The window shows the given content object instead of a text.
        virtual void Show(Engine::UI::LayoutRect* content, Engine::Transform* origin) = 0;
        virtual void Hide() = 0;
    };
} // namespace Scripts::Runtime::Screens
