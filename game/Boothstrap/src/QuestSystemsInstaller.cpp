/*
 * Builds two quest services, one for the ordinary goals and one for the battle pass, each from
 * three quest systems loaded from their own goal assets. Both are created and stored before the
 * first is registered, so an exception while building leaves nothing half registered.
 */
#include "game/Boothstrap/QuestSystemsInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Utils/AssetReferenceExtension.h"

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Keeps both services under one owner, so they are released together.
    struct QuestSystemsInstaller::Owned
    {
        std::unique_ptr<Quests::ZelvanQuestSystemService> Quests;
        std::unique_ptr<Quests::BattlePassQuestSystemService> BattlePass;
    };

    namespace
    {
        // Takes a reference that is not const because the loader wants a pointer to the asset
        // reference itself.
        std::shared_ptr<Quests::ZelvanQuestSystem> SystemOf(Engine::AssetRef& goals)
        {
            return std::make_shared<Quests::ZelvanQuestSystem>(
                Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Quests::ZelvanGoalSettings>(&goals));
        }
    } // namespace

    // The three systems of a service share one type, so the compiler would not notice a swap: the
    // order is daily, weekly, then monthly, or season for the battle pass.
    void QuestSystemsInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto owned = std::make_shared<Owned>();
        owned->Quests = std::make_unique<Quests::ZelvanQuestSystemService>(
            SystemOf(m_DailyGoals), SystemOf(m_WeeklyGoals), SystemOf(m_MonthlyGoals));
        owned->BattlePass = std::make_unique<Quests::BattlePassQuestSystemService>(
            SystemOf(m_DailyBattlePassGoals), SystemOf(m_WeeklyBattlePassGoals), SystemOf(m_SeasonBattlePassGoals));
        *m_Owned = owned;
        context.DependencyManager().Register(Descriptor(owned->Quests.get()));
        context.DependencyManager().Register(Descriptor(owned->BattlePass.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
