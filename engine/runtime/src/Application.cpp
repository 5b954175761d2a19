/*
 * Gives game code process-wide access to application facts and to the current runtime. Paths,
 * version, version code and sleep timeout live in one static record that needs no runtime and
 * outlives any runtime. Pause, focus and quit are forwarded to the current runtime: the calls that
 * change them throw when there is none, while the queries fall back to a default. The target frame
 * rate uses both places.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Runtime.h"

#include <stdexcept>

namespace Engine::Application
{
    namespace
    {
        struct Values
        {
            std::string PersistentDataPath;
            std::string StreamingAssetsPath;
            std::string Version = "0.1.0";
            int VersionCode = 1;
            int SleepTimeout = 0;
            int TargetFrameRate = 60;
        };

        Values& State()
        {
            static Values values;
            return values;
        }

        Runtime& Current()
        {
            Runtime* runtime = Runtime::Current();
            if (runtime == nullptr)
                throw std::logic_error("There is no running runtime.");
            return *runtime;
        }
    } // namespace

    void SimulatePause(bool paused)
    {
        Current().SetPaused(paused);
    }
    void SimulateFocus(bool focused)
    {
        Current().SetFocused(focused);
    }
    void RequestQuit()
    {
        Current().RequestQuit();
    }

    // True from the request onwards, not just once the quit sequence has run; false without a
    // runtime.
    bool IsQuitting()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr && (runtime->QuitRequested() || runtime->HasQuit());
    }

    bool IsPaused()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr && runtime->IsPaused();
    }

    // Without a runtime the answer is true, unlike the paused and quitting queries, which answer
    // false.
    bool IsFocused()
    {
        Runtime* runtime = Runtime::Current();
        return runtime == nullptr || runtime->IsFocused();
    }

    // The reference points into the shared record, so a later set or Reset changes what its holder
    // reads.
    const std::string& PersistentDataPath()
    {
        return State().PersistentDataPath;
    }
    void SetPersistentDataPath(std::string path)
    {
        State().PersistentDataPath = std::move(path);
    }
    const std::string& StreamingAssetsPath()
    {
        return State().StreamingAssetsPath;
    }
    void SetStreamingAssetsPath(std::string path)
    {
        State().StreamingAssetsPath = std::move(path);
    }
    const std::string& Version()
    {
        return State().Version;
    }
    void SetVersion(std::string version)
    {
        State().Version = std::move(version);
    }
    int VersionCode()
    {
        return State().VersionCode;
    }
    void SetVersionCode(int code)
    {
        State().VersionCode = code;
    }

    int TargetFrameRate()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->TargetFrameRate() : State().TargetFrameRate;
    }

    // Stored even when a runtime takes it, so the value is still there once that runtime is gone.
    void SetTargetFrameRate(int framesPerSecond)
    {
        State().TargetFrameRate = framesPerSecond;
        if (Runtime* runtime = Runtime::Current())
            runtime->SetTargetFrameRate(framesPerSecond);
    }

    int SleepTimeout()
    {
        return State().SleepTimeout;
    }
    void SetSleepTimeout(int timeout)
    {
        State().SleepTimeout = timeout;
    }

    // Restores the record's defaults; a running runtime keeps its own frame rate.
    void Reset()
    {
        State() = Values{};
    }
} // namespace Engine::Application
