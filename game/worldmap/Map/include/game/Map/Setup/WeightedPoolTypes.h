#pragma once

namespace Scripts::Runtime::Map::Setup
{
    // Files the three pool assets for designer files (again is fine).
    void RegisterWeightedPoolTypes();
} // namespace Scripts::Runtime::Map::Setup
