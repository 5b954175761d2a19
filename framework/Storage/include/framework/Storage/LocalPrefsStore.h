#pragma once

#include "framework/Storage/IStorageBackend.h"
#include "framework/Utils/BatchScope.h"

#include "engine/reflect/FieldJson.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core::Utils::Storage
{
    namespace detail
    {
        // Records and other structured values go through the field-based JSON; plain
        // numbers, truth values and texts have their own overloads.
        template <typename T>
        concept StoredAsJson =
            !std::is_arithmetic_v<std::remove_cvref_t<T>> && !std::is_convertible_v<const T&, std::string_view> &&
            !std::is_pointer_v<std::remove_cvref_t<T>>;
    } // namespace detail

    // A small string-to-string store in one checksummed file ("prefs.dat" by default) with
    // ".tmp" and ".bak" companions, loaded on first use and rewritten after every change
    // (or once per batch). The main file always holds the latest successful write and the
    // backup the one before, so an interrupted write never leaves the store without a valid
    // copy. A file that cannot be read is renamed aside to "<file>.corrupt-<UTC time>"
    // (e.g. "prefs.dat.corrupt-20261227T203000Z", never over an earlier one) with a warning,
    // so it never replaces the last readable copy. Main thread only.
    //
    // The values include the sign-in token: they are never logged.
    class LocalPrefsStore
    {
    public:
        // The file's content: keys, values (v[i] belongs to k[i]) and the checksum.
        struct Container
        {
            std::vector<std::string> k;
            std::vector<std::string> v;
            std::string c;
        };

        // storage: FileStorageBackend::Instance() when null. basePath: the persistent data
        // folder when absent. Touches no file.
        explicit LocalPrefsStore(std::string fileName, IStorageBackend* storage = nullptr,
                                 std::optional<std::string> basePath = std::nullopt);

        LocalPrefsStore(const LocalPrefsStore&) = delete;
        LocalPrefsStore& operator=(const LocalPrefsStore&) = delete;

        void Set(const std::string& key, std::string_view value);
        // A null value is stored as the empty string.
        void Set(const std::string& key, const char* value);
        void Set(const std::string& key, int32_t value);
        // The shortest text that reads back as the same float.
        void Set(const std::string& key, float value);
        // "1" or "0".
        void Set(const std::string& key, bool value);
        template <detail::StoredAsJson T> void Set(const std::string& key, const T& obj)
        {
            Set(key, std::string_view(Engine::Reflect::FieldJson::ToJson(obj)));
        }

        std::string Get(const std::string& key, std::string_view fallback);
        std::string Get(const std::string& key, const char* fallback);
        int32_t Get(const std::string& key, int32_t fallback);
        float Get(const std::string& key, float fallback);
        // True for exactly "1", false for exactly "0", the fallback otherwise.
        bool Get(const std::string& key, bool fallback);
        // The fallback when the text is absent, empty or not readable as a T.
        template <detail::StoredAsJson T> T Get(const std::string& key, T fallback)
        {
            const std::string* text = Find(key);
            if (text == nullptr || text->empty())
                return fallback;
            try
            {
                return Engine::Reflect::FieldJson::FromJson<T>(*text);
            }
            catch (...)
            {
                return fallback;
            }
        }

        bool Has(const std::string& key);
        void Delete(const std::string& key);
        void Clear();

        // Opens a batch: changes stay in memory until the outermost scope is disposed, which
        // writes once. The store must outlive the scope.
        [[nodiscard]] BatchScope Batch();
        bool IsBatching() const { return _batchDepth > 0; }

        // Forgets the entries; the next operation reads the files again. Writes nothing.
        void ForceReload();

        // SHA-256 of the UTF-8 bytes, in standard Base64 (44 characters).
        static std::string Checksum(std::string_view data);

        // The compact JSON of a container, as written to the file.
        static std::string Serialize(const Container& container);

        const std::string& MainPath() const { return _mainPath; }
        const std::string& BackupPath() const { return _backupPath; }
        const std::string& TempPath() const { return _tempPath; }

    private:
        void EnsureLoaded();
        bool TryLoadFile(const std::string& path, std::vector<std::pair<std::string, std::string>>& entries);
        // Renames an unreadable file aside; false when it is still in place.
        bool SetAside(const std::string& path);
        void WriteToDisk();
        void Changed();
        const std::string* Find(const std::string& key);
        void Store(const std::string& key, std::string value);

        IStorageBackend* _storage;
        std::string _mainPath;
        std::string _backupPath;
        std::string _tempPath;
        // In insertion order, so the file lists the keys in the order they were first set.
        std::vector<std::pair<std::string, std::string>> _data;
        std::unordered_map<std::string, size_t> _index;
        bool _isLoaded = false;
        // The main file could not be read nor set aside: it must not become the backup.
        bool _mainUnreadable = false;
        int32_t _batchDepth = 0;
    };
} // namespace Korvel::Framework::Core::Utils::Storage
