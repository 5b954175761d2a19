/*
 * Shows one promo on a tile: its gem reward, picture and time left. Setup stores the promo's id,
 * end time and click callback, which UpdateTime and Click later rely on.
 */
#include "game/ShopUI/CrossPromoOfferPrefab.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"

#include <algorithm>

namespace Scripts::UI::Shop
{
    void CrossPromoOfferPrefab::Setup(const Runtime::Analytics::ZelvanCrossPromoItem& promoItem,
                                      std::function<void(const std::string&)> onClick)
    {
        m_PromoItemId = promoItem.Id;
        m_ExpireDateTime = promoItem.ExpireAt;
        if (Engine::UI::Text* label = GemsRewardLabel.Get())
            label->SetText("+" + std::to_string(promoItem.Config.GemsReward));
        m_OnClick = std::move(onClick);
        // A promo without a sprite leaves the picture already on the tile.
        if (promoItem.Sprite != nullptr)
            if (Engine::UI::Image* image = PromoImage.Get())
                image->SetSprite(promoItem.Sprite);
    }

    void CrossPromoOfferPrefab::UpdateTime(const Engine::DateTime& utcNow)
    {
        Engine::UI::Text* label = RemainingTimeLabel.Get();
        if (label == nullptr)
            return;
        // An offer past its end shows no time left rather than a negative one.
        const Engine::TimeSpan left = std::max(m_ExpireDateTime.Get() - utcNow, Engine::TimeSpan::Zero());
        label->SetText(
            Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(left, true, false));
    }

    // Does nothing until Setup has supplied a callback; the stored id tells the receiver which
    // promo was tapped.
    void CrossPromoOfferPrefab::Click()
    {
        if (m_OnClick.Get())
            m_OnClick.Get()(m_PromoItemId.Get());
    }
} // namespace Scripts::UI::Shop
