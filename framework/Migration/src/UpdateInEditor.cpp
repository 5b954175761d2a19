/*
 * Hands out the engine's scaled time and its frame delta, keeping no state of its own.
 */
#include "framework/Migration/UpdateInEditor.h"

#include "engine/runtime/Time.h"

namespace Korvel::Framework::Migration
{
    float UpdateInEditor::GetTime() const
    {
        return Engine::Time::ScaledTime();
    }

    float UpdateInEditor::GetDeltaTime() const
    {
        return Engine::Time::DeltaTime();
    }
} // namespace Korvel::Framework::Migration
