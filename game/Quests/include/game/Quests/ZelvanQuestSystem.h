#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Quests
{
    // Designer asset: the goals of one quest period. The goals come with the quests.
    class ZelvanGoalSettings : public Engine::DataAssetOf<ZelvanGoalSettings>
    {
    };

    // The quests of one period (a day, a week...), as far as the start needs them.
    class ZelvanQuestSystem final
    {
    public:
        explicit ZelvanQuestSystem(std::shared_ptr<ZelvanGoalSettings> settings);

        const ZelvanGoalSettings* Settings() const { return m_Settings.get(); }

    private:
        std::shared_ptr<ZelvanGoalSettings> m_Settings;
    };

    // The daily, weekly and monthly quests as far as the start needs them: the service exists
    // over its three quest systems. Tracking and rewarding the goals comes with the quests.
    class ZelvanQuestSystemService final : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanQuestSystemService, Korvel::Framework::Core::IService);

        ZelvanQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                 std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                 std::shared_ptr<ZelvanQuestSystem> monthlyQuest);

        const ZelvanQuestSystem& Daily() const { return *m_Daily; }
        const ZelvanQuestSystem& Weekly() const { return *m_Weekly; }
        const ZelvanQuestSystem& Monthly() const { return *m_Monthly; }

    private:
        std::shared_ptr<ZelvanQuestSystem> m_Daily;
        std::shared_ptr<ZelvanQuestSystem> m_Weekly;
        std::shared_ptr<ZelvanQuestSystem> m_Monthly;
    };

    // The battle pass's daily, weekly and season quests as far as the start needs them.
    class BattlePassQuestSystemService final : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(BattlePassQuestSystemService, Korvel::Framework::Core::IService);

        BattlePassQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                     std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                     std::shared_ptr<ZelvanQuestSystem> monthlyQuest);

        const ZelvanQuestSystem& Daily() const { return *m_Daily; }
        const ZelvanQuestSystem& Weekly() const { return *m_Weekly; }
        const ZelvanQuestSystem& Season() const { return *m_Season; }

    private:
        std::shared_ptr<ZelvanQuestSystem> m_Daily;
        std::shared_ptr<ZelvanQuestSystem> m_Weekly;
        std::shared_ptr<ZelvanQuestSystem> m_Season;
    };
} // namespace Scripts::Runtime::Quests
