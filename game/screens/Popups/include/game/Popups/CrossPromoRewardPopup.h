#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Shows the gems a promoted app's install earns. It grants nothing: leaving the stack, by its
    // claim button or the back key, plays the gems' flight to the counter, once per showing.
    class CrossPromoRewardPopup
        : public Korvel::Framework::Screens::ScreenView<CrossPromoRewardPopup, Analytics::ZelvanCrossPromoItem>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CrossPromoRewardPopup";

        // Designer fields: the prize's currency, the amount's label and the reward's icon, where
        // the flight starts.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> RewardCurrency;
        Engine::ObjectRef<Engine::UI::Text> RewardAmount;
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;

        // Bound to the claim button.
        void Claim() { CloseScreen(); }
        const Korvel::Framework::Currencies::CurrencyChange& Reward() const { return *m_Reward; }

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(Analytics::ZelvanCrossPromoItem promoItem) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void TriggerCurrencyUIEvent();

        Engine::Transient<bool> m_Claimed{false};
        Engine::Transient<Korvel::Framework::Currencies::CurrencyChange> m_Reward;
    };
} // namespace Scripts::Runtime::Screens::Popups
