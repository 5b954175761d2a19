#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <optional>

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
        // Only a change of this widget's currency counts: the counter moves to what the wallet
        // holds.
        void ChangeCurrency(const Korvel::Framework::Currencies::CurrencyChange& change);
        // An icon of this currency is flying here; Landed when it arrives.
        void ExpectLanding() { ++*m_Flying; }
        void Landed(const Korvel::Framework::Currencies::CurrencyChange& change);
        // Bound to the plus button.
        void PlusClick();

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        int32_t Owned() const;
        void OnWalletChange(Korvel::Framework::Currencies::CurrencyChange* change);
        void CatchUp();

        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        bool m_Initialized = false;
        Engine::Transient<bool> m_CatchUpQueued;
        Engine::Transient<int32_t> m_Flying;
        // What the counter shows (or is counting to); unknown until the first refresh.
        Engine::Transient<std::optional<int32_t>> m_Shown;
        // Last, so that it ends first when the widget goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Screens
