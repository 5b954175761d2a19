#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Korvel::Tracking::Versions
{
    // The saved record "VersionInfo": the build numbers of the run before the last update and
    // of the current run. AppWasUpdated is worked out anew at every load.
    struct VersionInfoData
    {
        int32_t LastVersion = 0;
        int32_t CurrentVersion = 0;
        bool AppWasUpdated = false;
    };
} // namespace Korvel::Tracking::Versions

template <> constexpr auto Engine::Reflect::Describe<Korvel::Tracking::Versions::VersionInfoData>()
{
    using T = Korvel::Tracking::Versions::VersionInfoData;
    return Record<T>("VersionInfoData")
        .Field("LastVersion", &T::LastVersion)
        .Field("CurrentVersion", &T::CurrentVersion)
        .Field("AppWasUpdated", &T::AppWasUpdated);
}
