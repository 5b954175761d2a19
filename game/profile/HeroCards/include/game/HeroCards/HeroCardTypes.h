#pragma once

namespace Scripts::Cards
{
    // Names the heroes' settings collections for "$type" in the settings files.
    void RegisterHeroCardTypes();
} // namespace Scripts::Cards
