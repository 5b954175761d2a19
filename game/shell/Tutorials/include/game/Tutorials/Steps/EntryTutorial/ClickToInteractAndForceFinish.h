#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickAndHandOverStep.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Every command that builds it puts it last: the completion is saved before the walk.
    class ClickToInteractAndForceFinish final : public Detail::ClickAndHandOverStep
    {
    public:
        ClickToInteractAndForceFinish(int32_t objectId,
                                      const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickAndHandOverStep(objectId, definition)
        {
        }

    protected:
        bool AllowsArrivalInteraction() const override { return true; }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
