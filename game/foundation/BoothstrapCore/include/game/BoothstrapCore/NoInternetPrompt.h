#pragma once

#include "framework/Localization/TextReference.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Scripts::Runtime::Boothstrap
{
    // What a part of the game that ran into a connection problem shows and reports.
    struct NoInternetPrompt
    {
        // The entry's priority in the stand-alone error popup, higher shows first.
        int32_t Priority = 0;
        Korvel::Framework::Core::Localization::TextReference Caption;
        Korvel::Framework::Core::Localization::TextReference Message;
        // Called on the popup's retry button; without one the button is hidden.
        std::function<void()> RetryCallback;
        // Shown after the message and sent to analytics.
        std::optional<std::string> ErrorCode;
        // Sent to analytics; without one the message's text is sent.
        std::optional<std::string> ErrorMessage;
        // Send "connectivity_error" for this prompt.
        bool Track = false;
    };
} // namespace Scripts::Runtime::Boothstrap
