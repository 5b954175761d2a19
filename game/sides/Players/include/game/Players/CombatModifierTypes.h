#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    // Files the combat modifiers and unit constraints designer files write in place under their
    // class names, so a list of them names each entry's class in "$type".
    void RegisterCombatModifierTypes();
} // namespace External_Assets::HexCombat::Scripts::Core
