#pragma once

#include "engine/reflect/FieldJson.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/PersistentObjectDefinition.h"

#include <memory>
#include <stdexcept>
#include <string>

// GCC 12 takes the frame of a coroutine template for a class of this header and warns
// (-Wsubobject-linkage) when it is instantiated with a type from an unnamed namespace.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

namespace Korvel::Framework::Persistence::Migration
{
    namespace detail
    {
        [[noreturn]] inline void ThrowNothingToMigrate(const std::string& oldKey)
        {
            throw std::runtime_error("No value could be read from " + oldKey);
        }
    } // namespace detail

    // The definition of an object with an old key: while the current key is absent and
    // the old one present, the old value is read once (as a TMigration record, or failing
    // that as an encrypted T record), saved under the current key through the object's
    // own Save, and only then the old key is deleted.
    template <typename T, typename TMigration>
    class MigrationPersistentObjectDefinition : public PersistentObjectDefinition<T>
    {
        static_assert(!IsSimple<TMigration>, "an old value is read as a record");

    public:
        using PersistentObjectDefinition<T>::PersistentObjectDefinition;

        void Load() override
        {
            auto* migrating = dynamic_cast<IMigrationPersistentDataObject<T, TMigration>*>(this->objectInstance);
            if (migrating == nullptr || this->service->HasKey(this->objectInstance->Key()))
            {
                PersistentObjectDefinition<T>::Load();
                return;
            }
            if (this->service->HasKey(migrating->MigrationKey()))
            {
                TryToLoadOldDataKey(*migrating);
                return;
            }
            this->objectInstance->OnLoadUnSuccessful();
        }

        Engine::Task<void> LoadAsync() override { return RunLoadAsync(Self()); }

        void TryToLoadOldDataKey(IMigrationPersistentDataObject<T, TMigration>& dataObject)
        {
            const std::string oldKey = dataObject.MigrationKey();
            try
            {
                TMigration old = this->service->template GetData<TMigration>(oldKey);
                if (Persistence::detail::IsAbsent(old))
                    detail::ThrowNothingToMigrate(oldKey);
                dataObject.OnMigratedLoaded(std::move(old));
                dataObject.Save();
                this->service->Delete(oldKey);
                return;
            }
            catch (...)
            {
            }
            try
            {
                const std::string raw = this->service->GetData(oldKey);
                MigrateEncrypted(dataObject, raw, oldKey);
                this->service->Delete(oldKey);
                return;
            }
            catch (...)
            {
            }
            Failed(dataObject, oldKey);
        }

        Engine::Task<void> TryToLoadOldDataKeyAsync(IMigrationPersistentDataObject<T, TMigration>& dataObject)
        {
            return RunTryToLoadOldDataKeyAsync(Self(), &dataObject);
        }

    private:
        using Definition = MigrationPersistentObjectDefinition<T, TMigration>;

        std::shared_ptr<Definition> Self() { return std::static_pointer_cast<Definition>(this->shared_from_this()); }

        Engine::Task<void> BaseLoadAsync() { return PersistentObjectDefinition<T>::LoadAsync(); }

        // A record of the current type that an older build stored encrypted under the old
        // key, with the old key's name as the key text.
        static void MigrateEncrypted(IMigrationPersistentDataObject<T, TMigration>& dataObject, const std::string& raw,
                                     const std::string& oldKey)
        {
            using Korvel::Framework::Core::Encryption::Crypto;
            const std::string json = Crypto::Decrypt(raw, Crypto::KeyTextFor(oldKey));
            T value = Persistence::detail::DeserializeRecord<T>(json);
            if (Persistence::detail::IsAbsent(value))
                detail::ThrowNothingToMigrate(oldKey);
            dataObject.OnLoadSuccessful(std::move(value));
            dataObject.Save();
        }

        void Failed(IMigrationPersistentDataObject<T, TMigration>& dataObject, const std::string& oldKey)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MigrationPersistentObjectDefinition>().Info(
                "Not able to load data for migration of {} {}", Persistence::detail::ShortClassName(typeid(dataObject)),
                oldKey);
            this->objectInstance->OnLoadUnSuccessful();
        }

        static Engine::Task<void> RunLoadAsync(std::shared_ptr<Definition> self)
        {
            auto* migrating = dynamic_cast<IMigrationPersistentDataObject<T, TMigration>*>(self->objectInstance);
            if (migrating == nullptr || self->service->HasKey(self->objectInstance->Key()))
            {
                co_await self->BaseLoadAsync();
                co_return;
            }
            if (self->service->HasKey(migrating->MigrationKey()))
            {
                co_await self->TryToLoadOldDataKeyAsync(*migrating);
                co_return;
            }
            self->objectInstance->OnLoadUnSuccessful();
        }

        static Engine::Task<void> RunTryToLoadOldDataKeyAsync(std::shared_ptr<Definition> self,
                                                              IMigrationPersistentDataObject<T, TMigration>* dataObject)
        {
            const std::string oldKey = dataObject->MigrationKey();
            bool migrated = false;
            try
            {
                TMigration old = co_await self->service->template GetDataAsync<TMigration>(oldKey);
                if (Persistence::detail::IsAbsent(old))
                    detail::ThrowNothingToMigrate(oldKey);
                dataObject->OnMigratedLoaded(std::move(old));
                dataObject->Save();
                co_await self->service->DeleteAsync(oldKey);
                migrated = true;
            }
            catch (...)
            {
            }
            if (migrated)
                co_return;
            try
            {
                const std::string raw = co_await self->service->GetDataAsync(oldKey);
                MigrateEncrypted(*dataObject, raw, oldKey);
                self->service->Delete(oldKey);
                migrated = true;
            }
            catch (...)
            {
            }
            if (!migrated)
                self->Failed(*dataObject, oldKey);
        }
    };
} // namespace Korvel::Framework::Persistence::Migration

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
