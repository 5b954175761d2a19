#pragma once

namespace Scripts::Runtime::Heroes
{
    // Files the hero ability effect definitions, and the unit and spell conditions they hold,
    // under their class names, so content files can name them in "$type"; again is fine.
    void RegisterHeroAbilityTypes();
} // namespace Scripts::Runtime::Heroes
