#pragma once

#include "framework/Commands/Command.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Tutorials
{
    // A command that plays one tutorial: blocking, so the rest of the pipeline waits while it
    // plays, never repeated, and important. The steps a tutorial plays come with the tutorials
    // themselves; until then a run logs the tutorial it would play and finishes, recording no
    // progress.
    class TutorialCommand : public Korvel::Framework::Commands::Command
    {
    public:
        using ConditionPtr = std::shared_ptr<Korvel::Framework::Conditions::Condition>;

        TutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories, ConditionPtr condition,
                        std::string tutorialId, bool enableBackNavigationAfterFinish);

        const std::string& TutorialId() const { return m_TutorialId; }
        // Whether the back key works again once the tutorial has ended.
        bool EnableBackNavigationAfterFinish() const { return m_EnableBackNavigationAfterFinish; }

    protected:
        void OnExecute() override;

    private:
        std::string m_TutorialId;
        bool m_EnableBackNavigationAfterFinish;
    };
} // namespace Scripts::Runtime::Tutorials
