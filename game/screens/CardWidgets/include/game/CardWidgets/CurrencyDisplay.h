#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens
{
    // How much of one currency the player owns, its changes counted up, and a plus button that
    // asks the shop for more.
    class CurrencyDisplay : public Engine::Behaviour<CurrencyDisplay, Korvel::Framework::Screens::ScreenWidget>,
                            public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyDisplay, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> _Stat;
        Engine::ObjectRef<Korvel::Framework::Components::TextAditionAnimationScript> StatCount;
        Engine::ObjectRef<Engine::UI::Image> _StatIcon;
        // Not written at run time.
        Engine::ObjectRef<Engine::UI::Text> Label;
        bool m_AnimateChange = true;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Nothing before the widget is initialized.
        void Refresh();
        // Only a change of this widget's currency counts.
        void ChangeCurrency(const Korvel::Framework::Currencies::CurrencyChange& change);
        // Bound to the plus button.
        void PlusClick();

    protected:
        void OnEnable() override { Refresh(); }

    private:
        int32_t Owned() const;

        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        bool m_Initialized = false;
    };
} // namespace Scripts::Runtime::Screens
