#pragma once

namespace Scripts::Runtime::Boothstrap
{
    // Makes the game's code-built content known, once per process before the first scene
    // loads: the component classes the scene documents may name, the settings and designer
    // asset classes,
    // the service components, and the templates built in code (the loading canvas, the error
    // popup canvas, the screens canvas and the screens that exist).
    void RegisterGameContent();

    // Undoes it (test fixtures): the type registry (scene components, settings and asset
    // classes), service components and templates are emptied, and loaded settings forgotten.
    void ResetGameContent();

    // Template addresses.
    inline constexpr const char* LoadingCanvasTemplate = "ui/LoadingCanvas";
    inline constexpr const char* ErrorPopupCanvasTemplate = "ui/ErrorPopupCanvas";
    inline constexpr const char* ScreensCanvasTemplate = "ui/ScreensCanvas";
    // Holds the tooltip window; the screens' scene root registers it as the tooltip service.
    inline constexpr const char* TooltipCanvasTemplate = "ui/TooltipCanvas";
    inline constexpr const char* SoundManagerTemplate = "audio/SoundManager";
} // namespace Scripts::Runtime::Boothstrap
