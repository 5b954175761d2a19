/*
 * Groups three quest systems and runs them in step, then relays their finished and claimed events
 * to outside listeners. The expected order is InitializeAll, StartAll, UpdateAll per frame and
 * DeInitializeAll, with m_QuestsStarted making sure the systems start once per initialization. The
 * two services differ in how they label the third system, and ZelvanQuestSystemService also
 * publishes a message for each finished quest.
 */
#include "game/Quests/ZelvanQuestSystemService.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/QuestFinishedArgs.h"

#include <stdexcept>

namespace Scripts::Runtime::Quests
{
    using Korvel::Framework::Goals::GoalValue;

    namespace
    {
        std::shared_ptr<ZelvanQuestSystem> Required(std::shared_ptr<ZelvanQuestSystem> system)
        {
            if (system == nullptr)
                throw std::invalid_argument("A quest service needs each of its three quest systems.");
            return system;
        }
    } // namespace

    // A missing system throws here, so the loops in the other methods can dereference each entry
    // without a null check.
    QuestSystemTrio::QuestSystemTrio(std::shared_ptr<ZelvanQuestSystem> first,
                                     std::shared_ptr<ZelvanQuestSystem> second,
                                     std::shared_ptr<ZelvanQuestSystem> third)
        : m_Systems{Required(std::move(first)), Required(std::move(second)), Required(std::move(third))}
    {
    }

    void QuestSystemTrio::InitializeAll(Boothstrap::IZelvanGameContext& context)
    {
        for (const auto& system : m_Systems)
            system->Initialize(context);
        // Cleared so that the next StartAll or UpdateAll starts the systems again after a new
        // initialization.
        m_QuestsStarted = false;
    }

    void QuestSystemTrio::StartAll()
    {
        for (const auto& system : m_Systems)
        {
            // The handlers are attached before StartQuests, so a goal that finishes while its
            // system is starting is already relayed.
            system->OnGoalFinished().Add(QuestEvent::Handler(this, &QuestSystemTrio::GoalFinished));
            system->OnGoalClaimed().Add(QuestEvent::Handler(this, &QuestSystemTrio::GoalClaimed));
        }
        StartQuests();
    }

    void QuestSystemTrio::StartQuests()
    {
        if (m_QuestsStarted)
            return;
        // Set before the loop, so a nested call made from within an OnStart returns at once and
        // does not start the systems twice.
        m_QuestsStarted = true;
        for (const auto& system : m_Systems)
            system->OnStart();
    }

    void QuestSystemTrio::UpdateAll()
    {
        // Does nothing after the first start; if the systems have not been started since
        // InitializeAll, the first update starts them before updating them.
        StartQuests();
        for (const auto& system : m_Systems)
            system->OnUpdate();
    }

    void QuestSystemTrio::DeInitializeAll()
    {
        for (const auto& system : m_Systems)
        {
            // The handler is built anew from the same object and method as in StartAll, which is
            // what identifies the subscription to remove. Both are detached before any system
            // shuts down, so events raised during shutdown are not relayed.
            system->OnGoalFinished().Remove(QuestEvent::Handler(this, &QuestSystemTrio::GoalFinished));
            system->OnGoalClaimed().Remove(QuestEvent::Handler(this, &QuestSystemTrio::GoalClaimed));
        }
        for (const auto& system : m_Systems)
            system->DeInitialize();
    }

    void QuestSystemTrio::GoalFinished(const void* sender, GoalValue<ZelvanGoal>& goal)
    {
        // Direct listeners hear of the goal before Announce runs.
        Finished.Invoke(sender, goal);
        Announce(sender, goal);
    }

    void QuestSystemTrio::GoalClaimed(const void* sender, GoalValue<ZelvanGoal>& goal)
    {
        Claimed.Invoke(sender, goal);
    }

    ZelvanQuestSystemService::ZelvanQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                                       std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                                       std::shared_ptr<ZelvanQuestSystem> monthlyQuest)
        : QuestSystemTrio(std::move(dailyQuests), std::move(weeklyQuests), std::move(monthlyQuest))
    {
    }

    std::string ZelvanQuestSystemService::QuestType(const void* sender) const
    {
        // The sender arrives as an untyped pointer, so it is compared with what Identity gives for
        // each system. The constructor's order decides the label: a finished goal from the second
        // system is reported as "Weekly".
        auto named = [sender](const ZelvanQuestSystem& system)
        { return sender == ZelvanQuestSystem::Identity(system); };
        if (named(First()))
            return "Daily";
        if (named(Second()))
            return "Weekly";
        if (named(Third()))
            return "Monthly";
        return "";
    }

    void ZelvanQuestSystemService::Announce(const void* sender, GoalValue<ZelvanGoal>& goal)
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::QUEST_FINISHED,
                                                   Events::QuestFinishedArgs::Create(&goal, QuestType(sender)));
    }

    BattlePassQuestSystemService::BattlePassQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                                               std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                                               std::shared_ptr<ZelvanQuestSystem> seasonQuests)
        : QuestSystemTrio(std::move(dailyQuests), std::move(weeklyQuests), std::move(seasonQuests))
    {
    }

    std::string BattlePassQuestSystemService::QuestType(const void* sender) const
    {
        // Same matching as in the other service, with the third system labelled "Season".
        auto named = [sender](const ZelvanQuestSystem& system)
        { return sender == ZelvanQuestSystem::Identity(system); };
        if (named(First()))
            return "Daily";
        if (named(Second()))
            return "Weekly";
        if (named(Third()))
            return "Season";
        return "";
    }
} // namespace Scripts::Runtime::Quests
