#pragma once

namespace Scripts::Runtime::Units
{
    // Files the unit behaviour assets and the two factories that build them from cards, for
    // "$type" in content files, and shares the unit card service with every battle's locator;
    // again is fine.
    void RegisterUnitBattleTypes();
} // namespace Scripts::Runtime::Units
