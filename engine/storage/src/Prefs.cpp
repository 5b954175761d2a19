/*
 * Keeps typed key-value preferences in memory and journals their changes to a SQLite file. Reads
 * are answered from a map filled at opening; writes change that map at once and queue the same
 * change, which a commit then applies in one transaction. Commit leaves syncing for later, while
 * Save and closing also sync to disk. A lock file keeps a store to one owner, and an unreadable
 * store is moved aside so that an empty one can start. The static Prefs calls share one store,
 * opened on first use.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/SetAside.h"

#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace Engine::Storage
{
    namespace
    {
        // These numbers are written to the kind column, so changing one would make existing stores
        // load wrongly.
        enum class Kind : int
        {
            String = 1,
            Int = 2,
            Float = 3,
        };

        using Entry = std::variant<std::string, int32_t, float>;

        // What went wrong while opening: a file that is not a readable store can be moved
        // aside; anything else (permissions, I/O) must not cost the player the file.
        struct OpenFailure
        {
            bool Corrupt = false;
            std::string Reason;
        };

        bool IsCorruptionCode(int code)
        {
            // The low byte is the primary result code; extended codes add detail above it. For
            // example 779 (SQLITE_CORRUPT_INDEX) masks to 11, SQLITE_CORRUPT, while 266
            // (SQLITE_IOERR_READ) masks to 10, an I/O error, which leaves the file where it is.
            switch (code & 0xFF)
            {
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB:
            case SQLITE_FORMAT:
            case SQLITE_MISMATCH:
            case SQLITE_ERROR: // the file holds something else than our table
                return true;
            default:
                return false;
            }
        }

        std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix)
        {
            return std::filesystem::path(path.string() + suffix);
        }

        // Owns one prepared statement. Copying is deleted because two owners would finalize the
        // same handle; finalizing null does nothing, so an unprepared Statement can be destroyed
        // or finalized freely.
        class Statement
        {
        public:
            Statement() = default;
            ~Statement() { sqlite3_finalize(m_Statement); }
            Statement(const Statement&) = delete;
            Statement& operator=(const Statement&) = delete;

            int Prepare(sqlite3* db, const char* sql)
            {
                sqlite3_finalize(m_Statement);
                m_Statement = nullptr;
                return sqlite3_prepare_v2(db, sql, -1, &m_Statement, nullptr);
            }
            sqlite3_stmt* Get() const { return m_Statement; }
            // Makes the statement ready for its next run. The bindings are cleared too because
            // they point into memory that SQLite did not copy.
            void Reset()
            {
                sqlite3_reset(m_Statement);
                sqlite3_clear_bindings(m_Statement);
            }
            void Finalize()
            {
                sqlite3_finalize(m_Statement);
                m_Statement = nullptr;
            }

        private:
            sqlite3_stmt* m_Statement = nullptr;
        };
    } // namespace

    // The state behind a PrefsStore. Set and the PrefsStore methods take Mutex themselves, while
    // CommitLocked and what it calls expect it to be held already.
    struct PrefsStore::Impl
    {
        std::filesystem::path File;
        // The connection is opened with SQLITE_OPEN_NOMUTEX, so this mutex is also what keeps two
        // threads from using it at once.
        mutable std::mutex Mutex;
        int LockFd = -1;
        sqlite3* Db = nullptr;
        Statement Upsert;
        Statement Remove;
        Statement Clear;
        std::map<std::string, Entry> Values;
        // The last change for each key since the last successful commit; nullopt means delete the
        // row. Setting one key five times in a frame leaves one entry and writes one row.
        std::map<std::string, std::optional<Entry>> Pending;
        // Applied before Pending, so DeleteAll followed by a set of "a" leaves just "a" in the
        // table.
        bool PendingClear = false;
        // Commits made since the last one that was synced to disk.
        bool Unsynced = false;

        explicit Impl(std::filesystem::path file) : File(std::move(file))
        {
            if (File.has_parent_path() && !std::filesystem::exists(File.parent_path()))
            {
                std::filesystem::create_directories(File.parent_path());
                std::filesystem::permissions(File.parent_path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::replace);
            }
            // Taken before the store is looked at, because the steps below may rename it, and that
            // must not happen to a store another process is using. It stands outside the try since
            // a failed attempt closes its own descriptor.
            AcquireLock();
            try
            {
                SetAsideAnEmptyStore();
                auto failure = OpenAndLoad();
                // Only corruption earns a second attempt, on a fresh file. Any other failure, such
                // as a denied permission, goes straight to the throw and leaves the file in place.
                if (failure && failure->Corrupt)
                {
                    CloseDatabase();
                    MoveAside(failure->Reason);
                    failure = OpenAndLoad();
                }
                if (failure)
                    throw PrefsError("Cannot open the preferences store " + File.string() + ": " + failure->Reason);
            }
            catch (...)
            {
                // The destructor does not run for an object whose constructor throws, so the
                // handle and the lock are given back here.
                CloseDatabase();
                ReleaseLock();
                throw;
            }
        }

        ~Impl()
        {
            // A destructor has no result to return, so a failed last save can only be logged. The
            // lock goes last, so that nobody else opens the store while this one is still closing
            // it.
            if (Db != nullptr && !CommitLocked(true))
                Engine::Log::Get("Engine.Storage.Prefs")
                    .Error("The preferences store {} was closed with unsaved writes", File.string());
            CloseDatabase();
            ReleaseLock();
        }

        // SQLite takes an empty file for an empty store, so a store truncated to nothing would
        // pass for a fresh profile. In WAL mode a store whose pages are all still in the log has
        // an empty main file too, so only an empty file without a log is set aside.
        void SetAsideAnEmptyStore()
        {
            std::error_code error;
            if (!std::filesystem::exists(File, error))
            {
                Engine::Log::Get("Engine.Storage.Prefs")
                    .Info("There is no preferences store at {} yet (a first start); a new one is made", File.string());
                return;
            }
            const auto wal = WithSuffix(File, "-wal");
            const bool hasLog = std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) > 0;
            if (std::filesystem::file_size(File, error) == 0 && !error && !hasLog)
                MoveAside("the file is empty");
        }

        void AcquireLock()
        {
            const auto lockPath = WithSuffix(File, ".lock");
            // A separate file carries the lock because the store itself may be renamed away. The
            // lock file stays on disk afterwards; what counts is the flock on it, which the kernel
            // drops when the process ends, so a crash leaves no stale lock.
            LockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (LockFd < 0)
                throw PrefsError("Cannot open " + lockPath.string() + ": " + std::strerror(errno));
            // flock belongs to this particular open of the file, so a second store in the same
            // process is refused just like another process. LOCK_NB makes it fail at once instead
            // of waiting.
            if (::flock(LockFd, LOCK_EX | LOCK_NB) != 0)
            {
                const int error = errno;
                ::close(LockFd);
                LockFd = -1;
                if (error == EWOULDBLOCK)
                    throw PrefsError("The preferences store " + File.string() +
                                     " is in use by another process (or another store in this one)");
                throw PrefsError("Cannot lock " + lockPath.string() + ": " + std::strerror(error));
            }
        }

        void ReleaseLock()
        {
            if (LockFd >= 0)
                ::close(LockFd);
            LockFd = -1;
        }

        // Statements are finalized first, because sqlite3_close_v2 keeps the connection alive
        // until its last statement is gone. It can be called repeatedly, and also after a failed
        // open, which usually still yields a handle that has to be closed.
        void CloseDatabase()
        {
            Upsert.Finalize();
            Remove.Finalize();
            Clear.Finalize();
            if (Db != nullptr)
                sqlite3_close_v2(Db);
            Db = nullptr;
        }

        // SQLite keeps only the latest error per connection, so this must be called before any
        // further call on Db. Without a connection the generic text for the code has to do.
        std::string Message(int code) const
        {
            return Db != nullptr ? std::string(sqlite3_errmsg(Db)) : std::string(sqlite3_errstr(code));
        }

        std::optional<OpenFailure> Failure(int code) const
        {
            return OpenFailure{IsCorruptionCode(code), Message(code)};
        }

        std::optional<OpenFailure> Exec(const char* sql)
        {
            const int code = sqlite3_exec(Db, sql, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK)
                return Failure(code);
            return std::nullopt;
        }

        // Opens the file, checks it, and fills Values; nullopt means success. The constructor may
        // run it twice, so it starts by clearing Values. Its local statements are finalized on
        // each return, before the caller closes the database.
        std::optional<OpenFailure> OpenAndLoad()
        {
            Values.clear();
            // Created owner-only before SQLite makes it (its companions copy the mode).
            const int fd = ::open(File.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0)
                return OpenFailure{false, std::strerror(errno)};
            ::close(fd);

            int code = sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            if (code != SQLITE_OK)
                return Failure(code);
            // Saved records are a few KB each: on 4 KB pages every one spills into an overflow
            // page (a row keeps about a quarter page in place), so a save writes each record's
            // pages twice over. On 16 KB pages it stays in its leaf. Only a new store takes it
            // (before its log is set up); an existing one keeps the size it has.
            if (auto failure = Exec("PRAGMA page_size=16384"))
                return failure;
            if (auto failure = Exec("PRAGMA journal_mode=WAL"))
                return failure;
            if (auto failure = Exec("PRAGMA synchronous=NORMAL"))
                return failure;

            {
                Statement check;
                code = check.Prepare(Db, "PRAGMA quick_check");
                if (code != SQLITE_OK)
                    return Failure(code);
                code = sqlite3_step(check.Get());
                if (code != SQLITE_ROW)
                    return Failure(code);
                // quick_check answers with a single row "ok", or with rows that describe problems,
                // of which the first becomes the reason. The inner scope finalizes the check
                // before the table is created.
                const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
                if (verdict == nullptr || std::strcmp(verdict, "ok") != 0)
                    return OpenFailure{true, std::string("the integrity check failed: ") +
                                                 (verdict != nullptr ? verdict : "")};
            }

            // Keys are blobs, so any bytes survive and compare exactly. A table of this name with
            // other columns passes this step, but the SELECT below then fails to prepare with
            // SQLITE_ERROR, which counts as corruption and gets the file moved aside.
            if (auto failure = Exec("CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, "
                                    "kind INTEGER NOT NULL, value) WITHOUT ROWID"))
                return failure;

            Statement select;
            code = select.Prepare(Db, "SELECT key, kind, value FROM prefs");
            if (code != SQLITE_OK)
                return Failure(code);
            size_t skipped = 0;
            while ((code = sqlite3_step(select.Get())) == SQLITE_ROW)
            {
                sqlite3_stmt* row = select.Get();
                const auto* keyBytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
                // SQLite returns a null pointer for a zero-length blob, and std::string must not
                // be built from null, hence the "" with length 0. String values below need the
                // same care.
                std::string key(keyBytes != nullptr ? keyBytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
                switch (static_cast<Kind>(sqlite3_column_int(row, 1)))
                {
                case Kind::String:
                {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
                    Values[key] =
                        std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
                    break;
                }
                case Kind::Int:
                {
                    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
                    // A number outside int32 is skipped, not wrapped: 3000000000 is above
                    // 2147483647, so its key reads as absent while its row stays in the table.
                    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                        ++skipped;
                    else
                        Values[key] = static_cast<int32_t>(number);
                    break;
                }
                case Kind::Float:
                {
                    // Kept as the float's bits: exact, and NaN survives (SQLite stores a
                    // NaN real as NULL).
                    const auto bits = static_cast<uint32_t>(sqlite3_column_int64(row, 2));
                    float number = 0.0f;
                    // 1.5f, for example, is stored as the integer 1069547520 (0x3FC00000) and
                    // copied back bit for bit.
                    std::memcpy(&number, &bits, sizeof(number));
                    Values[key] = number;
                    break;
                }
                default:
                    ++skipped;
                    break;
                }
            }
            // The loop stops on any code but SQLITE_ROW. Only SQLITE_DONE means that all rows were
            // read; otherwise a partly filled map would pass for the whole store.
            if (code != SQLITE_DONE)
                return Failure(code);
            if (skipped > 0)
                Engine::Log::Get("Engine.Storage.Prefs")
                    .Warning("The preferences store {} has {} entries it cannot read; they are left as they are",
                             File.string(), skipped);

            // Prepared once here and reused by each commit until CloseDatabase. OR REPLACE lets a
            // key change its kind along with its value.
            if ((code = Upsert.Prepare(Db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)")) !=
                    SQLITE_OK ||
                (code = Remove.Prepare(Db, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
                (code = Clear.Prepare(Db, "DELETE FROM prefs")) != SQLITE_OK)
                return Failure(code);
            return std::nullopt;
        }

        void MoveAside(const std::string& reason)
        {
            const std::filesystem::path aside = SetAside(File);
            // The log can hold commits that have not reached the main file, so it follows under
            // the matching name, where SQLite will look for it if the set-aside copy is opened.
            // The -shm file is only an index that can be rebuilt from the log, so it is dropped.
            const auto wal = WithSuffix(File, "-wal");
            if (std::filesystem::exists(wal))
                std::filesystem::rename(wal, WithSuffix(aside, "-wal"));
            std::error_code ignored;
            std::filesystem::remove(WithSuffix(File, "-shm"), ignored);
            Engine::Log::Get("Engine.Storage.Prefs")
                .Error("The preferences store {} could not be read ({}); it was moved to {} and the store "
                       "starts empty",
                       File.string(), reason, aside.string());
        }

        // Runs a statement that returns no rows. The code is taken before the reset, and the reset
        // happens on failure too, so the statement is usable at the next attempt.
        bool Step(Statement& statement)
        {
            const int code = sqlite3_step(statement.Get());
            statement.Reset();
            return code == SQLITE_DONE;
        }

        // Runs inside the transaction that CommitLocked opens. On false, some rows may already
        // have been changed, and the caller's rollback undoes them.
        bool ApplyPending()
        {
            if (PendingClear && !Step(Clear))
                return false;
            for (const auto& [key, entry] : Pending)
            {
                if (!entry)
                {
                    // SQLITE_STATIC tells SQLite not to copy the bytes. That holds because they
                    // live in Pending, which does not change until the commit is over, and Step
                    // clears the bindings after each row.
                    sqlite3_bind_blob(Remove.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                    if (!Step(Remove))
                        return false;
                    continue;
                }
                sqlite3_stmt* upsert = Upsert.Get();
                sqlite3_bind_blob(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if (const auto* text = std::get_if<std::string>(&*entry))
                {
                    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String));
                    sqlite3_bind_blob(upsert, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
                }
                else if (const auto* number = std::get_if<int32_t>(&*entry))
                {
                    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int));
                    sqlite3_bind_int64(upsert, 3, *number);
                }
                else
                {
                    const float single = std::get<float>(*entry);
                    uint32_t bits = 0;
                    std::memcpy(&bits, &single, sizeof(bits));
                    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float));
                    sqlite3_bind_int64(upsert, 3, bits);
                }
                if (!Step(Upsert))
                    return false;
            }
            return true;
        }

        // Writes all queued changes in one transaction, or none of them. The queue is emptied only
        // after COMMIT succeeds, so after a failure the same changes are tried again by the next
        // commit.
        bool CommitLocked(bool durable)
        {
            if (Pending.empty() && !PendingClear)
            {
                // An empty queue does not mean everything is on disk: after Commit and then Save,
                // Pending is empty but Unsynced is true, and this branch does the sync that Save
                // promises.
                if (durable && Unsynced)
                {
                    // A checkpoint syncs the log and then the database.
                    const int code =
                        sqlite3_wal_checkpoint_v2(Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                    if (code != SQLITE_OK)
                    {
                        Engine::Log::Get("Engine.Storage.Prefs")
                            .Error("The preferences store {} could not be synced: {}", File.string(), Message(code));
                        return false;
                    }
                    Unsynced = false;
                }
                return true;
            }

            // In WAL mode NORMAL does not sync the log at each commit, and FULL does. SQLite
            // refuses to change this setting inside a transaction, so it is raised before BEGIN
            // and lowered again after COMMIT or ROLLBACK.
            if (durable)
                Exec("PRAGMA synchronous=FULL");
            // Exec returns a failure or nothing, so the negation reads as success. IMMEDIATE takes
            // the write lock now, not at the first changed row.
            bool ok = !Exec("BEGIN IMMEDIATE");
            ok = ok && ApplyPending();
            // Read before ROLLBACK runs, which would replace the connection's last error.
            std::string error = ok ? std::string() : Message(sqlite3_errcode(Db));
            if (ok)
            {
                if (auto failure = Exec("COMMIT"))
                {
                    ok = false;
                    error = failure->Reason;
                }
            }
            if (!ok)
                Exec("ROLLBACK");
            if (durable)
                Exec("PRAGMA synchronous=NORMAL");

            if (!ok)
            {
                Engine::Log::Get("Engine.Storage.Prefs")
                    .Error("The preferences store {} could not be written: {}", File.string(), error);
                return false;
            }
            Pending.clear();
            PendingClear = false;
            // A synced commit syncs the log, and with it the earlier commits in it, so it clears
            // the flag for them as well.
            Unsynced = !durable;
            return true;
        }

        // Does not convert between kinds: after SetInt of 3, GetFloat with a default of 0.5
        // returns 0.5, the same as for a missing key.
        template <typename T> T Get(const std::string& key, const T& defaultValue) const
        {
            std::lock_guard lock(Mutex);
            auto found = Values.find(key);
            if (found == Values.end())
                return defaultValue;
            if (const T* value = std::get_if<T>(&found->second))
                return *value;
            return defaultValue;
        }

        void Set(const std::string& key, Entry value)
        {
            std::lock_guard lock(Mutex);
            // Both maps change under one lock, so a read sees the new value at once and the next
            // commit writes that same value.
            Values[key] = value;
            Pending[key] = std::move(value);
        }
    };

    PrefsStore::PrefsStore(std::filesystem::path file) : m_Impl(std::make_unique<Impl>(std::move(file))) {}

    PrefsStore::~PrefsStore() = default;

    std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const
    {
        return m_Impl->Get<std::string>(key, defaultValue);
    }

    int32_t PrefsStore::GetInt(const std::string& key, int32_t defaultValue) const
    {
        return m_Impl->Get<int32_t>(key, defaultValue);
    }

    float PrefsStore::GetFloat(const std::string& key, float defaultValue) const
    {
        return m_Impl->Get<float>(key, defaultValue);
    }

    void PrefsStore::SetString(const std::string& key, const std::string& value)
    {
        m_Impl->Set(key, value);
    }
    void PrefsStore::SetInt(const std::string& key, int32_t value)
    {
        m_Impl->Set(key, value);
    }
    void PrefsStore::SetFloat(const std::string& key, float value)
    {
        m_Impl->Set(key, value);
    }

    bool PrefsStore::HasKey(const std::string& key) const
    {
        std::lock_guard lock(m_Impl->Mutex);
        return m_Impl->Values.count(key) != 0;
    }

    void PrefsStore::DeleteKey(const std::string& key)
    {
        std::lock_guard lock(m_Impl->Mutex);
        // A key that is not in Values queues nothing. For one that is, the queued write is
        // replaced by a delete, not just dropped: with 1 stored and 2 queued, dropping the 2 would
        // let the 1 come back at the next start.
        if (m_Impl->Values.erase(key) != 0)
            m_Impl->Pending[key] = std::nullopt;
    }

    void PrefsStore::DeleteAll()
    {
        std::lock_guard lock(m_Impl->Mutex);
        m_Impl->Values.clear();
        // Earlier queued writes are dropped because the clear runs before Pending and they would
        // otherwise reappear after it.
        m_Impl->Pending.clear();
        m_Impl->PendingClear = true;
    }

    bool PrefsStore::Commit()
    {
        std::lock_guard lock(m_Impl->Mutex);
        return m_Impl->CommitLocked(false);
    }

    bool PrefsStore::Save()
    {
        std::lock_guard lock(m_Impl->Mutex);
        return m_Impl->CommitLocked(true);
    }

    const std::filesystem::path& PrefsStore::Path() const
    {
        // Read without the lock because File does not change after construction.
        return m_Impl->File;
    }

    size_t PrefsStore::PendingCount() const
    {
        std::lock_guard lock(m_Impl->Mutex);
        // Counts changed keys, not calls, and a pending clear adds one: DeleteAll followed by two
        // sets of the same key gives 2.
        return m_Impl->Pending.size() + (m_Impl->PendingClear ? 1 : 0);
    }

    namespace
    {
        struct SharedStore
        {
            std::mutex Mutex;
            std::shared_ptr<PrefsStore> Store;
        };

        // Built on first use, so it is ready even for calls made during static initialization.
        SharedStore& Shared()
        {
            static SharedStore shared;
            return shared;
        }
    } // namespace

    void Prefs::Open(const std::filesystem::path& folder)
    {
        auto& shared = Shared();
        std::lock_guard lock(shared.Mutex);
        // The old store is let go first, which saves it and frees its lock file; otherwise
        // reopening the same folder would find it in use. Someone still holding the old shared_ptr
        // delays that. If the new store throws, none is open.
        shared.Store.reset();
        shared.Store = std::make_shared<PrefsStore>(folder / FileName);
    }

    void Prefs::Close()
    {
        std::shared_ptr<PrefsStore> closing;
        {
            auto& shared = Shared();
            std::lock_guard lock(shared.Mutex);
            closing = std::move(shared.Store);
        }
        // Saved by its destructor, outside the lock.
    }

    bool Prefs::IsOpen()
    {
        auto& shared = Shared();
        std::lock_guard lock(shared.Mutex);
        return shared.Store != nullptr;
    }

    // Opens the default store if there is none. The returned shared_ptr keeps the store alive for
    // the caller even if Close runs meanwhile, in which case the save on closing waits for the
    // last holder.
    std::shared_ptr<PrefsStore> Prefs::Store()
    {
        auto& shared = Shared();
        std::lock_guard lock(shared.Mutex);
        if (!shared.Store)
            shared.Store = std::make_shared<PrefsStore>(DataPaths::Persistent() / FileName);
        return shared.Store;
    }

    std::string Prefs::GetString(const std::string& key, const std::string& defaultValue)
    {
        return Store()->GetString(key, defaultValue);
    }
    int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue)
    {
        return Store()->GetInt(key, defaultValue);
    }
    float Prefs::GetFloat(const std::string& key, float defaultValue)
    {
        return Store()->GetFloat(key, defaultValue);
    }
    void Prefs::SetString(const std::string& key, const std::string& value)
    {
        Store()->SetString(key, value);
    }
    void Prefs::SetInt(const std::string& key, int32_t value)
    {
        Store()->SetInt(key, value);
    }
    void Prefs::SetFloat(const std::string& key, float value)
    {
        Store()->SetFloat(key, value);
    }
    bool Prefs::HasKey(const std::string& key)
    {
        return Store()->HasKey(key);
    }
    void Prefs::DeleteKey(const std::string& key)
    {
        Store()->DeleteKey(key);
    }
    void Prefs::DeleteAll()
    {
        Store()->DeleteAll();
    }

    // Unlike the getters and setters, this does not open a store; with none open there is nothing
    // to write and it returns true. The pointer is copied so that disk work happens outside the
    // shared lock.
    bool Prefs::Commit()
    {
        std::shared_ptr<PrefsStore> store;
        {
            auto& shared = Shared();
            std::lock_guard lock(shared.Mutex);
            store = shared.Store;
        }
        return store ? store->Commit() : true;
    }

    bool Prefs::Save()
    {
        std::shared_ptr<PrefsStore> store;
        {
            auto& shared = Shared();
            std::lock_guard lock(shared.Mutex);
            store = shared.Store;
        }
        return store ? store->Save() : true;
    }
} // namespace Engine::Storage
