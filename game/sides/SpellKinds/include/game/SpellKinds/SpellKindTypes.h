#pragma once

namespace Scripts::Runtime::Spells
{
    // Files the spell kinds with the engine's type registry under their class names, so spell
    // assets can name them; a second call changes nothing.
    void RegisterSpellKindTypes();
} // namespace Scripts::Runtime::Spells
