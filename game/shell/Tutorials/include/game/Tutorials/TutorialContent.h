#pragma once

namespace Scripts::Runtime::Tutorials
{
    // Where the tutorial settings point their overlay.
    inline constexpr const char* TutorialOverlayTemplateAddress = "ui/tutorials/TutorialOverlay";

    // Registers the game's overlay template, whose hint is an AvatarTutorialHint.
    void RegisterTutorialContent();
} // namespace Scripts::Runtime::Tutorials
