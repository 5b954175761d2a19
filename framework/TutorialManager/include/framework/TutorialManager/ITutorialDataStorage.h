#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IContext.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/TutorialManager/TutorialData.h"

#include <cstdint>

namespace Korvel::Framework::TutorialManager
{
    class ITutorialStep;
    class Tutorial;

    // The saved progress of the tutorials, reported to by the runs.
    class ITutorialDataStorage : public Core::IService,
                                 public Core::IInitializable<Core::IGameContext>,
                                 public Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ITutorialDataStorage, Core::IService, Core::IInitializable<Core::IGameContext>,
                             Core::IStarteable);

        // A run has started and not completed since the application started; never saved.
        virtual bool IsTutorialRunning() const = 0;
        virtual void TutorialStarted(Tutorial& tutorial) = 0;
        virtual void StepCompleted(ITutorialStep& step) = 0;
        virtual void TutorialCompleted(Tutorial& tutorial) = 0;
        // A run that ended without completing (a step failed): it no longer runs, and nothing
        // is recorded, so the tutorial runs again at a later start.
        virtual void TutorialInterrupted(Tutorial& tutorial) = 0;
        // The record of that tutorial, or null.
        virtual const TutorialData* GetTutorialData(int32_t tutorialId) const = 0;
    };
} // namespace Korvel::Framework::TutorialManager
