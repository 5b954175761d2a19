/*
 * Keeps string pairs in memory and mirrors them to a checksummed JSON file, with a backup to fall
 * back on. The public operations first make sure the files have been read, then work on an ordered
 * list and an index into it; a change ends in Changed, which rewrites the file unless a batch is
 * open. Loading accepts a file only when its checksum matches, tries the main file before the
 * backup, and renames unreadable ones aside. Writing goes through a temp file and two renames, an
 * order that keeps a complete copy on disk at each step. LocalPrefs, at the end, holds the shared
 * default store and follows the persistent data folder.
 */
#include "framework/Storage/LocalPrefsStore.h"

#include "framework/Storage/LocalPrefs.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha256.h"
#include "engine/storage/DataPaths.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Utils::Storage
{
    namespace
    {
        // Keys and values must be valid UTF-8 to survive the JSON file: invalid bytes become
        // U+FFFD when they are stored, so what is read back is what was kept in memory.
        std::string ValidUtf8(std::string_view text)
        {
            std::string out;
            out.reserve(text.size());
            size_t pos = 0;
            // char may be signed, so bytes are read as unsigned before they are compared with
            // values such as 0xC2.
            const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
            while (pos < text.size())
            {
                const unsigned char lead = byte(pos);
                // Length stays 0 for a byte that cannot begin a character: 0x80 to 0xBF are
                // continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and 0xF5
                // upwards lies beyond Unicode.
                size_t length = 0;
                if (lead < 0x80)
                    length = 1;
                else if (lead >= 0xC2 && lead <= 0xDF)
                    length = 2;
                else if (lead >= 0xE0 && lead <= 0xEF)
                    length = 3;
                else if (lead >= 0xF0 && lead <= 0xF4)
                    length = 4;
                // A sequence cut off by the end of the text is invalid; testing this first also
                // keeps the loop below inside the text.
                bool valid = length > 0 && pos + length <= text.size();
                for (size_t i = 1; valid && i < length; ++i)
                    valid = (byte(pos + i) & 0xC0) == 0x80;
                if (valid && length >= 3)
                {
                    // Four lead bytes allow a narrower range for the second byte. ED A0 80, for
                    // instance, has well-formed continuation bytes but encodes the surrogate
                    // U+D800.
                    const unsigned char second = byte(pos + 1);
                    if (lead == 0xE0 && second < 0xA0)
                        valid = false; // overlong
                    if (lead == 0xED && second >= 0xA0)
                        valid = false; // a surrogate
                    if (lead == 0xF0 && second < 0x90)
                        valid = false; // overlong
                    if (lead == 0xF4 && second >= 0x90)
                        valid = false; // beyond U+10FFFF
                }
                if (valid)
                {
                    out.append(text.substr(pos, length));
                    pos += length;
                }
                else
                {
                    // Only one byte is skipped, so good text right after a broken sequence
                    // survives: E2 82 41 becomes two U+FFFD and then "A". Text that is already
                    // valid comes out unchanged, so cleaning twice does no harm.
                    out.append("\xEF\xBF\xBD");
                    ++pos;
                }
            }
            return out;
        }

        // The checksum is taken over this exact output, so a change to the escaping would make
        // existing files that contain the affected characters fail their check.
        void AppendJsonString(std::string& out, const std::string& text)
        {
            static const char hex[] = "0123456789abcdef";
            out += '"';
            for (const char ch : text)
            {
                // As a signed char, a byte from 0x80 up would be negative and pass the c < 0x20
                // test below, which would break UTF-8 text.
                const auto c = static_cast<unsigned char>(ch);
                switch (c)
                {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20)
                    {
                        out += "\\u00";
                        out += hex[c >> 4];
                        out += hex[c & 0xF];
                    }
                    else
                    {
                        out += ch;
                    }
                }
            }
            out += '"';
        }

        void AppendList(std::string& out, const std::vector<std::string>& list)
        {
            out += '[';
            for (size_t i = 0; i < list.size(); ++i)
            {
                if (i > 0)
                    out += ',';
                AppendJsonString(out, list[i]);
            }
            out += ']';
        }

        // A list of strings, or nothing when the member is missing, null or of another shape.
        std::optional<std::vector<std::string>> ReadList(const nlohmann::json& root, const char* name)
        {
            const auto found = root.find(name);
            if (found == root.end() || !found->is_array())
                return std::nullopt;
            std::vector<std::string> list;
            list.reserve(found->size());
            for (const auto& item : *found)
            {
                // One item that is not a string refuses the whole list; leaving it out would shift
                // later values onto the wrong keys.
                if (!item.is_string())
                    return std::nullopt;
                list.push_back(item.get<std::string>());
            }
            return list;
        }

        const Engine::Text::Culture& NumberCulture()
        {
            // The invariant culture keeps stored numbers independent of the device's language: a
            // decimal point stays a point.
            return Engine::Text::Culture::Invariant();
        }
    } // namespace

    LocalPrefsStore::LocalPrefsStore(std::string fileName, IStorageBackend* storage,
                                     std::optional<std::string> basePath)
        : _storage(storage != nullptr ? storage : &FileStorageBackend::Instance())
    {
        const std::filesystem::path base =
            basePath ? std::filesystem::path(*basePath) : Engine::Storage::DataPaths::Persistent();
        // The three paths differ only in their suffix, so the moves between them stay within one
        // folder.
        _mainPath = (base / fileName).string();
        _backupPath = _mainPath + ".bak";
        _tempPath = _mainPath + ".tmp";
    }

    std::string LocalPrefsStore::Checksum(std::string_view data)
    {
        const auto digest = Engine::Crypto::Sha256::Hash(data);
        return Engine::Crypto::Base64::Encode(Engine::Crypto::ByteView(digest.data(), digest.size()));
    }

    std::string LocalPrefsStore::Serialize(const Container& container)
    {
        // Built by hand with a fixed member order and no spaces, so equal containers give equal
        // bytes. One pair with c still empty gives {"k":["a"],"v":["1"],"c":""}, the form that is
        // hashed.
        std::string out = "{\"k\":";
        AppendList(out, container.k);
        out += ",\"v\":";
        AppendList(out, container.v);
        out += ",\"c\":";
        AppendJsonString(out, container.c);
        out += '}';
        return out;
    }

    void LocalPrefsStore::EnsureLoaded()
    {
        if (_isLoaded)
            return;
        _data.clear();
        _index.clear();
        _isLoaded = true;
        _mainUnreadable = false;

        std::vector<std::pair<std::string, std::string>> entries;
        bool loaded = TryLoadFile(_mainPath, entries);
        // A failed load of a file that exists means it is damaged or unreadable; a missing one is
        // the normal first start and needs no setting aside.
        if (!loaded && _storage->Exists(_mainPath))
            _mainUnreadable = !SetAside(_mainPath);
        if (!loaded)
        {
            loaded = TryLoadFile(_backupPath, entries);
            if (!loaded && _storage->Exists(_backupPath))
                SetAside(_backupPath);
        }
        else if (_storage->Exists(_backupPath))
        {
            // The next write rotates the main file over the backup: a damaged backup is kept
            // aside now, not replaced without a word.
            std::vector<std::pair<std::string, std::string>> backup;
            if (!TryLoadFile(_backupPath, backup))
                SetAside(_backupPath);
        }
        if (!loaded)
            return;
        // Store rather than Set, so loading does not trigger a write for each entry. If a key
        // appears twice in the file, the later value wins at the earlier position.
        for (auto& [key, value] : entries)
            Store(key, std::move(value));
        // Reached without a main file when the entries came from the backup, so the main file is
        // made again from them. A main file that could not be set aside still exists, and nothing
        // is written here.
        if (!_storage->Exists(_mainPath))
            WriteToDisk();
    }

    bool LocalPrefsStore::TryLoadFile(const std::string& path,
                                      std::vector<std::pair<std::string, std::string>>& entries)
    {
        // A backend that cannot even answer this fails the operation that loads.
        if (!_storage->Exists(path))
            return false;
        try
        {
            const std::string text = _storage->Read(path);
            // With exceptions turned off, a syntax error gives a discarded value, which the next
            // check refuses.
            const auto root = nlohmann::json::parse(text, nullptr, false);
            if (root.is_discarded() || !root.is_object())
                return false;
            auto keys = ReadList(root, "k");
            if (!keys)
                return false;
            // The checksum is computed over the lists serialized again, not over the raw text, so
            // spacing and member order in the file do not matter. c stays empty here, as it was
            // when the sum was made.
            Container container;
            container.k = std::move(*keys);
            // A missing "v" counts as an empty list, while one of the wrong shape refuses the
            // file.
            if (root.contains("v"))
            {
                auto values = ReadList(root, "v");
                if (!values)
                    return false;
                container.v = std::move(*values);
            }
            const auto stored = root.find("c");
            if (stored == root.end() || !stored->is_string())
                return false;
            const std::string checksum = stored->get<std::string>();
            if (checksum != Checksum(Serialize(container)))
                return false;

            // The caller's list is touched only after the checks above have passed, so a refused
            // file leaves it as it was.
            entries.clear();
            // Keys and values pair up to the shorter list: three keys with two values give two
            // entries.
            const size_t count = std::min(container.k.size(), container.v.size());
            for (size_t i = 0; i < count; ++i)
                entries.emplace_back(std::move(container.k[i]), std::move(container.v[i]));
            return true;
        }
        catch (...)
        {
            // A read that throws, for instance because the file vanished after the Exists check,
            // counts as an unreadable file.
            return false;
        }
    }

    bool LocalPrefsStore::SetAside(const std::string& path)
    {
        const std::string stamp =
            Engine::DateTime::UtcNow().ToString("yyyyMMdd'T'HHmmss'Z'", Engine::Text::Culture::Invariant());
        std::string aside = path + ".corrupt-" + stamp;
        bool kept = false;
        std::string outcome;
        try
        {
            // Two files set aside within the same second would share a stamp, so the second gets
            // "-2", the next "-3" and so on.
            for (int n = 2; _storage->Exists(aside); ++n)
                aside = path + ".corrupt-" + stamp + "-" + std::to_string(n);
            _storage->Move(path, aside);
            // Set only once Move has returned; an exception leaves it false and turns into the
            // text of the warning.
            kept = true;
            outcome = "kept as " + aside;
        }
        catch (const std::exception& error)
        {
            outcome = std::string("could not be set aside: ") + error.what();
        }
        LoggingConfiguration::GetLogger<LocalPrefsStore>().Warning("[LocalPrefs] {} could not be read; {}", path,
                                                                   outcome);
        return kept;
    }

    void LocalPrefsStore::WriteToDisk()
    {
        try
        {
            // Never rotate an unreadable main file over the backup.
            if (_mainUnreadable && _storage->Exists(_mainPath))
            {
                // The load already failed to move this file, so this is a second try. Throwing
                // skips the write and ends in the log below; the flag stays set, and the next
                // change tries again.
                if (!SetAside(_mainPath))
                    throw StorageIOError("the unreadable " + _mainPath + " is still in the way");
            }
            _mainUnreadable = false;

            Container container;
            container.k.reserve(_data.size());
            container.v.reserve(_data.size());
            for (const auto& [key, value] : _data)
            {
                container.k.push_back(key);
                container.v.push_back(value);
            }
            // Hashed while c is empty, then serialized again with c filled in. TryLoadFile repeats
            // the first step to compare.
            container.c = Checksum(Serialize(container));
            const std::string content = Serialize(container);

            // The new content is complete under the temp name before the main file is touched.
            // Loading does not read the temp file, so a leftover one is just overwritten by the
            // next write.
            _storage->Write(_tempPath, content);
            // The old backup goes first because FileStorageBackend::Move refuses an existing
            // destination. If the process stops after that, the main file is still valid; if it
            // stops after the main file became the backup, the next load restores from that
            // backup.
            if (_storage->Exists(_mainPath))
            {
                try
                {
                    _storage->Delete(_backupPath);
                }
                catch (...)
                {
                    // The move below reports it if the old backup is still in the way.
                }
                _storage->Move(_mainPath, _backupPath);
            }
            _storage->Move(_tempPath, _mainPath);
            // On the very first write there is no earlier version to rotate, so the backup gets
            // the same content.
            if (!_storage->Exists(_backupPath))
                _storage->Write(_backupPath, content);
        }
        catch (const std::exception& error)
        {
            // A failed write is logged, not thrown, so Set and Delete return normally. The entries
            // stay in memory, and the next write that succeeds includes them.
            LoggingConfiguration::GetLogger<LocalPrefsStore>().Error("[LocalPrefs] Write failed: {}", error.what());
        }
    }

    void LocalPrefsStore::Changed()
    {
        if (!IsBatching())
            WriteToDisk();
    }

    const std::string* LocalPrefsStore::Find(const std::string& key)
    {
        EnsureLoaded();
        const auto found = _index.find(key);
        // The pointer leads into _data and holds only until the entries change, so callers copy or
        // parse the text at once.
        return found == _index.end() ? nullptr : &_data[found->second].second;
    }

    void LocalPrefsStore::Store(const std::string& key, std::string value)
    {
        const auto found = _index.find(key);
        if (found != _index.end())
        {
            // Overwriting keeps the key's place in the list, so the index needs no update.
            _data[found->second].second = std::move(value);
            return;
        }
        // The size before the append is the position the new entry will get: with two entries
        // stored, the third gets 2.
        _index.emplace(key, _data.size());
        _data.emplace_back(key, std::move(value));
    }

    void LocalPrefsStore::Set(const std::string& key, std::string_view value)
    {
        EnsureLoaded();
        // The stored key is the cleaned one, so the lookups below clean their key in the same way.
        // No comparison with the old value is made: setting the same value again still writes.
        Store(ValidUtf8(key), ValidUtf8(value));
        Changed();
    }

    void LocalPrefsStore::Set(const std::string& key, const char* value)
    {
        // The string_view is needed to reach the overload above; passing the pointer on would call
        // this one again.
        Set(key, value != nullptr ? std::string_view(value) : std::string_view());
    }

    void LocalPrefsStore::Set(const std::string& key, int32_t value)
    {
        Set(key, std::string_view(NumberCulture().Format(value)));
    }

    void LocalPrefsStore::Set(const std::string& key, float value)
    {
        Set(key, std::string_view(NumberCulture().Format(value)));
    }

    void LocalPrefsStore::Set(const std::string& key, bool value)
    {
        Set(key, std::string_view(value ? "1" : "0"));
    }

    std::string LocalPrefsStore::Get(const std::string& key, std::string_view fallback)
    {
        const std::string* text = Find(ValidUtf8(key));
        // Returns a copy, so the result outlives later changes to the store.
        return text != nullptr ? *text : std::string(fallback);
    }

    std::string LocalPrefsStore::Get(const std::string& key, const char* fallback)
    {
        return Get(key, fallback != nullptr ? std::string_view(fallback) : std::string_view());
    }

    int32_t LocalPrefsStore::Get(const std::string& key, int32_t fallback)
    {
        const std::string* text = Find(ValidUtf8(key));
        int32_t value = 0;
        // Text that is not a number gives the fallback, not the 0 that value starts with.
        if (text == nullptr || !NumberCulture().TryParseInt32(*text, value))
            return fallback;
        return value;
    }

    float LocalPrefsStore::Get(const std::string& key, float fallback)
    {
        const std::string* text = Find(ValidUtf8(key));
        float value = 0.0f;
        if (text == nullptr || !NumberCulture().TryParseFloat(*text, value))
            return fallback;
        return value;
    }

    bool LocalPrefsStore::Get(const std::string& key, bool fallback)
    {
        const std::string* text = Find(ValidUtf8(key));
        if (text == nullptr)
            return fallback;
        if (*text == "1")
            return true;
        if (*text == "0")
            return false;
        return fallback;
    }

    bool LocalPrefsStore::Has(const std::string& key)
    {
        // A key stored with an empty value still counts as present.
        return Find(ValidUtf8(key)) != nullptr;
    }

    void LocalPrefsStore::Delete(const std::string& key)
    {
        EnsureLoaded();
        const auto found = _index.find(ValidUtf8(key));
        // Deleting an unknown key changes nothing, so no write follows.
        if (found == _index.end())
            return;
        _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(found->second));
        // The erase moved later entries down by one: removing position 1 of four turns positions 2
        // and 3 into 1 and 2. The index is rebuilt to match.
        _index.clear();
        for (size_t i = 0; i < _data.size(); ++i)
            _index.emplace(_data[i].first, i);
        Changed();
    }

    void LocalPrefsStore::Clear()
    {
        // Loads even though the entries are about to go, so that a damaged file is noticed and set
        // aside before the write below.
        EnsureLoaded();
        _data.clear();
        _index.clear();
        Changed();
    }

    BatchScope LocalPrefsStore::Batch()
    {
        EnsureLoaded();
        ++_batchDepth;
        // The scope calls back through this, so the store must stay at its address; its deleted
        // copy operations also rule out moving it.
        return BatchScope(
            [this]
            {
                // The test sees the depth before the decrement. With two nested scopes the inner
                // one takes 2 to 1 and writes nothing, and the outer takes 1 to 0 and writes, even
                // when nothing was changed.
                if (_batchDepth-- == 1)
                    WriteToDisk();
            });
    }

    void LocalPrefsStore::ForceReload()
    {
        _data.clear();
        _index.clear();
        // Clearing the flag is what makes EnsureLoaded read again; it also resets _mainUnreadable
        // itself.
        _isLoaded = false;
    }

    std::unique_ptr<LocalPrefsStore> LocalPrefs::_default;
    std::optional<std::filesystem::path> LocalPrefs::_defaultFolder;

    LocalPrefsStore& LocalPrefs::Default()
    {
        // A store without a folder came from SetDefault and is returned wherever the data folder
        // now is.
        if (_default && !_defaultFolder)
            return *_default;
        auto folder = Engine::Storage::DataPaths::Persistent();
        // The first test also guards the second: without a store there may be no folder to compare
        // with.
        if (!_default || folder != *_defaultFolder)
        {
            // This destroys the previous store, so a reference from an earlier call is no longer
            // valid; call Default again instead of keeping one.
            _default = std::make_unique<LocalPrefsStore>("prefs.dat", nullptr, folder.string());
            _defaultFolder = std::move(folder);
        }
        return *_default;
    }

    void LocalPrefs::SetDefault(std::unique_ptr<LocalPrefsStore> instance)
    {
        _default = std::move(instance);
        // An empty folder marks the store as given from outside. After a null instance, Default
        // finds no store and makes its own.
        _defaultFolder.reset();
    }

    void LocalPrefs::ResetDefault()
    {
        _default.reset();
        _defaultFolder.reset();
    }
} // namespace Korvel::Framework::Core::Utils::Storage
