#pragma once

namespace Scripts::Runtime::Map::MapExtensions
{
    // Files the extension kinds so a map settings file can list them by "$type" (again is fine).
    void RegisterMapExtensionKinds();
} // namespace Scripts::Runtime::Map::MapExtensions
