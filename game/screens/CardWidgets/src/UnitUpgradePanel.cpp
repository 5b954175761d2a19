/*
 * Shows how far a card is from its next upgrade, and the button and price once it can be bought.
 * SetUnit first hides the button and the free marker, then writes the progress in copies, and goes
 * on to button, price and promotion notice only for a card that can be upgraded now. Initialize
 * hands the game context to the cost panel that SetUnit fills.
 */
#include "game/CardWidgets/UnitUpgradePanel.h"

#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Utils/IntExtensions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    namespace Format = Scripts::Runtime::Utils::IntExtensions;
    using Korvel::Framework::Currencies::CurrencyChange;

    void UnitUpgradePanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (auto* costs = CostPanel.Get())
            costs->Initialize(context);
    }

    void UnitUpgradePanel::ShowPromotionNeeded(bool needed)
    {
        Engine::SceneObject* notice = PromotionNeededPanel.Get();
        // Without a notice the other object is left alone too, so it is not hidden with nothing to
        // take its place.
        if (notice == nullptr)
            return;
        notice->SetActive(needed);
        if (Engine::SceneObject* other = HideOnPromotionNeeded.Get())
            other->SetActive(!needed);
    }

    void UnitUpgradePanel::SetUnit(const Korvel::Framework::MetaCards::IConcreteCard& card, bool isPromoted)
    {
        const bool hero = dynamic_cast<const Scripts::Cards::CardsPlayerHero*>(&card) != nullptr;
        if (Engine::SceneObject* free = FreeIndicator.Get())
            free->SetActive(false);
        Engine::UI::Button* button = UpgradeButton.Get();
        if (button != nullptr)
            button->Owner()->SetActive(false);
        // A hero's notice is its own: it is left as it was.
        if (!hero)
        {
            ShowPromotionNeeded(false);
            if (button != nullptr)
                button->SetInteractable(true);
        }

        const auto* state = card.CurrentState();
        const auto* upgrade = card.UpgradeDetails();
        const int32_t held = state != nullptr ? state->Count() : 0;
        const int32_t needed = upgrade != nullptr ? upgrade->CardsNeededForNextLevel() : 0;
        const bool full = card.IsFullyUpgraded();
        // 5 of 20 copies fill 0.25. A card that needs none gets 0 instead of a division by zero,
        // and a fully upgraded one gets 1 whatever it holds.
        if (auto* fill = UpgradeFill.Get())
            fill->SetFillAmount(full ? 1.0f
                                     : (needed != 0 ? static_cast<float>(held) / static_cast<float>(needed) : 0.0f));
        if (auto* text = UpgradeText.Get())
            text->SetText(full ? Format::WhiteSpaceFormat(held)
                               : Format::WhiteSpaceFormat(held) + "/" + std::to_string(needed));

        if (!ShowUpgradeButton || held < needed || !card.IsUpgradable())
            return;
        if (button != nullptr)
            button->Owner()->SetActive(true);
        CostsPanel* costs = CostPanel.Get();
        // This kind of upgrade brings its own list of resources, so the single BaseCurrency price
        // further down is not used for it.
        if (const auto* zelvan = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(upgrade))
        {
            if (costs != nullptr)
                costs->Create(zelvan->Resources);
            if (hero)
                return;
            const int32_t level = state != nullptr ? state->Level() : 0;
            const bool unit = dynamic_cast<const Scripts::Runtime::Cards::Units::ZelvanUnitCard*>(&card) != nullptr;
            // With PromotionRequiredFromLevel at 5, an unpromoted unit at level 4 is stopped,
            // since 4 + 1 reaches 5. The button stays visible but cannot be pressed.
            if (level + 1 >= zelvan->PromotionRequiredFromLevel && !isPromoted && unit)
            {
                ShowPromotionNeeded(true);
                if (button != nullptr)
                    button->SetInteractable(false);
            }
            return;
        }
        if (BaseCurrency != nullptr && costs != nullptr && upgrade != nullptr)
        {
            CurrencyChange price;
            price.Currency = BaseCurrency;
            // A cost outside the 32-bit range is held at the limit instead of wrapping: 3000000000
            // becomes 2147483647.
            price.Value = static_cast<int32_t>(std::clamp<int64_t>(upgrade->UpgradeCost(), INT32_MIN, INT32_MAX));
            costs->Create(std::vector<CurrencyChange>{price});
        }
    }
} // namespace Scripts::Runtime::Screens
