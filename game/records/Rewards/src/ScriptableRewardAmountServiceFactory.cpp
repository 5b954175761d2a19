/*
 * Maps reward amounts to the services that grant them, using the configured Services rows.
 * Initialize reports faulty rows and prepares the services; GetService then matches a reward's
 * runtime class against the rows in order.
 */
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Rewards/RewardAmountClasses.h"

#include <algorithm>
#include <typeinfo>

namespace Scripts::Runtime::Rewards
{
    using Korvel::Framework::MetaRewards::Amounts::IRewardAmountService;

    void ScriptableRewardAmountServiceFactory::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto logger =
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ScriptableRewardAmountServiceFactory>();
        // One service may stand in several rows. Remembering the pointers makes sure it is
        // initialized once.
        std::vector<const void*> initialized;
        for (const RewardAmountTypeService& row : Services)
        {
            // This only logs: the row's service is still initialized below.
            if (!FindRewardAmountClass(row.RewardType))
                logger.Error("The amount service row '{0}' names no reward amount class.", row.RewardType);
            auto* service = row.Service.Get();
            if (service == nullptr)
            {
                logger.Error("The amount service row '{0}' has no service ('{1}').", row.RewardType, row.Service.Key());
                continue;
            }
            if (std::find(initialized.begin(), initialized.end(), service) != initialized.end())
                continue;
            initialized.push_back(service);
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(service))
                initializable->Initialize(context);
        }
    }

    IRewardAmountService* ScriptableRewardAmountServiceFactory::GetService(
        const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        const auto amountClass = Engine::Reflect::TypeRegistry::Find<RewardAmountClass>(typeid(reward));
        if (!amountClass)
            return nullptr;
        for (const RewardAmountTypeService& row : Services)
        {
            const auto rowClass = FindRewardAmountClass(row.RewardType);
            // A row also covers classes derived from its own, and the first match wins. A row for
            // a derived class must therefore stand before the row for its base. A matching row
            // without a service returns null and ends the search.
            if (rowClass && amountClass.Type().IsA(rowClass.Type()))
                return row.Service.Get();
        }
        return nullptr;
    }
} // namespace Scripts::Runtime::Rewards
