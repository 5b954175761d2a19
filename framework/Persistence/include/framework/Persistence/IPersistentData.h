#pragma once

namespace Korvel::Framework::Persistence
{
    enum class PersistentDataDestination
    {
        Local = 0,
        Online = 1,
    };

    // A saved record that asks the backend where to keep it; records that do not
    // implement it count as Online.
    class IPersistentData
    {
    public:
        virtual ~IPersistentData() = default;
        virtual PersistentDataDestination PreferredDestination() const = 0;
    };
} // namespace Korvel::Framework::Persistence
