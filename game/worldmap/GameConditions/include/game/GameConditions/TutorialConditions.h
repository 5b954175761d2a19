#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <string>
#include <vector>

namespace Korvel::Framework::TutorialManager
{
    class ITutorialDataStorage;
}

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
} // namespace Scripts::Runtime::Tutorials

namespace Scripts::Runtime::Commands::Conditions
{
    // Whether a tutorial is running now equals the expected state.
    class IsTutorialRunning final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit IsTutorialRunning(bool shouldBeRunning) : m_ShouldBeRunning(shouldBeRunning) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        // "IsTutorialRunning <expected>".
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override;
        std::string_view TypeName() const override { return "IsTutorialRunning"; }

    private:
        bool m_ShouldBeRunning;
        const Korvel::Framework::TutorialManager::ITutorialDataStorage* m_TutorialStorage = nullptr;
    };

    // Whether the tutorial of that name is completed (it has a completed record) equals the
    // expected state. A manager given here is used instead of the locator's.
    class TutorialCompletedCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        TutorialCompletedCondition(std::string tutorialId, bool shouldBeCompleted,
                                   const Tutorials::ITutorialManager* manager = nullptr)
            : m_Tutorial(std::move(tutorialId)), m_ShouldBeCompleted(shouldBeCompleted), m_TutorialManager(manager)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        // "<tutorial> Completed == <expected>".
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override;
        std::string_view TypeName() const override { return "TutorialCompletedCondition"; }

    private:
        std::string m_Tutorial;
        bool m_ShouldBeCompleted;
        const Tutorials::ITutorialManager* m_TutorialManager;
    };

    // Whether the entry tutorial is completed equals the expected state.
    class EntryTutorialCompleted final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit EntryTutorialCompleted(bool shouldBeCompleted) : m_ShouldBeCompleted(shouldBeCompleted) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "EntryTutorialCompleted"; }

    private:
        bool m_ShouldBeCompleted;
        const Tutorials::ITutorialManager* m_TutorialManager = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
