#pragma once

#include "engine/reflect/Describe.h"

#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Firebase
{
    // A stored text served for a storage key in place of the backend's.
    struct PersistentDataOverride
    {
        std::string PersistenceKey;
        std::string Data;
    };

    // The first entry for the key, in list order (keys compared exactly).
    const PersistentDataOverride* FindOverride(const std::vector<PersistentDataOverride>& overrides,
                                               const std::string& key);
} // namespace Scripts::Runtime::Firebase

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Firebase::PersistentDataOverride>()
{
    using T = Scripts::Runtime::Firebase::PersistentDataOverride;
    return Record<T>("PersistentDataOverride").Field("PersistenceKey", &T::PersistenceKey).Field("Data", &T::Data);
}
