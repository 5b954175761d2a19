#pragma once

namespace Scripts::Runtime::Units
{
    // Files the attack, defense, movement, animation-timing and ability-category assets for
    // "$type" in content files; again is fine.
    void RegisterUnitBehaviourTypes();
} // namespace Scripts::Runtime::Units
