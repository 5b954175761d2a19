#pragma once

#include <string>

namespace Engine
{
    // Application state of the current runtime: pause, focus and quit, plus the values
    // the game reads about itself (paths, version, frame rate). The pause, focus and
    // quit hooks of components run in creation order.
    namespace Application
    {
        // What the platform reports: minimised = paused, window focus.
        void SimulatePause(bool paused);
        void SimulateFocus(bool focused);
        // The quit sequence (quit hooks, then every scene destroyed) runs at the next
        // platform-events phase, and the frame loop ends.
        void RequestQuit();
        bool IsQuitting();
        bool IsPaused();
        bool IsFocused();

        const std::string& PersistentDataPath();
        void SetPersistentDataPath(std::string path);
        const std::string& StreamingAssetsPath();
        void SetStreamingAssetsPath(std::string path);
        const std::string& Version();
        void SetVersion(std::string version);
        int VersionCode();
        void SetVersionCode(int code);

        int TargetFrameRate();
        void SetTargetFrameRate(int framesPerSecond);
        // Recorded only.
        int SleepTimeout();
        void SetSleepTimeout(int timeout);

        // Puts the values above back to their defaults (test fixtures).
        void Reset();
    } // namespace Application
} // namespace Engine
