#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Scripts::Runtime::Analytics
{
    // The user-consent step of the start. The desktop has no consent form: the consent counts
    // as answered.
    class GoogleConsentService
    {
    public:
        // Completes when the consent information has arrived.
        Engine::Task<> InitializeAsync();
        // False after an initialization error; otherwise shows the form when one is required
        // and returns true once it is dismissed.
        Engine::Task<bool> TryShowDialogAsync();

    private:
        bool m_Initialized = false;
        std::string m_Error;
    };
} // namespace Scripts::Runtime::Analytics
