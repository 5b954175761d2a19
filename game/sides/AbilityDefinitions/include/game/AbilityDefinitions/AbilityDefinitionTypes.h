#pragma once

namespace Scripts::Runtime::Units
{
    // Files the card abilities and the ability effect definitions under their class names, so
    // content files can name them in "$type"; again is fine.
    void RegisterAbilityDefinitionTypes();
} // namespace Scripts::Runtime::Units
