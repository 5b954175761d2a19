#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"

#include <string>
#include <string_view>

namespace Scripts::Runtime::Tutorials::Steps::Competitions
{
    using CompetitionsStepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using CompetitionsStep =
        Korvel::Framework::TutorialManager::TutorialStep<Scripts::Runtime::Competitions::CompetitionsScreen>;

    // The first object of that exact name below `parent`, depth first (a child's whole subtree
    // before its next sibling); `parent`'s own name is not looked at. Null when none has it.
    Engine::Transform* FindChildRecursive(const Engine::Transform* parent, std::string_view name);

    // The object of its name below the competitions screen framed with its hint and the click
    // guide at its centre shifted by the definition's offset; the step ends the plain way. A
    // screen without the object gets a warning and the step steps aside.
    class CompetitionsObjectStep : public CompetitionsStep
    {
    public:
        CompetitionsObjectStep(const char* stepClass, const char* objectName,
                               const CompetitionsStepDefinition* definition)
            : CompetitionsStep(definition), m_StepClass(stepClass), m_ObjectName(objectName)
        {
        }

    protected:
        void OnStart() override;
        // Right after the object is framed.
        virtual void AfterTarget() {}

    private:
        const char* m_StepClass;
        const char* m_ObjectName;
    };

    class ShowCompetitionPointsTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowCompetitionPointsTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowCompetitionPointsTutorialStep", "Point_TutorialStep", definition)
        {
        }
    };

    class ShowCompetitionInfoTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowCompetitionInfoTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowCompetitionInfoTutorialStep", "MoreInfoButton", definition)
        {
        }
    };

    class ShowCompetitionEndTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowCompetitionEndTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowCompetitionEndTutorialStep", "CompetitionTimer", definition)
        {
        }
    };

    class ShowMarketTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowMarketTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowMarketTutorialStep", "UI_Button_Market", definition)
        {
        }
    };

    class ShowPlayerProfileTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowPlayerProfileTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowPlayerProfileTutorialStep", "TopSection", definition)
        {
        }
    };

    // The reward currency, always in a plain rectangular hole, whatever its picture or the
    // definition's mask.
    class ShowCompetitionCurrencyTutorialStep final : public CompetitionsObjectStep
    {
    public:
        explicit ShowCompetitionCurrencyTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsObjectStep("ShowCompetitionCurrencyTutorialStep", "Reward_TutorialStep", definition)
        {
        }

    protected:
        void AfterTarget() override;
    };

    // The leaderboard (or its older section name) framed with its hint, else the whole screen with
    // a warning; no click guide.
    class ShowLeaderboardTutorialStep final : public CompetitionsStep
    {
    public:
        explicit ShowLeaderboardTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsStep(definition)
        {
        }

    protected:
        void OnStart() override;
    };

    // The closing word over the whole screen, the overlay letting taps through below it: any tap
    // it reports, or its next button, ends the step, and the overlay goes with it.
    class CompetitionsFinishTutorialStep final : public CompetitionsStep
    {
    public:
        explicit CompetitionsFinishTutorialStep(const CompetitionsStepDefinition* definition = nullptr)
            : CompetitionsStep(definition)
        {
        }

        void Complete() override;

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
        void OnOutsideClick(Engine::Vector3 clickPosition) override;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Competitions
