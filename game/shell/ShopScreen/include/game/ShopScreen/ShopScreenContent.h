#pragma once

namespace Scripts::Runtime::Shop
{
    // Files the shop's template and gives the hub's bar its shop tab. After the hub's template
    // and its card tab are filed.
    void RegisterShopScreenContent();

    // The timed event whose shop the template's event shop shows.
    inline constexpr const char* FestivalEventAddress = "assets/timedevents/FestivalEvent";
} // namespace Scripts::Runtime::Shop
