/*
 * Rolls or previews the reward lists of a collection and merges what they give. Both paths walk
 * the lists by type, ask each definition at the collection's scaling, gather the results in one
 * vector and merge entries of one reward at the end. The helpers in detail handle a list without a
 * generator and an element of the wrong class.
 */
#include "engine/core/TypeInfo.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Definitions/RewardsDefinition.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionBase.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "framework/MetaRewards/RewardAmountHelper.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::MetaRewards::Definitions
{
    // A derived list that does not override this adds nothing to a collection's roll.
    std::vector<std::shared_ptr<Interfaces::IRewardAmount>> RewardsDefinitionBase::Generate(float)
    {
        return {};
    }

    std::vector<std::shared_ptr<Interfaces::IRewardPreview>> RewardsDefinitionBase::Preview(float)
    {
        return {};
    }

    std::vector<std::shared_ptr<Interfaces::IRewardAmount>> RewardsDefinitionCollection::Generate()
    {
        std::vector<std::shared_ptr<Interfaces::IRewardAmount>> amounts;
        for (auto& [type, list] : Definitions())
            for (RewardsDefinitionBase* definition : list)
                for (auto& amount : definition->Generate(m_RewardScaling))
                    amounts.push_back(std::move(amount));
        // Merging after the loops lets different lists combine: 6 gold from one and 9 from another
        // become a single 15.
        RewardAmountHelper::MergeRewards(amounts);
        return amounts;
    }

    std::vector<std::shared_ptr<Interfaces::IRewardPreview>> RewardsDefinitionCollection::Preview()
    {
        std::vector<std::shared_ptr<Interfaces::IRewardPreview>> previews;
        for (auto& [type, list] : Definitions())
            for (RewardsDefinitionBase* definition : list)
                for (auto& preview : definition->Preview(m_RewardScaling))
                    previews.push_back(std::move(preview));
        RewardAmountHelper::MergeRewards(previews);
        return previews;
    }

    namespace detail
    {
        // Logs and returns without throwing, so a missing generator does not stop the roll.
        void ReportMissingGenerator(std::string_view generatorKey)
        {
            LoggingConfiguration::GetLogger("Korvel.Framework.MetaRewards.Definitions.RewardsDefinition")
                .Error("A reward definition list has no generator \"{}\"; it gives nothing", generatorKey);
        }

        void ThrowWrongDefinitionClass(const std::type_info& expected, const RewardsDefinitionBase& element)
        {
            // typeid on the reference names the element's real class, not the base.
            throw std::invalid_argument("A " + Engine::DemangledName(typeid(element)) + " cannot go into a list of " +
                                        Engine::DemangledName(expected));
        }
    } // namespace detail
} // namespace Korvel::Framework::MetaRewards::Definitions
