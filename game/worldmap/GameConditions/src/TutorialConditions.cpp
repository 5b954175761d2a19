/*
 * Answers questions about running and completed tutorials, comparing the state found with an
 * expected flag so that one condition can ask for either. The running state comes from the
 * tutorial data storage, the completed states from the tutorial manager. SetContexts must store
 * these before IsTrue or GetStatus is called, since GetStatus obtains its answer from IsTrue.
 */
#include "game/GameConditions/TutorialConditions.h"

#include "framework/TutorialManager/ITutorialDataStorage.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/GameConditions/RequiredService.h"
#include "game/GameConditions/UnsetContext.h"

namespace Scripts::Runtime::Commands::Conditions
{
    namespace
    {
        // As the designers read a flag in a status line.
        const char* FlagText(bool value)
        {
            return value ? "True" : "False";
        }
    } // namespace

    void IsTutorialRunning::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_TutorialStorage =
            &RequiredService<Korvel::Framework::TutorialManager::ITutorialDataStorage>(locator, TypeName());
    }

    bool IsTutorialRunning::IsTrue()
    {
        if (ContextUnset(m_TutorialStorage, TypeName()))
            return false;
        return m_TutorialStorage->IsTutorialRunning() == m_ShouldBeRunning;
    }

    void IsTutorialRunning::GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status)
    {
        // The flag in the text is the expected state. With m_ShouldBeRunning false and no tutorial
        // running, the line ends in "False" while its answer is true.
        status.push_back({std::string(TypeName()) + " " + FlagText(m_ShouldBeRunning), IsTrue(), std::nullopt});
    }

    void TutorialCompletedCondition::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        // A manager already held is kept, so repeated calls do no new lookup and do not switch to
        // the manager of another locator.
        if (m_TutorialManager == nullptr)
            m_TutorialManager = &RequiredService<Tutorials::ITutorialManager>(locator, TypeName());
    }

    bool TutorialCompletedCondition::IsTrue()
    {
        if (ContextUnset(m_TutorialManager, TypeName()))
            return false;
        const Tutorials::TutorialData* data = m_TutorialManager->GetTutorialData(m_Tutorial);
        // A tutorial without data counts as not completed. With m_ShouldBeCompleted false, an
        // unknown name therefore answers true.
        const bool completed = data != nullptr && data->Completed;
        return completed == m_ShouldBeCompleted;
    }

    void TutorialCompletedCondition::GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status)
    {
        // For tutorial "intro" expected to be incomplete, the text is "intro Completed == False".
        status.push_back({m_Tutorial + " Completed == " + FlagText(m_ShouldBeCompleted), IsTrue(), std::nullopt});
    }

    void EntryTutorialCompleted::SetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_TutorialManager = &RequiredService<Tutorials::ITutorialManager>(locator, TypeName());
    }

    bool EntryTutorialCompleted::IsTrue()
    {
        if (ContextUnset(m_TutorialManager, TypeName()))
            return false;
        return m_TutorialManager->EntryTutorialCompleted() == m_ShouldBeCompleted;
    }
} // namespace Scripts::Runtime::Commands::Conditions
