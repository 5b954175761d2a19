#pragma once

#include <string>

namespace Engine::Audio
{
    // A named sound as the catalogue lists it; the file is only read by a real backend.
    struct AudioClip
    {
        std::string Name;
        std::string File;
        std::string Group;
        // Seconds; 0 when the catalogue does not say (the clip then ends at once).
        float Length = 0;
    };
} // namespace Engine::Audio
