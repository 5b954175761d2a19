#pragma once

#include <string>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;

    // An object that keeps saved state under one key and saves and loads it through the
    // persistence manager it registered with.
    class IPersistentObject
    {
    public:
        virtual ~IPersistentObject() = default;

        // The storage key, read again by every operation.
        virtual std::string Key() const = 0;
        virtual void RegisterToManager(IPersistenceManager& manager) = 0;
        virtual void Save() = 0;
        virtual void Load() = 0;
    };

    // The state type T follows the game's value shapes: a record that may be absent is
    // std::shared_ptr<Record> (or std::optional); a simple value (number, bool, enum,
    // string) is held as it is.
    template <typename T> class IPersistentDataObject : public virtual IPersistentObject
    {
    public:
        virtual void OnLoadSuccessful(T loadedData) = 0;
        virtual void OnLoadUnSuccessful() = 0;
        virtual T OnSave() = 0;
    };
} // namespace Korvel::Framework::Persistence
