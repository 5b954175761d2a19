/*
 * Orders stack cards by power, level or rarity, highest first. The comparers return a negative,
 * zero or positive number and take y against x, which turns the order round; CardOrderLess wraps
 * them as the strict "comes before" test that sorting algorithms expect.
 */
#include "game/Prefabs/UnitStackCardPrefabCompare.h"

#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/CardLevelUtils.h"

#include <cmath>
#include <cstdint>

namespace Scripts::UI::Prefabs
{
    namespace
    {
        // A view without a card or rarity counts as 0 and so sorts behind any positive rarity.
        int32_t RarityValue(const UnitStackCardPrefab& view)
        {
            const auto& card = view.Card();
            const auto* rarity = card != nullptr ? card->Rarity() : nullptr;
            return rarity != nullptr ? rarity->Value : 0;
        }

        // Without a current state there is no level to read, so the rarity value alone is used.
        int32_t VisualLevel(const UnitStackCardPrefab& view)
        {
            const auto& card = view.Card();
            if (card == nullptr || card->CurrentState() == nullptr)
                return RarityValue(view);
            return Scripts::Cards::CardLevelUtils::GetVisualLevel(RarityValue(view), card->CurrentState()->Level());
        }

        // Truncated toward zero; a power too large or not a number compares as its bound or 0.
        int64_t WholePower(float power)
        {
            // Tested first, since NaN fails both range checks below and would reach a cast that is
            // undefined for it.
            if (std::isnan(power))
                return 0;
            // The limit lies just under 2^63, about 9.22e18, so whatever passes both checks fits
            // the cast.
            if (power >= 9.2e18f)
                return INT64_MAX;
            if (power <= -9.2e18f)
                return INT64_MIN;
            return static_cast<int64_t>(power);
        }
    } // namespace

    int UnitStackCardPrefabPowerCompare::Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const
    {
        const int64_t left = WholePower(x.Power());
        const int64_t right = WholePower(y.Power());
        // Compared, not subtracted, because the two bounds would overflow a difference. Powers
        // 12.9 and 12.1 both become 12 and tie.
        return right > left ? 1 : (right < left ? -1 : 0);
    }

    int UnitStackCardPrefabLevelCompare::Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const
    {
        // Levels 3 for x and 5 for y give 2, which places y first.
        return VisualLevel(y) - VisualLevel(x);
    }

    int UnitStackCardPrefabRarityCompare::Compare(const UnitStackCardPrefab& x, const UnitStackCardPrefab& y) const
    {
        return RarityValue(y) - RarityValue(x);
    }

    // The returned function dereferences both pointers, so the list must hold no nulls. Equal
    // cards are "less" in neither direction; an unlisted order falls back to power.
    std::function<bool(const UnitStackCardPrefab*, const UnitStackCardPrefab*)> CardOrderLess(CardOrder order)
    {
        switch (order)
        {
        case CardOrder::Level:
            return [](const UnitStackCardPrefab* x, const UnitStackCardPrefab* y)
            { return UnitStackCardPrefabLevelCompare{}.Compare(*x, *y) < 0; };
        case CardOrder::Rarity:
            return [](const UnitStackCardPrefab* x, const UnitStackCardPrefab* y)
            { return UnitStackCardPrefabRarityCompare{}.Compare(*x, *y) < 0; };
        case CardOrder::Power:
        default:
            return [](const UnitStackCardPrefab* x, const UnitStackCardPrefab* y)
            { return UnitStackCardPrefabPowerCompare{}.Compare(*x, *y) < 0; };
        }
    }
} // namespace Scripts::UI::Prefabs
