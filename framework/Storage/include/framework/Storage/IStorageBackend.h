#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Core::Utils::Storage
{
    // A file-system operation that failed (the message names the path, never the content).
    class StorageIOError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    class FileNotFoundError : public StorageIOError
    {
    public:
        explicit FileNotFoundError(const std::string& path) : StorageIOError("Could not find file '" + path + "'.") {}
    };

    class KeyNotFoundError : public std::out_of_range
    {
    public:
        explicit KeyNotFoundError(const std::string& key)
            : std::out_of_range("The given key '" + key + "' was not present in the dictionary.")
        {
        }
    };

    // The file operations of the local key-value store.
    class IStorageBackend
    {
    public:
        virtual ~IStorageBackend() = default;
        virtual bool Exists(const std::string& path) = 0;
        // The whole file as text.
        virtual std::string Read(const std::string& path) = 0;
        // Creates or replaces the whole file.
        virtual void Write(const std::string& path, const std::string& content) = 0;
        virtual void Delete(const std::string& path) = 0;
        virtual void Move(const std::string& source, const std::string& destination) = 0;
    };

    // Files on disk. Text is UTF-8; a written file starts with the UTF-8 byte-order mark and
    // a read one may. Files are created owner-only (0600): they hold the sign-in token.
    class FileStorageBackend final : public IStorageBackend
    {
    public:
        static FileStorageBackend& Instance();

        bool Exists(const std::string& path) override;
        std::string Read(const std::string& path) override;
        // Also creates the missing folders (owner-only), and flushes the file to disk.
        void Write(const std::string& path, const std::string& content) override;
        // Only when the file exists.
        void Delete(const std::string& path) override;
        // Renames; fails when the destination exists.
        void Move(const std::string& source, const std::string& destination) override;
    };

    // Files in memory, for running the store without a file system.
    class InMemoryStorageBackend final : public IStorageBackend
    {
    public:
        std::map<std::string, std::string>& Files() { return m_Files; }
        int32_t WriteCount() const { return m_WriteCount; }
        void Clear();

        bool Exists(const std::string& path) override;
        std::string Read(const std::string& path) override;
        void Write(const std::string& path, const std::string& content) override;
        void Delete(const std::string& path) override;
        // Replaces the destination; fails with KeyNotFoundError when the source is absent.
        void Move(const std::string& source, const std::string& destination) override;

    private:
        std::map<std::string, std::string> m_Files;
        int32_t m_WriteCount = 0;
    };
} // namespace Korvel::Framework::Core::Utils::Storage
