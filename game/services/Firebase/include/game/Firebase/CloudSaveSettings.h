#pragma once

#include <cstddef>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // Where the cloud save's SDK answers and the salt of its record ids (the "cloud" entry of
    // the platform settings). The salt is never logged: ids made with another salt name other
    // records.
    struct CloudSaveSettings
    {
        static constexpr size_t SaltLength = 16;

        std::string BaseUrl;
        std::string Salt;

        // What the cloud save runs with; setting it points the cloud SDK at BaseUrl.
        static const CloudSaveSettings& Current();
        static void Set(CloudSaveSettings settings);
        static void Reset();
        // std::runtime_error unless the salt has SaltLength characters.
        static void CheckSalt(const std::string& salt);
    };
} // namespace Scripts::Runtime::Firebase
