#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::Runtime::Screens
{
    // A currency's icon and an amount on a button.
    class CurrencyButton : public Engine::Behaviour<CurrencyButton>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        Engine::ObjectRef<Engine::UI::Text> m_Text;

        // The amount is written with invariant digits, whatever the device's language.
        void SetCurrency(const Korvel::Framework::Currencies::GameCurrency& currency, int32_t amount);
    };
} // namespace Scripts::Runtime::Screens
