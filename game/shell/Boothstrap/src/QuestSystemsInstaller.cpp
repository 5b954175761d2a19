/*
 * Builds two quest services, one for the regular goals and one for the battle pass, each from
 * three quest systems, and registers them with the dependency manager. SystemOf turns each goal
 * reference into a system and substitutes empty settings when the asset does not load. An optional
 * goal chain is registered as well.
 */
#include "game/Boothstrap/QuestSystemsInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Utils/AssetReferenceExtension.h"

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Owns both services; the dependency manager is given plain pointers, so this block must
    // outlive their use.
    struct QuestSystemsInstaller::Owned
    {
        std::unique_ptr<Quests::ZelvanQuestSystemService> Quests;
        std::unique_ptr<Quests::BattlePassQuestSystemService> BattlePass;
    };

    namespace
    {
        // A period whose settings are missing has no goals; it still saves under a key of its own.
        std::shared_ptr<Quests::ZelvanQuestSystem> SystemOf(Engine::AssetRef& goals, const char* fallbackKey)
        {
            auto settings = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Quests::ZelvanGoalSettings>(&goals);
            if (settings == nullptr)
            {
                settings = Engine::DataAsset::Create<Quests::ZelvanGoalSettings>();
                // Set only on the substitute; loaded settings keep the key from their asset.
                settings->PersistenceKey = fallbackKey;
            }
            return std::make_shared<Quests::ZelvanQuestSystem>(std::move(settings));
        }
    } // namespace

    void QuestSystemsInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto owned = std::make_shared<Owned>();
        // Each of the six calls passes a different fallback key. Two periods with missing settings
        // would otherwise share one key for their saved progress.
        owned->Quests = std::make_unique<Quests::ZelvanQuestSystemService>(SystemOf(m_DailyGoals, "Daily_Quests"),
                                                                           SystemOf(m_WeeklyGoals, "Weekly_Quests"),
                                                                           SystemOf(m_MonthlyGoals, "Monthly_Quests"));
        owned->BattlePass = std::make_unique<Quests::BattlePassQuestSystemService>(
            SystemOf(m_DailyBattlePassGoals, "BattlePass_Daily_Quests"),
            SystemOf(m_WeeklyBattlePassGoals, "BattlePass_Weekly_Quests"),
            SystemOf(m_SeasonBattlePassGoals, "BattlePass_Season_Quests"));
        *m_Owned = owned;
        context.DependencyManager().Register(Descriptor(owned->Quests.get()));
        context.DependencyManager().Register(Descriptor(owned->BattlePass.get()));
        // The chain is referenced, not owned. With no chain assigned, nothing is registered for
        // it.
        if (Quests::ZelvanGoalSystem* chain = m_GoalChain.Get())
            context.DependencyManager().Register(Descriptor(chain));
    }
} // namespace Scripts::Runtime::Boothstrap
