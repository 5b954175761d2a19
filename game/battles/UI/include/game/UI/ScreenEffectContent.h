#pragma once

namespace Scripts::UI
{
    // The template address of the battle's screen effect with its pictures.
    inline constexpr const char* ScreenEffectTemplate = "ui/battle/ScreenEffect";

    // Registers the battle's screen effect under ScreenEffectTemplate: a screen-wide canvas over
    // everything with a black fade-in that clears and a fade-out that darkens, each shown while
    // its fade runs, and the spells' flash, an image clear until a flash colours it.
    void RegisterScreenEffectContent();
} // namespace Scripts::UI
