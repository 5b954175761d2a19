#pragma once

namespace Scripts::Runtime::Map
{
    // Files the map scene components and the map settings asset for designer files (again is
    // fine).
    void RegisterMapContent();
} // namespace Scripts::Runtime::Map
