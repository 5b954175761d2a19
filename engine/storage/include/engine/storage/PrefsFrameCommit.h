#pragma once

#include "engine/runtime/Runtime.h"

namespace Engine::Storage
{
    // Commits the preferences journal at the end of every frame of a runtime, so a crash
    // loses at most the current frame's writes. Made once per runtime:
    //     runtime.Extension<Engine::Storage::PrefsFrameCommit>();
    class PrefsFrameCommit
    {
    public:
        explicit PrefsFrameCommit(Runtime& runtime);
        // Commits once more as the runtime goes away.
        ~PrefsFrameCommit();
        PrefsFrameCommit(const PrefsFrameCommit&) = delete;
        PrefsFrameCommit& operator=(const PrefsFrameCommit&) = delete;
    };
} // namespace Engine::Storage
