#pragma once

#include <string>

namespace Korvel::Framework::Persistence
{
    // Loose values straight in the preferences store, outside the persistence manager.
    class PersistenceService
    {
    public:
        static std::string GetString(const std::string& key);
        static void SetString(const std::string& key, const std::string& value);
        static bool HasKey(const std::string& uniqueDataKey);
    };
} // namespace Korvel::Framework::Persistence
