#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens
{
    // One amount of a currency with its icon, coloured by whether the player can pay it; with
    // the current value shown, what the player owns against it.
    class CurrencyChangeView : public Engine::Behaviour<CurrencyChangeView>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyChangeView, Boothstrap::IInitializableContext);

        static constexpr Engine::Color NotEnough{1, 0, 0, 1};

        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> Value;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void SetCurrencyChange(const Korvel::Framework::Currencies::CurrencyChange& change);
        void SetShowCurrentValue(bool showCurrent);
        const Korvel::Framework::Currencies::CurrencyChange& Currency() const { return m_Currency; }

    private:
        Korvel::Framework::Currencies::CurrencyChange m_Currency;
        bool showCurrent = false;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::Screens
