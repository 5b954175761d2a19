/*
 * Keeps a height and a width as a data asset and describes both to the reflection system, so that
 * a JSON file can fill them.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Korvel::Framework::Core::Settings
{
    // A screen size for the rectangle view components; data only.
    class ScreenSettings : public Engine::DataAssetOf<ScreenSettings>
    {
    public:
        int32_t ScreenHeight = 0;
        int32_t ScreenWidth = 0;
    };
} // namespace Korvel::Framework::Core::Settings

// The strings are the keys a JSON file uses; renaming one breaks the files that carry the old key.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Core::Settings::ScreenSettings>()
{
    using Korvel::Framework::Core::Settings::ScreenSettings;
    return Record<ScreenSettings>("ScreenSettings")
        .Field("ScreenHeight", &ScreenSettings::ScreenHeight)
        .Field("ScreenWidth", &ScreenSettings::ScreenWidth);
}
