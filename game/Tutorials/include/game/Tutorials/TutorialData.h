#pragma once

#include <string>

namespace Scripts::Runtime::Tutorials
{
    // The saved progress of one tutorial.
    struct TutorialData
    {
        std::string Id;
        bool Completed = false;
    };
} // namespace Scripts::Runtime::Tutorials
