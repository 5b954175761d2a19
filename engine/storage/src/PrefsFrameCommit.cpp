/*
 * Hooks Prefs::Commit to the end-of-frame phase and repeats it on destruction; without an open
 * store, both do nothing.
 */
#include "engine/storage/PrefsFrameCommit.h"

#include "engine/storage/Prefs.h"

namespace Engine::Storage
{
    PrefsFrameCommit::PrefsFrameCommit(Runtime& runtime)
    {
        runtime.AddPhaseHook(FramePhase::EndOfFrame, [] { Prefs::Commit(); });
    }

    PrefsFrameCommit::~PrefsFrameCommit()
    {
        Prefs::Commit();
    }
} // namespace Engine::Storage
