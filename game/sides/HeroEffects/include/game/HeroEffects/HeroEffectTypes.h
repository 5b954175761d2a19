#pragma once

namespace Scripts::Runtime::Heroes
{
    // Files the hero effect assets (bad and good morale, the critical icons) and the set of
    // effects a battle side carries (BasicEffects) for content files; calling it again changes
    // nothing.
    void RegisterHeroEffectTypes();
} // namespace Scripts::Runtime::Heroes
