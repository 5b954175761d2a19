#pragma once

#include "framework/Screens/Core/IScreenLoader.h"
#include "framework/Screens/Core/ScreenItemBase.h"
#include "framework/Screens/Screen.h"

namespace Korvel::Framework::Screens::Core
{
    // The stack's handle on the screen class TScreen (see ScreenItemBase). The stack makes one
    // per screen class, the first time the class is shown, and keeps it until it is torn down;
    // it is filed under its own class and IScreenItem.
    template <typename TScreen> class ScreenItem final : public ScreenItemBase, public IScreenOperation<TScreen>
    {
    public:
        ENGINE_DECLARE_BASES(ScreenItem, IScreenItem);

        ScreenItem() : ScreenItemBase(Engine::TypeInfo::Of<TScreen>()) {}

        Engine::Task<TScreen*> WaitForShow() override { return Typed(WaitForShowScreen()); }
        Engine::Task<TScreen*> WaitForHide() override { return Typed(WaitForHideScreen()); }

    protected:
        Engine::Task<Screen*> LoadInstance(Engine::UI::LayoutRect* parent) override
        {
            return Untyped(Loader().template LoadScreen<TScreen>(parent));
        }

    private:
        static Engine::Task<TScreen*> Typed(Engine::Task<Screen*> wait)
        {
            Screen* screen = co_await wait;
            co_return dynamic_cast<TScreen*>(screen);
        }
        static Engine::Task<Screen*> Untyped(Engine::Task<TScreen*> load)
        {
            TScreen* screen = co_await load;
            co_return screen;
        }
    };
} // namespace Korvel::Framework::Screens::Core
