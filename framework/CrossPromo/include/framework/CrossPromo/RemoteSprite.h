#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/CrossPromo/RemoteSpriteStatus.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::CrossPromo
{
    // A picture fetched once from an http(s) address, kept as a file in the cache folder and
    // decoded into a sprite. Fetches share one load; a load that has begun goes on when its
    // callers stop waiting, when the picture is unloaded or when this object goes away.
    class RemoteSprite
    {
    public:
        using SpritePtr = std::shared_ptr<Engine::Render::Sprite>;

        // std::invalid_argument when `url` is not an absolute http or https address: only those
        // are ever fetched.
        RemoteSprite(std::string url, int32_t maxRetry, int32_t baseDelayMs);
        ~RemoteSprite();
        RemoteSprite(const RemoteSprite&) = delete;
        RemoteSprite& operator=(const RemoteSprite&) = delete;

        const std::string& Url() const;
        SpritePtr Sprite() const;
        void SetSprite(SpritePtr sprite);
        RemoteSpriteStatus Status() const;
        // Why the last load failed; null when it did not.
        std::exception_ptr LastError() const;
        const std::filesystem::path& CachePath() const;

        // The sprite; starts a load unless one is running or the sprite is there. Cancelling
        // the token ends this wait only.
        Engine::Task<SpritePtr> FetchAsync(Engine::CancellationToken ct = {});
        // The same wait, cancelled after `timeoutSeconds` of real time as well.
        Engine::Task<SpritePtr> LoadWithTimeoutAsync(double timeoutSeconds, Engine::CancellationToken ct = {});
        // Drops the sprite and forgets the load; a load still running completes no wait.
        void Unload();
        void Dispose() { Unload(); }

        // A sprite over the whole decoded picture, pivot centred; std::runtime_error
        // "Invalid image data." for bytes that are no picture.
        static SpritePtr BytesToSprite(std::string_view bytes);
        // The cache folder's file for the address: the Base64-URL form of the whole address,
        // then the path's extension (1 to 8 letters or digits) or ".img"; a name too long for
        // the file system becomes the address's SHA-256 in hexadecimal with the same ending.
        static std::filesystem::path GetCachePath(const std::string& url);
        static std::string Base64UrlEncode(std::string_view s);
        // Where the pictures are cached: a folder in the persistent data folder.
        static std::filesystem::path CacheFolder();
        static bool IsFetchableUrl(std::string_view url);

        // The load's state, shared with the load in flight.
        struct State;

    private:
        std::shared_ptr<State> m_State;
    };
} // namespace Korvel::Framework::CrossPromo
