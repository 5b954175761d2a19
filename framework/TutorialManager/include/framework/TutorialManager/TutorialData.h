#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::TutorialManager
{
    // Whether one step of a tutorial has completed.
    struct TutorialStepData
    {
        int32_t Index = 0;
        bool Completed = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialStepData>("TutorialStepData")
                .Field("Index", &TutorialStepData::Index)
                .Field("Completed", &TutorialStepData::Completed);
        }
    };

    // The saved progress of one tutorial: one step record per step, at the step's index.
    struct TutorialData
    {
        int32_t Id = 0;
        std::vector<TutorialStepData> Steps;
        // Stays set after the tutorial has completed.
        bool Started = false;
        bool Completed = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialData>("TutorialData")
                .Field("Id", &TutorialData::Id)
                .Field("Steps", &TutorialData::Steps)
                .Field("Started", &TutorialData::Started)
                .Field("Completed", &TutorialData::Completed);
        }
    };

    // The saved record of every tutorial that has started, in the order of first start. It is
    // kept online, so the cloud save carries the player's tutorial progress.
    class TutorialManagerData : public Persistence::IPersistentData
    {
    public:
        std::vector<TutorialData> Tutorials;

        Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Persistence::PersistentDataDestination::Online;
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialManagerData>("TutorialManagerData")
                .Field("Tutorials", &TutorialManagerData::Tutorials);
        }
    };
} // namespace Korvel::Framework::TutorialManager
