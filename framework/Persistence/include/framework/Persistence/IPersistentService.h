#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Persistence/detail/Records.h"

#include <optional>
#include <string>
#include <type_traits>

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
        template <typename T> Engine::Task<T> ReadRecordAsync(Engine::Task<std::optional<std::string>> text)
        {
            co_return DeserializeRecord<T>(co_await text);
        }

        // Records only: a text goes through the untyped operations.
        template <typename T>
        concept RecordType = !std::is_convertible_v<const T&, std::string>;
    } // namespace detail

    // The storage backend: one text per key. Records are stored as the compact JSON text
    // of the field-based serializer; the typed operations turn them into that text (on the
    // caller's thread, at the call) and back, and a backend implements the record half
    // below in texts.
    //
    // A backend must keep the order of the calls made on it: an asynchronous write is seen
    // by every operation called after it.
    class IPersistentService : public Core::IInitializable<Core::IGameContext>, public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPersistentService, Core::IInitializable<Core::IGameContext>, Core::IService);

        // The text stored under the key (the empty text when there is none).
        virtual std::string GetData(const std::string& key) = 0;

        // The record stored under the key: absent when nothing usable is stored; throws
        // Engine::Reflect::FormatError when the text is not such a record.
        template <typename T> T GetData(const std::string& key)
        {
            return detail::DeserializeRecord<T>(ReadRecordText(key));
        }

        virtual void SaveData(const std::string& key, const std::string& value) = 0;

        template <detail::RecordType T> void SaveData(const std::string& key, const T& data)
        {
            WriteRecord(key, detail::SerializeRecord(data));
        }

        virtual void Delete(const std::string& key) = 0;
        virtual bool HasKey(const std::string& uniqueDataKey) = 0;

        virtual Engine::Task<std::string> GetDataAsync(const std::string& key) = 0;

        template <typename T> Engine::Task<T> GetDataAsync(const std::string& key)
        {
            return detail::ReadRecordAsync<T>(ReadRecordTextAsync(key));
        }

        virtual Engine::Task<void> SaveDataAsync(const std::string& key, const std::string& value) = 0;

        // The record is turned into its text now; later changes to it are not saved.
        template <detail::RecordType T> Engine::Task<void> SaveDataAsync(const std::string& key, const T& data)
        {
            return WriteRecordAsync(key, detail::SerializeRecord(data));
        }

        virtual Engine::Task<void> DeleteAsync(const std::string& key) = 0;

        // --- the record half, in texts ---

        // The text to read a record from, or nothing when the backend has no usable text.
        virtual std::optional<std::string> ReadRecordText(const std::string& key) = 0;
        virtual void WriteRecord(const std::string& key, const SerializedRecord& record) = 0;
        virtual Engine::Task<std::optional<std::string>> ReadRecordTextAsync(const std::string& key) = 0;
        virtual Engine::Task<void> WriteRecordAsync(const std::string& key, const SerializedRecord& record) = 0;
    };

    // A two-way conversion between an object's own shape and the shape it is stored in.
    template <typename TFrom, typename TTo> class IPersistenceMapper
    {
    public:
        virtual ~IPersistenceMapper() = default;
        virtual TTo Map(const TFrom& from) = 0;
        virtual TFrom Map(const TTo& to) = 0;
    };

    // A backend that can store a value in a mapped shape.
    class IPersistenServiceWithMapping : public virtual IPersistentService
    {
    public:
        ENGINE_DECLARE_BASES(IPersistenServiceWithMapping, IPersistentService);

        template <typename TFrom, typename TTo>
        void SaveDataWithMapper(const std::string& key, const TFrom& data, IPersistenceMapper<TFrom, TTo>& mapper)
        {
            SaveData<TTo>(key, mapper.Map(data));
        }

        template <typename TFrom, typename TTo>
        TFrom GetWithMapper(const std::string& key, IPersistenceMapper<TFrom, TTo>& mapper)
        {
            return mapper.Map(GetData<TTo>(key));
        }
    };
} // namespace Korvel::Framework::Persistence

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
