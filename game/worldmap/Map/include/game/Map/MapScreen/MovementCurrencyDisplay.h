#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::UI::MapScreen
{
    // The held amount of one currency with its icon, caption and a plus button.
    class MovementCurrencyDisplay
        : public Engine::Behaviour<MovementCurrencyDisplay, Korvel::Framework::Screens::ScreenWidget>,
          public Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr float AddDelay = 0.2f;

        // Raised by every counter's plus button with the counter and its currency.
        static Engine::Event<MovementCurrencyDisplay*, const Korvel::Framework::Currencies::GameCurrency*>&
        OnCurrencyPlusClicked();

        const Korvel::Framework::Currencies::GameCurrency* m_Stat = nullptr;
        Engine::ObjectRef<Engine::UI::Image> m_StatIcon;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
        // A text whose object may carry an addition animation.
        Engine::ObjectRef<Engine::UI::Text> m_StatCount;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        virtual void OnStart();
        virtual void ChangeCurrency(const Korvel::Framework::Currencies::CurrencyChange& change);
        // A gain on an active counter is counted up after a moment; anything else is shown at once.
        virtual void ChangeStat(int32_t value);
        virtual void PlusClick();

    protected:
        void Start() override { OnStart(); }
        void OnShow(bool isOnTop) override;

        int32_t Held(const Korvel::Framework::Currencies::GameCurrency* currency) const;
        void ShowCount(int32_t count);

        Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::UI::MapScreen
