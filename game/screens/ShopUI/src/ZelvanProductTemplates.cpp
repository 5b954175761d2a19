/*
 * Adds a reward count to two kinds of shop product tile, and a "not available" text in place of
 * the price to one of them. Both run the base class first and then overwrite or hide single texts,
 * each of which may be unset.
 */
#include "game/ShopUI/ZelvanProductTemplates.h"

#include "engine/core/SceneObject.h"
#include "framework/Localization/Terms.h"

#include <cstdint>
#include <string>

namespace Scripts::UI::Shop
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    void ZelvanShopProductTemplate::FillDetails()
    {
        // Has to come first, so that the texts set below have the last word.
        ShopProductMonoTemplate::FillDetails();
        Korvel::Framework::Shop::ShopProduct* product = Product();
        if (product == nullptr)
            return;
        if (!product->Available)
            if (Engine::UI::Text* price = _ProductPrice.Get())
            {
                // Switched on as well, since the text has to be seen even where the price object
                // was inactive.
                price->Owner()->SetActive(true);
                price->SetText(Terms::TextOrTerm(NotAvailableTerm));
            }
        Engine::UI::Text* count = CountText.Get();
        if (count == nullptr)
            return;
        const auto* rewards = dynamic_cast<const Korvel::Framework::Shop::IGameRewardsProduct*>(product);
        const bool any = rewards != nullptr && !rewards->Rewards().Rewards.empty();
        // A product without rewards hides the count instead of showing "0".
        count->Owner()->SetActive(any);
        if (!any)
            return;
        // Adds up the values of all rewards whatever their kind: 30 and 20 show "50".
        int64_t sum = 0;
        for (const auto& reward : rewards->Rewards().Rewards)
            sum += reward.Value;
        count->SetText(std::to_string(sum));
    }

    void ZelvanExchangeProductTemplate::FillDetails()
    {
        InGameExchangeProductMonoTemplate::FillDetails();
        Engine::UI::Text* count = CountText.Get();
        if (count == nullptr)
            return;
        Korvel::Framework::Shop::InGameExchangeProduct* product = Product();
        const bool shown = product != nullptr && !product->Rewards().Rewards.empty();
        count->Owner()->SetActive(shown);
        // Takes the first reward alone, without a sum: 100 and 5 show "100".
        if (shown)
            count->SetText(std::to_string(product->Rewards().Rewards.front().Value));
    }
} // namespace Scripts::UI::Shop
