#pragma once

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/PersistentObjectDefinition.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

// GCC 12 takes the frame of a coroutine template for a class of this header and warns
// (-Wsubobject-linkage) when it is instantiated with a type from an unnamed namespace.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

namespace Korvel::Framework::Persistence::detail
{
    // An old key is never written again, so its unreadable text leaves it for the side key
    // (written first, then the old key deleted): the next start finds nothing to set aside.
    void MoveUnreadableText(IPersistentService& service, const std::string& key, const std::string& text);
} // namespace Korvel::Framework::Persistence::detail

namespace Korvel::Framework::Persistence::Migration
{
    // The definition of an object with an old key: while the current key is absent and
    // the old one present, the old value is read once (as a TMigration record, or failing
    // that as an encrypted T record), saved under the current key through the object's
    // own Save, and only once it is there the old key is deleted.
    //
    // Saved data is never lost on the way: a step that fails leaves the old record as it
    // was, with one error line naming it and the step, and the next load tries again. Only
    // a text that is neither layout is moved to its side key; the object then starts from its
    // defaults.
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
            std::optional<TMigration> old;
            std::string text;
            try
            {
                try
                {
                    old = Present(this->service->template GetData<TMigration>(oldKey));
                }
                catch (const Engine::Reflect::FormatError&)
                {
                }
                if (!old)
                    text = this->service->GetData(oldKey);
            }
            catch (...)
            {
                ReadFailed(dataObject, oldKey, Persistence::detail::CurrentErrorText());
                return;
            }
            const std::string migration = Name(oldKey, old.has_value());
            if (!Migrate(dataObject, migration, std::move(old), oldKey, text))
                return;
            try
            {
                this->service->Delete(oldKey);
            }
            catch (...)
            {
                DeleteFailed(migration, oldKey, Persistence::detail::CurrentErrorText());
            }
        }

        Engine::Task<void> TryToLoadOldDataKeyAsync(IMigrationPersistentDataObject<T, TMigration>& dataObject)
        {
            return RunTryToLoadOldDataKeyAsync(Self(), &dataObject);
        }

    private:
        using Definition = MigrationPersistentObjectDefinition<T, TMigration>;
        using Logger = Korvel::Framework::Logging::LoggingConfiguration;

        std::shared_ptr<Definition> Self() { return std::static_pointer_cast<Definition>(this->shared_from_this()); }

        Engine::Task<void> BaseLoadAsync() { return PersistentObjectDefinition<T>::LoadAsync(); }

        // An old record that holds no value is no old record.
        static std::optional<TMigration> Present(TMigration old)
        {
            if (Persistence::detail::IsAbsent(old))
                return std::nullopt;
            return old;
        }

        // The record type of a state, without the pointer or optional around it.
        template <typename State> static std::string RecordName()
        {
            using Record = std::remove_cvref_t<decltype(Persistence::detail::RecordShape<State>::Value(
                std::declval<const State&>()))>;
            return Persistence::detail::ShortClassName(typeid(Record));
        }

        // "Old_Key (OldRecord) to New_Key (Record)": which migration a log line is about.
        std::string Name(const std::string& oldKey, bool fromOldLayout) const
        {
            const std::string from = fromOldLayout ? RecordName<TMigration>() : "encrypted " + RecordName<T>();
            return oldKey + " (" + from + ") to " + this->objectInstance->Key() + " (" + RecordName<T>() + ")";
        }

        static void StepFailed(const std::string& migration, const std::string& step, const std::string& error,
                               const std::string& outcome)
        {
            Logger::GetLogger<MigrationPersistentObjectDefinition>().Error("Migration of {} failed {}: {}; {}",
                                                                           migration, step, error, outcome);
        }

        static std::string KeptAsItWas(const std::string& oldKey) { return oldKey + " is kept as it was"; }

        void ReadFailed(IMigrationPersistentDataObject<T, TMigration>& dataObject, const std::string& oldKey,
                        const std::string& error)
        {
            StepFailed(Name(oldKey, true), "reading it", error, KeptAsItWas(oldKey));
            dataObject.OnLoadUnSuccessful();
        }

        static void DeleteFailed(const std::string& migration, const std::string& oldKey, const std::string& error)
        {
            StepFailed(migration, "deleting " + oldKey, error, "the migrated record is stored");
        }

        // What the old key held, read on either path, handed to the object and saved under
        // the current key. True when the migrated record is stored, so the old key may go.
        bool Migrate(IMigrationPersistentDataObject<T, TMigration>& dataObject, const std::string& migration,
                     std::optional<TMigration> old, const std::string& oldKey, const std::string& text)
        {
            std::optional<T> current;
            if (!old)
            {
                current = ReadEncrypted(text, oldKey);
                if (!current)
                {
                    Persistence::detail::MoveUnreadableText(*this->service, oldKey, text);
                    dataObject.OnLoadUnSuccessful();
                    return false;
                }
            }
            std::string failure;
            try
            {
                if (old)
                    dataObject.OnMigratedLoaded(std::move(*old));
                else
                    dataObject.OnLoadSuccessful(std::move(*current));
            }
            catch (...)
            {
                failure = Persistence::detail::CurrentErrorText();
            }
            if (!failure.empty())
            {
                StepFailed(migration, old ? "converting it" : "loading it", failure, KeptAsItWas(oldKey));
                dataObject.OnLoadUnSuccessful();
                return false;
            }
            // The object holds the migrated value from here on, so a failed save leaves it
            // as it is: resetting it would let a later save of its defaults hide the old record.
            try
            {
                dataObject.Save();
                if (!this->service->HasKey(dataObject.Key()))
                    failure = "nothing was stored under " + dataObject.Key();
            }
            catch (...)
            {
                failure = Persistence::detail::CurrentErrorText();
            }
            if (failure.empty())
                return true;
            StepFailed(migration, "saving it", failure, KeptAsItWas(oldKey));
            return false;
        }

        // A record of the current type that an older build stored encrypted under the old
        // key, with the old key's name as the key text; nothing when the text is not one.
        static std::optional<T> ReadEncrypted(const std::string& text, const std::string& oldKey)
        {
            using Korvel::Framework::Core::Encryption::Crypto;
            try
            {
                T value = Persistence::detail::DeserializeRecord<T>(Crypto::Decrypt(text, Crypto::KeyTextFor(oldKey)));
                if (!Persistence::detail::IsAbsent(value))
                    return value;
            }
            catch (...)
            {
            }
            return std::nullopt;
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
            std::optional<TMigration> old;
            std::string text;
            std::string failure;
            try
            {
                try
                {
                    old = Present(co_await self->service->template GetDataAsync<TMigration>(oldKey));
                }
                catch (const Engine::Reflect::FormatError&)
                {
                }
                if (!old)
                    text = co_await self->service->GetDataAsync(oldKey);
            }
            catch (...)
            {
                failure = Persistence::detail::CurrentErrorText();
            }
            if (!failure.empty())
            {
                self->ReadFailed(*dataObject, oldKey, failure);
                co_return;
            }
            const std::string migration = self->Name(oldKey, old.has_value());
            if (!self->Migrate(*dataObject, migration, std::move(old), oldKey, text))
                co_return;
            try
            {
                co_await self->service->DeleteAsync(oldKey);
            }
            catch (...)
            {
                failure = Persistence::detail::CurrentErrorText();
            }
            if (!failure.empty())
                DeleteFailed(migration, oldKey, failure);
        }
    };
} // namespace Korvel::Framework::Persistence::Migration

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
