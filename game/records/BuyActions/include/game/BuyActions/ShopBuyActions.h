/*
 * Declares the shop's purchase actions, data assets that turn a bought product into reward
 * messages. Three of them fetch services in Initialize, which has to run before a purchase is
 * processed; the plain currency action needs none. The shop framework calls ProcessPurchase or
 * ProcessRewards, and the result tells it whether the action handled the product. The services are
 * held as plain pointers that the actions do not own.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "framework/Shop/BuyActions.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IUnitCardsPlayerDatabase;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Shop::BuyActions
{
    // Grants a product's positive currencies and its rank cards.
    class ProcessCardsAndCurrencyBuyAction final
        : public Engine::DataAssetOf<ProcessCardsAndCurrencyBuyAction, Korvel::Framework::Shop::BuyAction>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ProcessCardsAndCurrencyBuyAction, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        // Nothing to release, as the services are only borrowed.
        void DeInitialize() override {}
        // Returns false and publishes nothing when the product does not offer the rewards
        // interface; otherwise it publishes one message and returns true.
        bool ProcessPurchase(Korvel::Framework::Shop::GameProduct& product) override;

    private:
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Runtime::Arena::IBattleProgressService* m_Progress = nullptr;
        Runtime::Cards::Units::IUnitCardsPlayerDatabase* m_UnitCards = nullptr;
    };

    // Grants a product's chest with its positive currencies and rank cards merged into the roll.
    class ProcessCurrencyAndChestBuyAction final
        : public Engine::DataAssetOf<ProcessCurrencyAndChestBuyAction,
                                     Korvel::Framework::Shop::ProcessRewardChestAndCurrencyAction>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ProcessCurrencyAndChestBuyAction, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

    protected:
        // Throws std::invalid_argument when the chest cannot be found among the configured ones,
        // which includes a null chest, or when there is no reward service. It returns true in all
        // other cases, never false.
        bool ProcessRewards(Korvel::Framework::Shop::GameProduct& product,
                            const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* chest,
                            const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override;

    private:
        // Rolls the chest; without it a purchase throws.
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        // Source of the chest definitions. If it is null, the purchase ends in the same exception
        // as an unknown chest.
        Runtime::Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        // May be null; the chest is then rolled for rank 0.
        Runtime::Arena::IBattleProgressService* m_Progress = nullptr;
        Runtime::Cards::Units::IUnitCardsPlayerDatabase* m_UnitCards = nullptr;
        // May be null; the chest then brings no competition points.
        Runtime::Competitions::ICompetitionsService* m_Competitions = nullptr;
    };

    // Grants every currency of the product, also zero and negative ones.
    class ProcessCurrencyBuyAction final
        : public Engine::DataAssetOf<ProcessCurrencyBuyAction, Korvel::Framework::Shop::ProcessRewardsBuyAction>
    {
    protected:
        // Leaves the product itself unused and always returns true, since the framework hands over
        // the rewards already taken from it.
        bool ProcessRewards(Korvel::Framework::Shop::GameProduct& product,
                            const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override;
    };

    // Grants the rolled contents of the product's chest.
    class RewardChestBuyAction final
        : public Engine::DataAssetOf<RewardChestBuyAction, Korvel::Framework::Shop::ProcessRewardChestAction>,
          public Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(RewardChestBuyAction, Runtime::Boothstrap::IInitializableContext);

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

    protected:
        // Runs the same steps as the chest and currency action, with nothing merged into the roll,
        // and throws under the same conditions.
        bool ProcessRewards(Korvel::Framework::Shop::GameProduct& product,
                            const Korvel::Framework::MetaRewards::RewardChest::RewardChestType* chest) override;

    private:
        // Required, like the configuration below; the two pointers after them may be null, giving
        // rank 0 and no competition points.
        Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Runtime::Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Runtime::Arena::IBattleProgressService* m_Progress = nullptr;
        Runtime::Competitions::ICompetitionsService* m_Competitions = nullptr;
    };

    // Enters the four actions into the asset type registry under their class names.
    void RegisterBuyActionTypes();
} // namespace Scripts::Shop::BuyActions
