#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/Screens/ScreenWidget.h"

namespace Engine::UI
{
    class Button;
}

namespace Korvel::Framework::Screens
{
    // Closes the screen it belongs to (which need not be the top screen) when its button is clicked.
    class CloseButtonWidget : public Engine::Behaviour<CloseButtonWidget, ScreenWidget>
    {
    public:
        // Designer field.
        Engine::ObjectRef<Engine::UI::Button> m_Button;

        void CloseScreen();

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
    };
} // namespace Korvel::Framework::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Screens::CloseButtonWidget>()
{
    using T = Korvel::Framework::Screens::CloseButtonWidget;
    return Record<T>("CloseButtonWidget").Field("m_Button", &T::m_Button);
}
