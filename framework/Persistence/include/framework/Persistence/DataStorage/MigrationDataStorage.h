#pragma once

#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"

#include <functional>
#include <string>
#include <utility>

namespace Korvel::Framework::Persistence::DataStorage
{
    // A data storage whose record used to live under an old key in the shape M: read
    // once, converted, saved under the current key, and the old key deleted.
    template <typename T, typename M>
    class MigrationDataStorage : public BasicDataStorage<T>,
                                 public virtual Migration::IMigrationPersistentDataObject<T, M>
    {
    public:
        MigrationDataStorage(std::string key, std::string oldMigrationKey, std::function<T(M)> converter)
            : BasicDataStorage<T>(std::move(key)), m_MigrationKey(std::move(oldMigrationKey)),
              m_Converter(std::move(converter))
        {
        }

        // With a manager that has no migration support this is a basic storage.
        void RegisterToManager(IPersistenceManager& manager) override
        {
            auto* migrating = dynamic_cast<Migration::IPersitenceManagerWithMigration*>(&manager);
            if (migrating == nullptr)
            {
                BasicDataStorage<T>::RegisterToManager(manager);
                return;
            }
            this->m_PersistenceManager = &manager;
            migrating->template Register<T, M>(*this);
        }

        std::string MigrationKey() const final { return m_MigrationKey; }

        void OnMigratedLoaded(M old) final
        {
            this->OnLoadSuccessful(m_Converter(std::move(old)));
            this->Save();
        }

    private:
        std::string m_MigrationKey;
        std::function<T(M)> m_Converter;
    };
} // namespace Korvel::Framework::Persistence::DataStorage
