#include "Engine/Storage/PrefsFrameCommit.h"

#include "Engine/Storage/Prefs.h"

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
