/*
 * Turns an address into a sprite, from the cache file when there is one and otherwise by download.
 * FetchAsync creates a completion source under the lock and starts LoadAsync, which reads the
 * cache or runs DownloadWithRetryAsync, decodes the bytes and completes the source that the
 * waiting callers share. The state sits in a shared State object that the running load also holds,
 * so the load can outlast the RemoteSprite. Gate guards the completion source, status and error;
 * the sprite itself is left to the main thread.
 */
#include "framework/CrossPromo/RemoteSprite.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/RunOnWorker.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha256.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Korvel::Framework::CrossPromo
{
    namespace
    {
        // Longest file name the usual file systems take.
        constexpr size_t MaxFileNameBytes = 255;
        constexpr size_t MaxExtensionCharacters = 8;

        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        std::string Lower(std::string_view text)
        {
            std::string lower(text);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return lower;
        }

        // The path part of an absolute address: after the authority, before any query or
        // fragment.
        std::string_view PathOf(std::string_view url)
        {
            // Expects "://" to be present. When a query, a fragment or nothing follows the host,
            // the path is empty.
            const size_t scheme = url.find("://");
            const size_t authorityEnd = url.find_first_of("/?#", scheme + 3);
            if (authorityEnd == std::string_view::npos || url[authorityEnd] != '/')
                return {};
            const size_t pathEnd = url.find_first_of("?#", authorityEnd);
            return url.substr(authorityEnd,
                              pathEnd == std::string_view::npos ? url.size() - authorityEnd : pathEnd - authorityEnd);
        }

        // ".png" for ".../badge.png"; ".img" when the last segment has no extension of 1 to 8
        // letters or digits (which keeps odd bytes of remote data out of file names).
        std::string ExtensionOf(std::string_view url)
        {
            const std::string_view path = PathOf(url);
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so an empty path gives an
            // empty segment and ends as ".img".
            const std::string_view segment = path.substr(path.rfind('/') + 1);
            const size_t dot = segment.rfind('.');
            // A dot in first place, as in ".png", starts a name and not an extension.
            if (dot == std::string_view::npos || dot == 0)
                return ".img";
            const std::string_view extension = segment.substr(dot + 1);
            const bool plain =
                !extension.empty() && extension.size() <= MaxExtensionCharacters &&
                std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
            return plain ? "." + std::string(extension) : ".img";
        }

        // A missing, empty or unreadable file gives nullopt, so a cache problem leads to a
        // download and not to a failed load. The error_code form of exists keeps the first check
        // from throwing.
        std::optional<std::string> TryLoadFromCache(const std::filesystem::path& path)
        {
            std::error_code missing;
            if (!std::filesystem::exists(path, missing))
                return std::nullopt;
            try
            {
                std::optional<std::string> bytes = Engine::Storage::AtomicFile::Read(path);
                Logging::LoggingConfiguration::GetLogger<RemoteSprite>().Info("RemoteSprite loaded from cache: {}",
                                                                              path.string());
                if (!bytes || bytes->empty())
                    return std::nullopt;
                return bytes;
            }
            catch (const std::exception& error)
            {
                Logging::LoggingConfiguration::GetLogger<RemoteSprite>().Error(
                    "RemoteSprite [{}] TryLoadFromCacheAsync failed: {}", path.string(), error.what());
                return std::nullopt;
            }
        }
    } // namespace

    // Held through shared_ptr by the RemoteSprite and by the coroutines of a running load,
    // whichever lasts longer.
    struct RemoteSprite::State
    {
        std::string Url;
        int32_t MaxRetry = 0;
        int32_t BaseDelayMs = 0;
        std::filesystem::path CachePath;
        // Main thread only.
        SpritePtr Sprite;

        // Guards the three below.
        mutable std::mutex Gate;
        // Null before a load, after a failed one and after Unload, which is what lets FetchAsync
        // start one; kept after a success.
        std::shared_ptr<Engine::TaskCompletionSource<SpritePtr>> Tcs;
        RemoteSpriteStatus Status = RemoteSpriteStatus::Idle;
        std::exception_ptr LastError;
    };

    namespace
    {
        using State = RemoteSprite::State;
        using SpritePtr = RemoteSprite::SpritePtr;

        // Off the main thread; the task completes on it whatever the outcome.
        Engine::Task<> WriteCacheAsync(std::filesystem::path path, std::string bytes)
        {
            // The lambda owns its path and bytes, since it runs on another thread after the
            // caller's arguments may be gone. The folder is created first because it may not exist
            // yet; an existing one is no error.
            return Engine::RunOnWorker(
                [path = std::move(path), bytes = std::move(bytes)]
                {
                    std::filesystem::create_directories(path.parent_path());
                    Engine::Storage::AtomicFile::Write(path, bytes);
                });
        }

        // Tries up to MaxRetry + 1 times and waits longer after each attempt that got no bytes.
        // With MaxRetry 2 and BaseDelayMs 500 there are three attempts with delays of 500 and 1000
        // between them, and none after the last. Each attempt also stores the body in the cache
        // before it counts as a success.
        Engine::Task<std::string> DownloadWithRetryAsync(std::shared_ptr<State> state)
        {
            std::optional<std::string> bytes;
            const int32_t attempts = state->MaxRetry + 1;
            for (int32_t attempt = 0; attempt < attempts; ++attempt)
            {
                // Failures are gathered as text and dealt with after the try blocks, because a
                // coroutine may not co_await inside a catch handler. Empty means that the attempt
                // has gone well so far.
                std::string failure;
                {
                    // One request per attempt; it goes with the client at the end of the attempt.
                    Engine::Net::HttpClient client;
                    try
                    {
                        // Named tasks: temporaries inside a co_await expression are not safe
                        // with this compiler.
                        Engine::Task<Engine::Net::HttpResponse> send =
                            client.Send(Engine::Net::HttpRequest::Get(state->Url));
                        const Engine::Net::HttpResponse response = co_await send;
                        if (!response.IsSuccessStatusCode())
                            failure = fmt::format("HTTP/1.1 {} {}", response.StatusCode, response.ReasonPhrase);
                        else
                        {
                            bytes = response.Body;
                            if (bytes->empty())
                                failure = "Empty payload.";
                        }
                    }
                    catch (const std::exception& error)
                    {
                        failure = error.what();
                    }
                }
                if (failure.empty())
                {
                    try
                    {
                        // Passes a copy, as the bytes are still to be returned. A failed write is
                        // logged like a failed request, but the bytes received stay in hand, so it
                        // does not make the load fail.
                        Engine::Task<> write = WriteCacheAsync(state->CachePath, *bytes);
                        co_await write;
                    }
                    catch (const std::exception& error)
                    {
                        failure = error.what();
                    }
                }
                if (failure.empty())
                    break;
                Logging::LoggingConfiguration::GetLogger<RemoteSprite>().Error(
                    "RemoteSprite [{}] attempt {} failed: {}", state->Url, attempt + 1, failure);
                if (!bytes && attempt + 1 < attempts)
                {
                    Engine::Task<> wait =
                        Engine::DelayRealtime(static_cast<double>(state->BaseDelayMs) * (attempt + 1));
                    co_await wait;
                }
            }
            if (!bytes)
                throw std::runtime_error(
                    fmt::format("RemoteSprite [{}] failed after {} attempts.", state->Url, attempts));
            Logging::LoggingConfiguration::GetLogger<RemoteSprite>().Info("RemoteSprite downloaded from url: {}",
                                                                          state->Url);
            // The explicit move matters: *bytes is not a plain local variable, so it would
            // otherwise be copied.
            co_return std::move(*bytes);
        }

        // Records the error and ends the shared wait with it. Taking the source out of the state
        // lets the next FetchAsync begin a new load.
        void Fail(State& state, std::exception_ptr error)
        {
            std::shared_ptr<Engine::TaskCompletionSource<SpritePtr>> tcs;
            {
                std::lock_guard lock(state.Gate);
                state.LastError = error;
                state.Status = RemoteSpriteStatus::Failed;
                tcs = std::move(state.Tcs);
                state.Tcs.reset();
            }
            // Completed after the lock is released: a waiter resumed from here may call Status or
            // LastError, which lock the same non-recursive mutex.
            if (tcs)
            {
                tcs->TrySetException(error);
                // Kept in LastError and given to every waiter: no caller has to read it.
                (void)tcs->GetTask().Exception();
            }
        }

        // Takes the state by value, so the coroutine frame keeps it alive to the end. Whatever is
        // thrown on the way, by the download or by the decoding, goes to Fail, so waiters get the
        // exception and nothing escapes to the forgotten task.
        Engine::Task<> LoadAsync(std::shared_ptr<State> state)
        {
            std::exception_ptr failure;
            try
            {
                std::optional<std::string> bytes = TryLoadFromCache(state->CachePath);
                if (!bytes)
                {
                    Engine::Task<std::string> download = DownloadWithRetryAsync(state);
                    bytes = co_await download;
                }
                SpritePtr sprite = RemoteSprite::BytesToSprite(*bytes);
                // Set before the source completes, so a caller that resumes already finds it
                // through Sprite().
                state->Sprite = sprite;
                std::shared_ptr<Engine::TaskCompletionSource<SpritePtr>> tcs;
                {
                    std::lock_guard lock(state->Gate);
                    state->Status = RemoteSpriteStatus::Loaded;
                    tcs = state->Tcs;
                }
                // Null when Unload ran during the load.
                if (tcs)
                    tcs->TrySetResult(sprite);
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            if (failure)
                Fail(*state, failure);
        }

        // Owns the token source for the length of the wait. As a local of LoadWithTimeoutAsync it
        // would be destroyed when that method returns, before the timeout could matter.
        Engine::Task<SpritePtr> AwaitWithSource(Engine::Task<SpritePtr> fetch, Engine::CancellationTokenSource source)
        {
            SpritePtr sprite = co_await fetch;
            source.Dispose();
            co_return sprite;
        }
    } // namespace

    RemoteSprite::RemoteSprite(std::string url, int32_t maxRetry, int32_t baseDelayMs)
    {
        if (!IsFetchableUrl(url))
            throw std::invalid_argument("RemoteSprite: '" + url + "' is not an absolute http or https address.");
        m_State = std::make_shared<State>();
        // Worked out before url is moved from on the next line.
        m_State->CachePath = GetCachePath(url);
        m_State->Url = std::move(url);
        // Negative values count as 0, so at least one attempt is made.
        m_State->MaxRetry = std::max(0, maxRetry);
        m_State->BaseDelayMs = std::max(0, baseDelayMs);
    }

    RemoteSprite::~RemoteSprite()
    {
        Unload();
    }

    const std::string& RemoteSprite::Url() const
    {
        return m_State->Url;
    }

    RemoteSprite::SpritePtr RemoteSprite::Sprite() const
    {
        return m_State->Sprite;
    }

    // Leaves the status as it is and does not stop a running load, which will replace this sprite
    // when it succeeds. While a sprite is set, FetchAsync returns it without loading.
    void RemoteSprite::SetSprite(SpritePtr sprite)
    {
        m_State->Sprite = std::move(sprite);
    }

    RemoteSpriteStatus RemoteSprite::Status() const
    {
        std::lock_guard lock(m_State->Gate);
        return m_State->Status;
    }

    std::exception_ptr RemoteSprite::LastError() const
    {
        std::lock_guard lock(m_State->Gate);
        return m_State->LastError;
    }

    // Tells where the file belongs, not that it exists.
    const std::filesystem::path& RemoteSprite::CachePath() const
    {
        return m_State->CachePath;
    }

    Engine::Task<RemoteSprite::SpritePtr> RemoteSprite::FetchAsync(Engine::CancellationToken ct)
    {
        if (m_State->Sprite != nullptr)
            return Engine::Task<SpritePtr>::FromResult(m_State->Sprite);
        std::shared_ptr<Engine::TaskCompletionSource<SpritePtr>> tcs;
        bool start = false;
        {
            std::lock_guard lock(m_State->Gate);
            // Test and creation share one lock, so two callers cannot both start a load; the later
            // one joins the first one's source.
            if (m_State->Tcs == nullptr)
            {
                m_State->LastError = nullptr;
                m_State->Status = RemoteSpriteStatus::Loading;
                m_State->Tcs = std::make_shared<Engine::TaskCompletionSource<SpritePtr>>();
                start = true;
            }
            tcs = m_State->Tcs;
        }
        // Taken from the local pointer, because a load that fails at once has already cleared the
        // one in the state.
        Engine::Task<SpritePtr> wait = tcs->GetTask();
        // Started outside the lock: with a cached file LoadAsync can reach its own lock of Gate
        // without suspending, and would then deadlock on it.
        if (start)
            LoadAsync(m_State).Forget();
        return wait.WithCancellation(ct);
    }

    Engine::Task<RemoteSprite::SpritePtr> RemoteSprite::LoadWithTimeoutAsync(double timeoutSeconds,
                                                                             Engine::CancellationToken ct)
    {
        Engine::CancellationTokenSource source = Engine::CancellationTokenSource::Linked(ct);
        source.CancelAfter(timeoutSeconds);
        // The token has to be taken before the source is moved into AwaitWithSource.
        Engine::Task<SpritePtr> fetch = FetchAsync(source.Token());
        return AwaitWithSource(std::move(fetch), std::move(source));
    }

    // Does not stop a running load but detaches its completion source, so a later FetchAsync makes
    // a new one and starts its own load. The cache file stays, which spares that load the
    // download.
    void RemoteSprite::Unload()
    {
        m_State->Sprite.reset();
        std::lock_guard lock(m_State->Gate);
        m_State->Tcs.reset();
        m_State->LastError = nullptr;
        m_State->Status = RemoteSpriteStatus::Idle;
    }

    RemoteSprite::SpritePtr RemoteSprite::BytesToSprite(std::string_view bytes)
    {
        // The 2 by 2 size is just a start; the rectangle is measured after LoadImage, so it has
        // the decoded picture's size.
        auto texture = std::make_shared<Engine::Render::Texture2D>(2, 2);
        if (!Engine::Render::ImageConversion::LoadImage(*texture, bytes))
            throw std::runtime_error("Invalid image data.");
        const Engine::Render::RectF whole{0.0f, 0.0f, static_cast<float>(texture->Width()),
                                          static_cast<float>(texture->Height())};
        const Engine::Render::PointF centre{0.5f, 0.5f};
        return Engine::Render::Sprite::Create(std::move(texture), whole, centre);
    }

    std::filesystem::path RemoteSprite::GetCachePath(const std::string& url)
    {
        const std::string extension = ExtensionOf(url);
        std::string name = Base64UrlEncode(url) + extension;
        // Unpadded Base64 takes 4 characters for 3 bytes: with ".png", an address of 188 bytes
        // gives 251 + 4 = 255 and is kept, while 189 bytes give 256 and are hashed. The hashed
        // name has 64 digits plus the extension, 68 in all.
        if (name.size() > MaxFileNameBytes)
            name = Lower(Engine::Crypto::Sha256::Hex(Engine::Crypto::Sha256::Hash(url))) + extension;
        return CacheFolder() / name;
    }

    std::string RemoteSprite::Base64UrlEncode(std::string_view s)
    {
        std::string encoded = Engine::Crypto::Base64::Encode(s);
        std::replace(encoded.begin(), encoded.end(), '+', '-');
        std::replace(encoded.begin(), encoded.end(), '/', '_');
        while (!encoded.empty() && encoded.back() == '=')
            encoded.pop_back();
        return encoded;
    }

    std::filesystem::path RemoteSprite::CacheFolder()
    {
        return Engine::Storage::DataPaths::Persistent() / "RemoteSprites";
    }

    // Everything before the first "://" has to be the scheme itself, in upper or lower case. The
    // host is whatever comes before the next '/', '?' or '#', a port included; it must not be
    // empty or hold white space. The rest of the address is not checked.
    bool RemoteSprite::IsFetchableUrl(std::string_view url)
    {
        const size_t scheme = url.find("://");
        if (scheme == std::string_view::npos)
            return false;
        const std::string name = Lower(url.substr(0, scheme));
        if (name != "http" && name != "https")
            return false;
        const std::string_view rest = url.substr(scheme + 3);
        const size_t hostEnd = rest.find_first_of("/?#");
        // With no such character hostEnd is npos, and substr then takes the whole rest as the
        // host.
        const std::string_view host = rest.substr(0, hostEnd);
        return !host.empty() && host.find_first_of(" \t\r\n") == std::string_view::npos;
    }
} // namespace Korvel::Framework::CrossPromo
