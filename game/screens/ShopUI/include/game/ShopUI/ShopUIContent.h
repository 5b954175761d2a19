#pragma once

namespace Scripts::UI::Shop
{
    // Files the shop item popup's template. Once per run is enough; again does no harm.
    void RegisterShopUIContent();
} // namespace Scripts::UI::Shop
