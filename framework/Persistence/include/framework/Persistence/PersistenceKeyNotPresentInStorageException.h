#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Framework::Persistence
{
    // The key of an object being loaded is not in storage. Raised and caught inside the
    // asynchronous load; it never reaches the definition's callers.
    class PersistenceKeyNotPresentInStorageException : public std::exception
    {
    public:
        explicit PersistenceKeyNotPresentInStorageException(std::string key) : Key(std::move(key)) {}

        std::string Key;
    };
} // namespace Korvel::Framework::Persistence
