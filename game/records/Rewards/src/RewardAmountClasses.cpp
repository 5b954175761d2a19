/*
 * Enters the reward amount classes in the type registry and marks each with a RewardAmountClass
 * tag. ScriptableRewardAmountServiceFactory later looks for that tag to match a reward with its
 * service.
 */
#include "game/Rewards/RewardAmountClasses.h"

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/PerkRewardAmount.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        using Engine::Reflect::TypeRegistry;

        template <typename T> void File(const std::string& name)
        {
            TypeRegistry::Register<T>(name);
            // The tag is what GetService searches for by the reward's runtime type. A class
            // registered without it would get no service, and RewardGrant would skip its rewards.
            TypeRegistry::Attach<T>(RewardAmountClass{});
        }

        // Amounts without described fields are only named, never read from a file.
        template <typename T> void FileByName(const std::string& name)
        {
            TypeRegistry::Register<T>(name, TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<T>(RewardAmountClass{});
        }
    } // namespace

    void RegisterRewardAmountClasses()
    {
        namespace Amounts = Korvel::Framework::MetaRewards::Amounts;
        // The name is given apart from the type, so renaming the C++ class leaves the registered
        // name as it is. Service rows name their class by string too.
        File<Amounts::RewardAmount>("RewardAmount");
        File<Amounts::CurrencyRewardAmount>("CurrencyRewardAmount");
        File<CardRewardAmount>("CardRewardAmount");
        File<UnitCardRewardAmount>("UnitCardRewardAmount");
        File<SpellCardRewardAmount>("SpellCardRewardAmount");
        File<HeroRewardAmount>("HeroRewardAmount");
        File<PerkRewardAmount>("PerkRewardAmount");
        File<ProfileAvatarRewardAmount>("ProfileAvatarRewardAmount");
        // These two go through FileByName, so they can be named and tagged but have no fields
        // read.
        FileByName<ChestRewardAmount>("ChestRewardAmount");
        FileByName<UpgradeCardRewardAmount>("UpgradeCardRewardAmount");
    }
} // namespace Scripts::Runtime::Rewards
