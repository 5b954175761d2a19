/*
 * Maps a frame phase to a fixed text, which Runtime uses to name the phase when it reports an
 * exception from a hook. The texts are string literals, so callers may keep the pointer and must
 * not free it.
 */
#include "engine/runtime/FramePhase.h"

namespace Engine
{
    const char* FramePhaseName(FramePhase phase)
    {
        switch (phase)
        {
        case FramePhase::Clock:
            return "Clock";
        case FramePhase::PlatformEvents:
            return "PlatformEvents";
        case FramePhase::IoCompletions:
            return "IoCompletions";
        case FramePhase::Start:
            return "Start";
        case FramePhase::FixedSteps:
            return "FixedSteps";
        case FramePhase::UiEvents:
            return "UiEvents";
        case FramePhase::Update:
            return "Update";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Destroy:
            return "Destroy";
        case FramePhase::Render:
            return "Render";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::Pacing:
            return "Pacing";
        }
        // Reached for a value that matches no case, so the result is never null.
        return "?";
    }
} // namespace Engine
