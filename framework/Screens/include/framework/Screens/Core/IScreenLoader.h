#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::Screens
{
    class Screen;
}

namespace Korvel::Framework::Screens::Core
{
    class IScreenLoader
    {
    public:
        virtual ~IScreenLoader() = default;

        // A new, inactive instance of the screen class under `parent`; null (after an error
        // line) when the template's screen is of another class.
        template <typename TScreen> Engine::Task<TScreen*> LoadScreen(Engine::UI::LayoutRect* parent)
        {
            return Typed<TScreen>(LoadScreen(Engine::TypeInfo::Of<TScreen>(), parent));
        }

        virtual Engine::Task<Screen*> LoadScreen(const Engine::TypeInfo& screenType,
                                                 Engine::UI::LayoutRect* parent) = 0;

    private:
        template <typename TScreen> static Engine::Task<TScreen*> Typed(Engine::Task<Screen*> load)
        {
            Screen* copy = co_await load;
            auto* typed = dynamic_cast<TScreen*>(copy);
            if (copy != nullptr && typed == nullptr)
                ReportOtherClass(*copy, Engine::TypeInfo::Of<TScreen>());
            co_return typed;
        }

        // "Given prefab {0} doesn't have component {1} but has {2}".
        static void ReportOtherClass(const Screen& copy, const Engine::TypeInfo& expected);
    };
} // namespace Korvel::Framework::Screens::Core
