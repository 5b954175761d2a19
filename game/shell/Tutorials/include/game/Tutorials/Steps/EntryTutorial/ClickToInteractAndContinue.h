/*
 * Fixes two choices for the shared click-and-hand-over step, a null definition and no arrival
 * interaction, and leaves the run itself to that base.
 */
#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickAndHandOverStep.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // As ClickToInteractAndForceFinish, without switching arrival interactions back on.
    class ClickToInteractAndContinue final : public Detail::ClickAndHandOverStep
    {
    public:
        // Callers choose only the object; they cannot attach a step definition.
        explicit ClickToInteractAndContinue(int32_t objectId) : ClickAndHandOverStep(objectId, nullptr) {}

    protected:
        bool AllowsArrivalInteraction() const override { return false; }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
