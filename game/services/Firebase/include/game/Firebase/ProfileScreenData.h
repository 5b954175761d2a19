#pragma once

#include <functional>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // What the profile choice popup shows: the summary of the provider account's copy beside the
    // running game's, and what each of its two buttons does before the popup closes.
    struct ProfileScreenData
    {
        std::string NewProfileDesc;
        std::string CurrentProfileDesc;
        std::function<void()> LoadAction;
        std::function<void()> KeepAction;
    };
} // namespace Scripts::Runtime::Firebase
