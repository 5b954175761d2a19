#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/CardWidgets/CurrencyDisplay.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // A bar of currency counters. While enabled it takes the changes shown on screen: a change
    // that comes from somewhere flies an icon to its counter first.
    class CurrencyPanel : public Engine::Behaviour<CurrencyPanel, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyPanel, Korvel::Framework::Screens::ScreenWidget);

        // Others look up the counter of a currency here.
        std::vector<Engine::ObjectRef<CurrencyDisplay>> CurrencuDisplays;

        // The counter of the currency; null when the bar has none.
        CurrencyDisplay* Display(const Korvel::Framework::Currencies::GameCurrency& currency) const;
        void OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change, Engine::Vector3 fromPosition);

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        void Unsubscribe();

        bool m_Subscribed = false;
    };
} // namespace Scripts::Runtime::Screens
