#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Rewards
{
    class IOfferWallRewardService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Hands the player the credits the offer wall has earned: they are granted and consumed as the
    // popup is set up, before the player sees them; closing it without the claim button plays
    // their flight to the counter.
    class OfferwallRewardPopup : public Korvel::Framework::Screens::ScreenView<OfferwallRewardPopup>,
                                 public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(OfferwallRewardPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* Reason = "offerwall_reward";

        // Designer fields: the currency the credits are paid in, the amount's label and the
        // reward's icon, where the flight starts.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> RewardCurrency;
        Engine::ObjectRef<Engine::UI::Text> RewardAmount;
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Bound to the claim button: closes without a flight.
        void Claim();
        const Korvel::Framework::Currencies::CurrencyChange& Reward() const { return *m_Reward; }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void TriggerCurrencyUIEvent();

        Engine::Transient<int64_t> m_rewardAmount{0};
        Engine::Transient<Korvel::Framework::Currencies::CurrencyChange> m_Reward;
        Engine::Transient<bool> m_Claimed{false};
        Engine::Transient<Runtime::Rewards::IOfferWallRewardService*> m_OfferWallRewardService{nullptr};
        Engine::Transient<Runtime::Currencies::ICurrencyInventory*> m_CurrencyInventory{nullptr};
    };
} // namespace Scripts::Runtime::Screens::Popups
