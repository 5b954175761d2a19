#pragma once

#include <functional>
#include <string>

namespace Engine
{
    // What keeps the game from starting: a first scene that is missing or broken, a start flow
    // that failed, a data folder that cannot be used. The first failure is kept with its reason
    // and handed to the application's handler, which decides what the player sees (a popup, or
    // a line and a failed exit). Main thread only.
    class StartFailure
    {
    public:
        using Handler = std::function<void(const std::string& reason)>;

        // The first report is kept and goes to the handler (logged as an error when there is
        // none); later ones are only logged, since they tend to follow from the first.
        static void Report(std::string reason);
        static bool Happened();
        // The first reason; empty when nothing failed.
        static std::string Reason();

        // Installed before anything can fail; an empty handler means logging only.
        static void SetHandler(Handler handler);

        // Forgets the failure and the handler (test fixtures).
        static void Reset();
    };
} // namespace Engine
