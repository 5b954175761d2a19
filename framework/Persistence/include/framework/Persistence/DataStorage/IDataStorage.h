#pragma once

#include "engine/async/Task.h"
#include "framework/Persistence/IPersistentObject.h"

#include <utility>

namespace Korvel::Framework::Persistence::DataStorage
{
    // One saved record under one key, held for a service.
    template <typename T> class IDataStorage : public virtual IPersistentDataObject<T>
    {
    public:
        // Loads on first use; gives the record held (a default one when nothing was stored)
        // and whether the storage holds a record.
        virtual bool TryLoadData(T& data) = 0;
        virtual Engine::Task<std::pair<bool, T>> TryLoadDataAsync() = 0;
        // Holds the record and saves it at once; the next TryLoadData reads it again.
        virtual void SaveData(T data) = 0;
    };
} // namespace Korvel::Framework::Persistence::DataStorage
