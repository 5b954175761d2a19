#include "game/Quests/ZelvanQuestSystem.h"

#include "game/BoothstrapCore/StandIns.h"

#include <stdexcept>

namespace Scripts::Runtime::Quests
{
    namespace
    {
        // Runs in the member initialisers, so a null system throws before the constructor body and
        // no half-built service is left. Daily(), Weekly() and the third getter rely on this when
        // they dereference without a check.
        std::shared_ptr<ZelvanQuestSystem> Required(std::shared_ptr<ZelvanQuestSystem> system)
        {
            if (system == nullptr)
                throw std::invalid_argument("A quest service needs each of its three quest systems.");
            return system;
        }
    } // namespace

    // Null settings are accepted, so callers of Settings() must allow for null.
    ZelvanQuestSystem::ZelvanQuestSystem(std::shared_ptr<ZelvanGoalSettings> settings) : m_Settings(std::move(settings))
    {
    }

    ZelvanQuestSystemService::ZelvanQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                                       std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                                       std::shared_ptr<ZelvanQuestSystem> monthlyQuest)
        : m_Daily(Required(std::move(dailyQuests))), m_Weekly(Required(std::move(weeklyQuests))),
          m_Monthly(Required(std::move(monthlyQuest)))
    {
        Boothstrap::StandIns::Say("quests", "the real service would track and reward the daily, weekly and monthly "
                                            "quest goals");
    }

    // The third system is kept as the season's and is returned by Season(), although the parameter
    // is called monthlyQuest.
    BattlePassQuestSystemService::BattlePassQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                                               std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                                               std::shared_ptr<ZelvanQuestSystem> monthlyQuest)
        : m_Daily(Required(std::move(dailyQuests))), m_Weekly(Required(std::move(weeklyQuests))),
          m_Season(Required(std::move(monthlyQuest)))
    {
        Boothstrap::StandIns::Say("battle pass quests", "the real service would track and reward the battle pass's "
                                                        "daily, weekly and season quest goals");
    }
} // namespace Scripts::Runtime::Quests
