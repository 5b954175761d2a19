/*
 * Takes RemoteSprite from address checks and cache names through download, caching, retries,
 * decoding and time-outs. The RemoteSpriteNames tests call its static functions and constructor
 * without a server; the fixture's tests fetch from an HTTP server on the local machine while a
 * headless runtime runs the frames. The fixture shares one backend with the server's picture
 * routes, so arming its Failures or Stalls changes how the next requests are answered. Request
 * counts and captured log lines then show whether a picture came from the network, the cache or
 * memory.
 */
#include "framework/CrossPromo/RemoteSprite.h"

#include "engine/async/OperationCanceled.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataPaths.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TemporaryFolder.h"
#include "tools/devserver/PictureRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
    using Korvel::Framework::CrossPromo::RemoteSprite;
    using Korvel::Framework::CrossPromo::RemoteSpriteStatus;

    // The server's routes and the tests read the same folder, so downloaded bytes can be compared
    // with their source.
    const std::string PicturesFolder = std::string(ZELVAN_TEST_DIR) + "/fixtures/pictures";

    // Binary mode keeps the bytes unchanged for comparison; a file that cannot be opened gives an
    // empty string, not an error.
    std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // An exception_ptr can only be read by rethrowing it. A null pointer gives an empty string,
    // and an exception not derived from std::exception passes through to the caller.
    std::string Message(std::exception_ptr error)
    {
        try
        {
            if (error)
                std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        return {};
    }

    class RemoteSpriteTest : public testing::Test
    {
    protected:
        // The persistent folder is set for the whole process, so each test points it at its own
        // temporary folder, and no test finds a picture cached by another.
        RemoteSpriteTest() { Engine::Storage::DataPaths::SetPersistent(m_Data.Path()); }
        // The body runs before the members are destroyed, so the path is reset while m_Data still
        // exists.
        ~RemoteSpriteTest() override { Engine::Storage::DataPaths::Reset(); }

        std::string Url(const std::string& name) const { return m_Server.Url("/pictures/" + name); }

        // Frames until the picture leaves Loading, slowed to real time a little so that the
        // loopback answers arrive within a frame or two of virtual time.
        void RunWhileLoading(const RemoteSprite& sprite)
        {
            // ASSERT_TRUE returns from this helper only; after a load that never ends the calling
            // test still goes on to its own checks.
            ASSERT_TRUE(m_Runtime.RunUntil(
                [&sprite]
                {
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                    return sprite.Status() != RemoteSpriteStatus::Loading;
                },
                std::chrono::seconds(60)));
        }

        // The order of these members matters: the backend's store needs m_Data's path and the
        // server's routes need m_Backend. Destruction runs in reverse, so the server goes before
        // the backend and the folder it uses.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Testing::TemporaryFolder m_Data;
        std::shared_ptr<DevServer::Backend> m_Backend =
            std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(m_Data.Path()));
        Engine::Testing::LocalHttpServer m_Server{
            [this](httplib::Server& server) { DevServer::RegisterPictureRoutes(server, m_Backend, PicturesFolder); }};
        Engine::Log::ScopedCapture m_Log;
    };
} // namespace

TEST(RemoteSpriteNames, TheCacheNameIsTheWholeAddressInBase64UrlWithThePathsExtension)
{
    Engine::Testing::TemporaryFolder data;
    Engine::Storage::DataPaths::SetPersistent(data.Path());
    struct Case
    {
        std::string Url;
        std::string Ending;
    };
    // The ending comes from the last segment of the path alone: the dots in promo.d and in
    // ?name=a.png do not count, while archive.tar.gz#top gives .gz. With no extension, one holding
    // a percent sign, or one as long as extension1, the name ends in .img.
    const std::vector<Case> cases = {
        {"https://cdn.example.org/promo/badge.png?size=2&v=%2F", ".png"},
        {"http://cdn.example.org/promo/badge", ".img"},
        {"http://cdn.example.org/promo.d/badge", ".img"},
        {"http://cdn.example.org/", ".img"},
        {"http://cdn.example.org?name=a.png", ".img"},
        {"https://cdn.example.org/archive.tar.gz#top", ".gz"},
        {"https://cdn.example.org/odd.p%20g", ".img"},
        {"https://cdn.example.org/long.extension1", ".img"},
    };
    for (const Case& c : cases)
    {
        const std::filesystem::path path = RemoteSprite::GetCachePath(c.Url);
        EXPECT_EQ(path.parent_path(), RemoteSprite::CacheFolder()) << c.Url;
        EXPECT_EQ(path.filename().string(), RemoteSprite::Base64UrlEncode(c.Url) + c.Ending) << c.Url;
    }
    // The bits of FB FF split into 62, 63 and 60, which are "-", "_" and "8" in the URL alphabet.
    // The standard alphabet's "+" and "/" would not do, as "/" separates folders.
    EXPECT_EQ(RemoteSprite::Base64UrlEncode("\xfb\xff"), "-_8");
    // Two bytes would normally end in "=" padding, which is left off.
    EXPECT_EQ(RemoteSprite::Base64UrlEncode("ab"), "YWI");

    // This address has 328 bytes and would take 438 characters in Base64, more than the 255 many
    // file systems allow for a name. Such an address gets a name of fixed length, 64 characters,
    // before its extension.
    const std::string longUrl = "https://cdn.example.org/" + std::string(300, 'x') + ".png";
    const std::string name = RemoteSprite::GetCachePath(longUrl).filename().string();
    EXPECT_EQ(name.size(), 64u + 4u);
    EXPECT_EQ(name.substr(64), ".png");
    // The query is part of the name in the shortened form too, so two versions of a picture do not
    // share a cache file.
    EXPECT_NE(name, RemoteSprite::GetCachePath(longUrl + "?2").filename().string());
    Engine::Storage::DataPaths::Reset();
}

TEST(RemoteSpriteNames, OnlyAbsoluteHttpAddressesAreAccepted)
{
    // Refused are other schemes, relative addresses, and http or https addresses without a host.
    for (const char* url : {"ftp://cdn.example.org/a.png", "file:///etc/passwd", "/pictures/a.png", "a.png",
                            "javascript:alert(1)", "http://", "https:///a.png", ""})
        EXPECT_THROW(RemoteSprite(url, 0, 0), std::invalid_argument) << url;
    // The scheme may be in capitals, and a path is not required.
    for (const char* url : {"http://127.0.0.1:1/a.png", "HTTPS://cdn.example.org", "https://cdn.example.org?x=1"})
        EXPECT_TRUE(RemoteSprite::IsFetchableUrl(url)) << url;
}

TEST(RemoteSpriteNames, BytesThatAreNoPictureGiveInvalidImageData)
{
    const std::string png = ReadFile(PicturesFolder + "/badge.png");
    const auto sprite = RemoteSprite::BytesToSprite(png);
    EXPECT_EQ(sprite->Texture()->Width(), 3);
    EXPECT_EQ(sprite->Texture()->Height(), 2);
    EXPECT_EQ(sprite->Rect().width, 3.0f);
    EXPECT_EQ(sprite->Rect().height, 2.0f);
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    // The last case keeps a PNG's signature and header, which take 33 bytes, but cuts the data
    // after them, so a check of the header alone would not be enough.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, 40)})
    {
        try
        {
            RemoteSprite::BytesToSprite(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Invalid image data.");
        }
    }
}

TEST_F(RemoteSpriteTest, TwoFetchesShareOneDownloadWhichIsCachedForTheNextLoads)
{
    RemoteSprite sprite(Url("badge.png"), 4, 4000);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Idle);
    auto first = sprite.FetchAsync();
    // No frame has run since the first call, so this one joins a load still under way; both then
    // give the same sprite object.
    auto second = sprite.FetchAsync();
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Loading);
    const auto loaded = m_Runtime.Await(first);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(m_Runtime.Await(second), loaded);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Loaded);
    EXPECT_EQ(loaded->Texture()->Width(), 3);
    EXPECT_EQ(m_Server.RequestCount(), 1u);
    EXPECT_EQ(ReadFile(sprite.CachePath()), ReadFile(PicturesFolder + "/badge.png"));
    EXPECT_TRUE(m_Log.Contains("RemoteSprite downloaded from url: " + sprite.Url()));

    // Loaded: at once, no request.
    EXPECT_TRUE(sprite.FetchAsync().IsCompleted());
    // After an unload, and for another picture of the address: from the cache.
    sprite.Unload();
    // Unload drops the sprite but leaves the cache file, from which the next fetch loads.
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Idle);
    EXPECT_EQ(sprite.Sprite(), nullptr);
    EXPECT_NE(m_Runtime.Await(sprite.FetchAsync()), nullptr);
    // A separate object shares nothing with the first but the address, and through it the cache
    // path.
    RemoteSprite again(Url("badge.png"), 4, 4000);
    EXPECT_NE(m_Runtime.Await(again.FetchAsync()), nullptr);
    EXPECT_EQ(m_Server.RequestCount(), 1u);
    EXPECT_EQ(m_Log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(m_Log.Contains("RemoteSprite loaded from cache: " + sprite.CachePath().string()));
}

TEST_F(RemoteSpriteTest, AnEmptyCacheFileIsAMiss)
{
    RemoteSprite sprite(Url("badge.png?v=3"), 0, 0);
    // An ofstream creates a file but not its folder.
    std::filesystem::create_directories(sprite.CachePath().parent_path());
    std::ofstream(sprite.CachePath(), std::ios::binary).flush();
    EXPECT_NE(m_Runtime.Await(sprite.FetchAsync()), nullptr);
    EXPECT_EQ(m_Server.RequestCount(), 1u);
    // The download has replaced the empty file, so the next load would find a usable one.
    EXPECT_EQ(ReadFile(sprite.CachePath()).size(), ReadFile(PicturesFolder + "/badge.png").size());
}

TEST_F(RemoteSpriteTest, AFailingServerIsTriedFiveTimesWithLinearWaits)
{
    // Far more failures are armed than there are attempts, so every attempt of this load gets a
    // 503.
    m_Backend->Failures.Arm("/pictures", 503, 100);
    // The 4 is the number of retries after the first attempt, which makes five in all; the 4000 is
    // the step of the waits in milliseconds.
    RemoteSprite sprite(Url("badge.png"), 4, 4000);
    auto fetch = sprite.FetchAsync();
    // The virtual time of each failed attempt, as its line is logged.
    std::vector<double> failures;
    ASSERT_TRUE(m_Runtime.RunUntil(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            size_t lines = 0;
            for (const std::string& message : m_Log.Messages())
                lines += message.find("attempt") != std::string::npos ? 1 : 0;
            // The condition may see several new lines at once; each of them then gets the same
            // time.
            while (failures.size() < lines)
                failures.push_back(Engine::Time::RealtimeAsDouble());
            return sprite.Status() != RemoteSpriteStatus::Loading;
        },
        std::chrono::seconds(60)));

    ASSERT_EQ(failures.size(), 5u);
    for (size_t wait = 1; wait < failures.size(); ++wait)
    {
        // The waits grow by one step each time: 4, 8, 12 and 16 seconds. The extra second in the
        // upper bound leaves room for the request and the frames around it.
        const double gap = failures[wait] - failures[wait - 1];
        EXPECT_GE(gap, 4.0 * static_cast<double>(wait)) << "after attempt " << wait;
        EXPECT_LT(gap, 4.0 * static_cast<double>(wait) + 1.0) << "after attempt " << wait;
    }
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_TRUE(m_Log.Contains("RemoteSprite [" + sprite.Url() + "] attempt " + std::to_string(attempt) +
                                   " failed: HTTP/1.1 503"))
            << attempt;
    EXPECT_EQ(m_Server.RequestCount(), 5u);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Failed);
    // The stored error sums up the whole load; the reason for each attempt is in the log only.
    EXPECT_EQ(Message(sprite.LastError()), "RemoteSprite [" + sprite.Url() + "] failed after 5 attempts.");
    EXPECT_THROW(fetch.Result(), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(sprite.CachePath()));

    // The next fetch begins a new load.
    m_Backend->Failures.Arm("/pictures", 0, 0);
    EXPECT_NE(m_Runtime.Await(sprite.FetchAsync()), nullptr);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Loaded);
}

TEST_F(RemoteSpriteTest, EmptyBodiesAreRetriedAtOnceAndThenAreNoPicture)
{
    // The status is a success here, so it is the empty body alone that makes an attempt fail.
    m_Backend->Failures.Arm("/pictures", 200, 100);
    // A wait would be a minute at least.
    RemoteSprite sprite(Url("badge.png"), 4, 60000);
    const double began = Engine::Time::RealtimeAsDouble();
    auto fetch = sprite.FetchAsync();
    RunWhileLoading(sprite);
    EXPECT_LT(Engine::Time::RealtimeAsDouble() - began, 60.0);
    EXPECT_EQ(m_Server.RequestCount(), 5u);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Failed);
    // Unlike the load that met 503 answers, this one ends with the decoder's error and not with
    // the count of attempts.
    EXPECT_EQ(Message(sprite.LastError()), "Invalid image data.");
    EXPECT_TRUE(m_Log.Contains("RemoteSprite [" + sprite.Url() + "] attempt 5 failed: Empty payload."));
    EXPECT_THROW(fetch.Result(), std::runtime_error);
    EXPECT_EQ(m_Log.Count(Engine::LogLevel::Error), 5u) << "the attempts only";
}

TEST_F(RemoteSpriteTest, ATimeOutCancelsTheCallerWhileTheLoadGoesOn)
{
    // The one answer is held back for much longer than the eight-second time-out below.
    m_Backend->Stalls.Arm("/pictures", 1, 30.0);
    RemoteSprite sprite(Url("badge.png"), 4, 4000);
    const double began = Engine::Time::RealtimeAsDouble();
    auto wait = sprite.LoadWithTimeoutAsync(8.0);
    ASSERT_TRUE(m_Runtime.RunUntil([&wait] { return wait.IsCompleted(); }));
    EXPECT_THROW(wait.Result(), Engine::OperationCanceled);
    // The small tolerance allows for rounding in the clock's floating-point seconds.
    EXPECT_GE(Engine::Time::RealtimeAsDouble() - began, 8.0 - 1e-3);
    // The time-out ends this caller's wait only. The request stays open, and its answer later
    // completes the load without a second request.
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Loading);

    m_Backend->Stalls.ReleaseAll();
    RunWhileLoading(sprite);
    EXPECT_EQ(sprite.Status(), RemoteSpriteStatus::Loaded);
    EXPECT_TRUE(sprite.FetchAsync().IsCompleted());
    EXPECT_EQ(m_Server.RequestCount(), 1u);
}
