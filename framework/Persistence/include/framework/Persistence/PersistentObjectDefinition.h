/*
 * Moves the state of one registered object between that object and a key-value backend, in
 * blocking form and as coroutines. A save takes the state from OnSave, refuses an absent one and
 * hands the rest to the service; a load checks the key, fetches and converts the value, then
 * reports to the object through OnLoadSuccessful or OnLoadUnSuccessful. The type T selects a text
 * path or a record path at compile time. Both forms share the two loaded flags and the side key
 * for unreadable text, but only the blocking load of a record throws FormatError to its caller.
 * The asynchronous forms need the definition to be owned by a shared_ptr already.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/FormatError.h"
#include "framework/Persistence/Errors.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/Persistence/IPersistentObjectDefinition.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/PersistenceKeyNotPresentInStorageException.h"
#include "framework/Persistence/SimpleValue.h"
#include "framework/Persistence/detail/Naming.h"
#include "framework/Persistence/detail/Records.h"

#include "framework/Logging/LoggingConfiguration.h"
#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

// GCC 12 takes the frame of a coroutine template for a class of this header and warns
// (-Wsubobject-linkage) when it is instantiated with a type from an unnamed namespace.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        // What a saved value's key is called in a log line.
        inline std::string FillDataMessage(const std::string& key, const IPersistentObject& object,
                                           const std::string& error)
        {
            return "Cannot fill data from " + key + " int OnLoaded(data) method at " + FullClassName(typeid(object)) +
                   " Stack : " + error;
        }

        inline std::string CannotParseFromMessage(const std::string& key, const std::string& typeName,
                                                  const std::string& error)
        {
            return "Cannot parse from " + key + " for {" + typeName + "} Stack: " + error;
        }

        // The stored text of a key that could not be read goes to this side key before the
        // key is written again, so nothing is lost.
        inline std::string CorruptKey(const std::string& key)
        {
            // "Deck" gives "Deck_corrupt". The suffix is fixed, so a later unreadable text of the
            // same key maps to the same side key.
            return key + "_corrupt";
        }

        void KeepUnreadableText(IPersistentService& service, const std::string& key, const std::string& text);
    } // namespace detail

    // Saves and loads one registered object through the backend: simple values as their
    // text, records as JSON; failures are logged and turned into
    // OnLoadUnSuccessful (a load) or a skipped write (a save).
    //
    // The object must outlive the manager that holds its definition.
    template <typename T>
    class PersistentObjectDefinition : public IPersistentObjectDefinition,
                                       public IPersistentObjectDefinitionDescriptor,
                                       public std::enable_shared_from_this<PersistentObjectDefinition<T>>
    {
    public:
        // Both pointers are stored without ownership or a null check. The service, like the
        // object, has to stay alive while the definition or one of its coroutines can still run.
        PersistentObjectDefinition(IPersistentService* service, IPersistentDataObject<T>* objectInstance)
            : service(service), objectInstance(objectInstance)
        {
        }

        // True once a load found the key in storage, whatever happened afterwards.
        bool IsLoaded() const final { return m_IsLoaded; }
        // True once a load handed a value to OnLoadSuccessful and the hook returned.
        bool IsSuccessfullyLoaded() const { return m_IsSuccessfullyLoaded; }

        void Save() override
        {
            // Read outside the try so that the handler can name the key; an error from Key()
            // itself therefore reaches the caller.
            const std::string key = objectInstance->Key();
            try
            {
                T value = objectInstance->OnSave();
                // Returning here leaves whatever is already stored under the key as it was.
                if (detail::IsAbsent(value))
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                        "Trying to save data from {} but got null", key);
                    return;
                }
                // The choice has to be made at compile time: FormatSimpleValue rejects record
                // types with a static_assert, so the text branch must not be instantiated for
                // them.
                if constexpr (IsSimple<T>)
                    service->SaveData(key, FormatSimpleType(key, value));
                else
                    service->template SaveData<T>(key, value);
            }
            catch (...)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "Cannot parse to {} Stack : {}", key, detail::CurrentErrorText());
            }
        }

        void Load() override
        {
            const std::string key = objectInstance->Key();
            // A missing key is an ordinary first run, not an error: nothing is logged and neither
            // flag changes.
            if (!service->HasKey(key))
            {
                objectInstance->OnLoadUnSuccessful();
                return;
            }
            // Set before the read, so a value that is found but cannot be converted still counts
            // as loaded.
            m_IsLoaded = true;

            if constexpr (IsSimple<T>)
            {
                // These three outlive the try because the copy, the log line and the fallback all
                // happen after the handlers have finished.
                std::optional<std::string> text;
                bool rejected = false;
                std::string failure;
                try
                {
                    text = service->GetData(key);
                    std::optional<T> value;
                    // The inner try separates a conversion failure from a failing GetData or a
                    // failing hook. With T = int32_t and the text "abc", the conversion throws,
                    // rejected becomes true, and the text goes to the side key before the object
                    // falls back.
                    try
                    {
                        value.emplace(ParseSimpleType(key, *text));
                    }
                    catch (const NotSupportedConversionError&)
                    {
                        // The type has no conversion at all, which says nothing against the text,
                        // so rejected stays false and no side copy is made.
                        throw;
                    }
                    catch (...)
                    {
                        rejected = true;
                        throw;
                    }
                    objectInstance->OnLoadSuccessful(std::move(*value));
                    m_IsSuccessfullyLoaded = true;
                    return;
                }
                catch (const NotSupportedConversionError& error)
                {
                    failure = detail::CannotParseFromMessage(key, SimpleTypeName<T>(), detail::ErrorText(error));
                }
                catch (...)
                {
                    failure = detail::FillDataMessage(key, *objectInstance, detail::CurrentErrorText());
                }
                // rejected is set only after GetData has filled text, so there is a value to
                // dereference. The copy comes before OnLoadUnSuccessful, because a hook that saves
                // would overwrite the stored text.
                if (rejected)
                    detail::KeepUnreadableText(*service, key, *text);
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "{}", failure);
                // Also reached when OnLoadSuccessful threw part-way, so this hook can meet an
                // object that is already partly filled.
                objectInstance->OnLoadUnSuccessful();
            }
            else
            {
                std::optional<T> value;
                try
                {
                    // Only FormatError is handled around this call; any other error from the
                    // service goes straight to the caller, with no log line and no hook called.
                    value.emplace(service->template GetData<T>(key));
                }
                catch (const Engine::Reflect::FormatError&)
                {
                    // The copy must be made before the error leaves, since the caller may reset
                    // the object and save over the key.
                    KeepUnreadableStoredText(key);
                    // The object has not been told anything at this point; a caller that wants it
                    // in its initial state calls FallBackToInitialState.
                    throw;
                }
                if (detail::IsAbsent(*value))
                {
                    objectInstance->OnLoadUnSuccessful();
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                        "Trying to load data for {} but got null", key);
                    return;
                }
                // The text was readable here, so a failing hook is logged and followed by the
                // fallback, without a side copy.
                try
                {
                    objectInstance->OnLoadSuccessful(std::move(*value));
                    m_IsSuccessfullyLoaded = true;
                    return;
                }
                catch (...)
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                        "{}", detail::FillDataMessage(key, *objectInstance, detail::CurrentErrorText()));
                }
                objectInstance->OnLoadUnSuccessful();
            }
        }

        // Passing a shared_ptr to a static coroutine puts ownership into the coroutine's frame, so
        // the definition survives each suspension even if the manager drops it. Without an owning
        // shared_ptr, shared_from_this throws std::bad_weak_ptr.
        Engine::Task<void> SaveAsync() override { return RunSaveAsync(this->shared_from_this()); }

        Engine::Task<void> LoadAsync() override { return RunLoadAsync(this->shared_from_this()); }

        void FallBackToInitialState() final { objectInstance->OnLoadUnSuccessful(); }

        // Asks the object for its present state; storage is not read and the loaded flags play no
        // part.
        std::any GetState() final { return std::any(objectInstance->OnSave()); }

        void OverrideState(std::any newState) final
        {
            // An empty any stands for null. A nullable T receives its value-initialised form as a
            // successful load, while other types refuse it. The loaded flags are left alone.
            if (!newState.has_value())
            {
                if constexpr (detail::RecordShape<T>::Nullable || detail::Unwrapped<T>::Nullable)
                {
                    objectInstance->OnLoadSuccessful(T{});
                    return;
                }
                else
                {
                    throw NullReferenceError("Object reference not set to an instance of an object.");
                }
            }
            // any_cast matches the exact type and converts nothing: an any holding int64_t is
            // refused when T is int32_t. The pointer form returns null on a mismatch, which lets
            // the error below name both types.
            T* typed = std::any_cast<T>(&newState);
            if (typed == nullptr)
                throw InvalidCastError("Unable to cast object of type '" + detail::FullClassName(newState.type()) +
                                       "' to type '" + detail::FullClassName(typeid(T)) + "'.");
            objectInstance->OnLoadSuccessful(std::move(*typed));
        }

        // T's standard text; an unsupported conversion is logged and raised again.
        static std::string FormatSimpleType(const std::string& key, const T& value)
        {
            try
            {
                return FormatSimpleValue(value);
            }
            catch (const NotSupportedConversionError& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "{}", detail::CannotParseFromMessage(key, SimpleTypeName<T>(), detail::ErrorText(error)));
                // Raised again so that the calling save skips its write.
                throw;
            }
        }

        // The reverse; an unsupported conversion is logged and raised again, a rejected
        // text is raised without a log.
        static T ParseSimpleType(const std::string& key, const std::string& stringData)
        {
            try
            {
                return ParseSimpleValue<T>(stringData);
            }
            catch (const NotSupportedConversionError& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "{}", detail::CannotParseFromMessage(key, SimpleTypeName<T>(), detail::ErrorText(error)));
                throw;
            }
        }

    protected:
        // The stored value under the key; PersistenceKeyNotPresentInStorageException when
        // the key is missing.
        virtual Engine::Task<T> LoadAsyncInternal(std::string key)
        {
            // m_IsLoaded is set inside RunLoadAsyncInternal, so an override that does not call
            // this version has to account for the flag itself.
            return RunLoadAsyncInternal(this->shared_from_this(), std::move(key));
        }

        void KeepUnreadableStoredText(const std::string& key)
        {
            // Nothing may escape from here: Load calls this inside its handler, and a second error
            // would replace the FormatError it is about to raise again. The text is fetched anew
            // because the failed record read did not hand it out.
            try
            {
                detail::KeepUnreadableText(*service, key, service->GetData(key));
            }
            catch (...)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "The unreadable stored text of {} could not be kept: {}", key, detail::CurrentErrorText());
            }
        }

        IPersistentService* service;
        IPersistentDataObject<T>* objectInstance;

    private:
        using Self = PersistentObjectDefinition<T>;

        static Engine::Task<void> RunSaveAsync(std::shared_ptr<Self> self)
        {
            const std::string key = self->objectInstance->Key();
            std::string failure;
            try
            {
                // value and key are locals of the coroutine frame, so references to them stay
                // valid until the awaited write has finished.
                T value = self->objectInstance->OnSave();
                if (detail::IsAbsent(value))
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                        "Trying to save data from {} but got null", key);
                    co_return;
                }
                if constexpr (IsSimple<T>)
                    co_await self->service->SaveDataAsync(key, FormatSimpleType(key, value));
                else
                    co_await self->service->template SaveDataAsync<T>(key, value);
            }
            catch (...)
            {
                failure = detail::CurrentErrorText();
            }
            if (!failure.empty())
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "Cannot parse to {} Stack : {}", key, failure);
        }

        // Unlike Load, this also absorbs FormatError for a record: the object gets
        // OnLoadUnSuccessful and the task does not fail because of it.
        static Engine::Task<void> RunLoadAsync(std::shared_ptr<Self> self)
        {
            IPersistentDataObject<T>* object = self->objectInstance;
            const std::string key = object->Key();
            bool loaded = false;
            bool unreadable = false;
            std::string failure;
            try
            {
                T value = co_await self->LoadAsyncInternal(key);
                if (!detail::IsAbsent(value))
                {
                    object->OnLoadSuccessful(std::move(value));
                    self->m_IsSuccessfullyLoaded = true;
                    // Set only after the hook has returned. A missing key, an absent value, an
                    // unreadable text and a failing hook all leave it false and share the single
                    // fallback at the end.
                    loaded = true;
                }
            }
            catch (const PersistenceKeyNotPresentInStorageException&)
            {
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                unreadable = true;
                failure = detail::FillDataMessage(key, *object, detail::ErrorText(error));
            }
            catch (...)
            {
                failure = detail::FillDataMessage(key, *object, detail::CurrentErrorText());
            }
            // Runs before the fallback hook for the same reason as in Load: that hook may write
            // the key again.
            if (unreadable)
                self->KeepUnreadableStoredText(key);
            if (!failure.empty())
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectDefinition>().Error(
                    "{}", failure);
            if (!loaded)
                object->OnLoadUnSuccessful();
        }

        // The key is taken by value because the frame can outlive the caller's string; a reference
        // could dangle after the first suspension.
        static Engine::Task<T> RunLoadAsyncInternal(std::shared_ptr<Self> self, std::string key)
        {
            if (!self->service->HasKey(key))
                throw PersistenceKeyNotPresentInStorageException(key);
            self->m_IsLoaded = true;
            if constexpr (IsSimple<T>)
            {
                std::string text = co_await self->service->GetDataAsync(key);
                std::optional<T> value;
                std::exception_ptr rejected;
                try
                {
                    value.emplace(ParseSimpleType(key, text));
                }
                catch (const NotSupportedConversionError&)
                {
                    // The program lacks the conversion; the text itself is fine.
                    throw;
                }
                catch (...)
                {
                    // Held as a pointer so that the copy is made after the handler has ended, and
                    // the original error can still be raised with its type intact.
                    rejected = std::current_exception();
                }
                if (rejected)
                {
                    detail::KeepUnreadableText(*self->service, key, text);
                    // RunLoadAsync catches this, logs it and runs the fallback, so no line is
                    // logged here.
                    std::rethrow_exception(rejected);
                }
                co_return std::move(*value);
            }
            else
            {
                // A FormatError from this read passes through to RunLoadAsync, which keeps the
                // stored text.
                co_return co_await self->service->template GetDataAsync<T>(key);
            }
        }

        // Neither flag is ever set back to false, so they describe all loads so far and not just
        // the latest one.
        bool m_IsLoaded = false;
        bool m_IsSuccessfullyLoaded = false;
    };
} // namespace Korvel::Framework::Persistence

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
