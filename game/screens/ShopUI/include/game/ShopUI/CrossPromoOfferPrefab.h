#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Scripts::Runtime::Analytics
{
    struct ZelvanCrossPromoItem;
}

namespace Scripts::UI::Shop
{
    // The tile of another app of ours: its picture, the gems for installing it and the time left
    // before the offer ends. Its owner sets it up, refreshes the countdown and hears its clicks.
    class CrossPromoOfferPrefab : public Engine::Behaviour<CrossPromoOfferPrefab>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> RemainingTimeLabel;
        Engine::ObjectRef<Engine::UI::Image> PromoImage;
        Engine::ObjectRef<Engine::UI::Text> GemsRewardLabel;

        // The picture stays as it was until the item's own is downloaded.
        void Setup(const Runtime::Analytics::ZelvanCrossPromoItem& promoItem,
                   std::function<void(const std::string&)> onClick);
        void UpdateTime(const Engine::DateTime& utcNow);
        // Bound to the tile's button: tells the owner which promotion was clicked.
        void Click();

        const std::string& PromoItemId() const { return m_PromoItemId.Get(); }

    private:
        Engine::Transient<std::string> m_PromoItemId;
        Engine::Transient<Engine::DateTime> m_ExpireDateTime;
        Engine::Transient<std::function<void(const std::string&)>> m_OnClick;
    };
} // namespace Scripts::UI::Shop
