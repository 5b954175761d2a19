#pragma once

#include "game/Screens/ITooltipService.h"

#include <string>
#include <vector>

namespace Engine
{
    class Transform;
}

namespace Scripts::Testing
{
    // Writes down every tooltip asked for, with where it was to show.
    class FakeTooltips final : public Scripts::Runtime::Screens::ITooltipService
    {
    public:
        ENGINE_DECLARE_BASES(FakeTooltips, Scripts::Runtime::Screens::ITooltipService);
        std::vector<std::string> Shown;
        std::vector<const Engine::Transform*> Origins;
        // The content object of each content tooltip, in order.
        std::vector<Engine::UI::LayoutRect*> Contents;

        void Show(const std::string& text, Engine::Transform* origin, bool, bool) override
        {
            Shown.push_back(text);
            Origins.push_back(origin);
        }
        void Show(Engine::UI::LayoutRect* content, Engine::Transform* origin) override
        {
            Shown.push_back("(content)");
            Contents.push_back(content);
            Origins.push_back(origin);
        }
        void Hide() override {}
    };
} // namespace Scripts::Testing
