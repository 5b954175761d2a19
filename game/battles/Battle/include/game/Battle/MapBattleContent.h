#pragma once

namespace Scripts::Runtime::Battle
{
    // Files the map battle's components and the map's battle environment asset for "$type" in
    // designer files (again is fine).
    void RegisterMapBattleContent();
} // namespace Scripts::Runtime::Battle
