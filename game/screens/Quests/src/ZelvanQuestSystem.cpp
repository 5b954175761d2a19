/*
 * Specialises the timed goal system for goals listed in a ZelvanGoalSettings asset. Initialize and
 * DeInitialize run the base step first and then pass the call to each goal, skipping empty links.
 * CreateGoals rebuilds the active list from the settings, and reads the remote configuration
 * fetched in Initialize to decide on adventure goals.
 */
#include "game/Quests/ZelvanQuestSystem.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

#include <stdexcept>

namespace Scripts::Runtime::Quests
{
    namespace
    {
        std::shared_ptr<ZelvanGoalSettings> Required(std::shared_ptr<ZelvanGoalSettings> settings)
        {
            if (settings == nullptr)
                throw std::invalid_argument("A quest system needs its goal settings.");
            return settings;
        }
    } // namespace

    // Required runs in the base initializer, so null settings throw before the last initializer
    // dereferences them. The pointer is copied, not moved, because the later initializers still
    // read it.
    ZelvanQuestSystem::ZelvanQuestSystem(std::shared_ptr<ZelvanGoalSettings> settings)
        : TimedGoalSystem(Required(settings)), m_GoalSettings(settings), m_Key(settings->PersistenceKey)
    {
    }

    void ZelvanQuestSystem::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        TimedGoalSystem::Initialize(context);
        m_RemoteConfig = context.ServiceLocator().Get<RemoteConfig::IZelvanRemoteConfigService>();
        for (const auto& goal : m_GoalSettings->Goals)
            if (goal)
                goal->Initialize(context);
    }

    void ZelvanQuestSystem::DeInitialize()
    {
        TimedGoalSystem::DeInitialize();
        for (const auto& goal : m_GoalSettings->Goals)
            if (goal)
                goal->DeInitialize();
    }

    void ZelvanQuestSystem::CreateGoals(const Korvel::Framework::Goals::TimedGoalData* loadedData)
    {
        TimedGoalSystem::CreateGoals(loadedData);
        if (!Applies(loadedData))
            return;
        const RemoteConfig::RemoteConfiguration* config =
            m_RemoteConfig != nullptr ? m_RemoteConfig->Config() : nullptr;
        const bool adventures = config != nullptr && config->AdventureEnabled;
        // The list is rebuilt from scratch, replacing what the base call left in it.
        // Adventure-only goals are left out when the configuration is missing, just as when
        // adventures are disabled.
        m_ActiveGoals.clear();
        for (const auto& link : m_GoalSettings->Goals)
        {
            std::shared_ptr<ZelvanGoal> goal = link.Shared();
            if (goal == nullptr || (goal->IsAdventureOnly && !adventures))
                continue;
            m_ActiveGoals.push_back(std::make_shared<Korvel::Framework::Goals::GoalValue<ZelvanGoal>>(
                goal, SavedOrFresh(*loadedData, goal->Id())));
        }
    }
} // namespace Scripts::Runtime::Quests
