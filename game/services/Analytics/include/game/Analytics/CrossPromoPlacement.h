/*
 * Pairs each place a cross-promotion item can appear with a text name, so AddParam can take the
 * enum directly.
 */
#pragma once

#include "engine/reflect/Enum.h"

#include <cstdint>

namespace Scripts::Runtime::Analytics
{
    // Where a cross-promotion item was shown.
    enum class CrossPromoPlacement : int32_t
    {
        OfferPopup = 0,
        ShopScreen = 1,
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Analytics::CrossPromoPlacement>()
{
    using E = Scripts::Runtime::Analytics::CrossPromoPlacement;
    // AddParam stores this text, not the number: E::ShopScreen becomes "ShopScreen", not 1.
    return Enum<E>("CrossPromoPlacement").Value("OfferPopup", E::OfferPopup).Value("ShopScreen", E::ShopScreen);
}
