/*
 * Ties the reward service classes and the gift settings to the names under which the data asset
 * registry knows them, all in one call. That call has to happen before anything looks up one of
 * these types by name.
 */
#include "game/RewardServices/RewardServiceTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/RewardServices/CardRewardAmountService.h"
#include "game/RewardServices/CurrencyAmountRewardService.h"
#include "game/RewardServices/HeroRewardService.h"
#include "game/RewardServices/PerkRewardAmountService.h"
#include "game/RewardServices/SpellCardAmountRewardService.h"
#include "game/RewardServices/UnitCardRewardAmountService.h"
#include "game/RewardServices/UpgradeCardRewardAmountService.h"
#include "game/RewardServices/UserGiftsService.h"
#include "game/RewardServices/ZelvanRewardService.h"

namespace Scripts::Runtime::Rewards
{
    void RegisterRewardServiceTypes()
    {
        using Engine::DataAssetTypes;
        // The string is independent of the template argument. Renaming a class does not change its
        // registered name, and data that refers to the name depends on the string staying as it
        // is.
        DataAssetTypes::Register<CurrencyAmountRewardService>("CurrencyAmountRewardService");
        DataAssetTypes::Register<UnitCardRewardAmountService>("UnitCardRewardAmountService");
        DataAssetTypes::Register<SpellCardAmountRewardService>("SpellCardAmountRewardService");
        DataAssetTypes::Register<HeroRewardService>("HeroRewardService");
        DataAssetTypes::Register<UpgradeCardRewardAmountService>("UpgradeCardRewardAmountService");
        DataAssetTypes::Register<PerkRewardAmountService>("PerkRewardAmountService");
        DataAssetTypes::Register<CardRewardAmountService>("CardRewardAmountService");
        DataAssetTypes::Register<ZelvanRewardService>("ZelvanRewardService");
        DataAssetTypes::Register<UserGiftsSettings>("UserGiftsSettings");
        // This class is registered twice, above as a data asset type and here as a service
        // component; the two registries are separate.
        Boothstrap::ServiceComponents::Register<ZelvanRewardService>();
    }
} // namespace Scripts::Runtime::Rewards
