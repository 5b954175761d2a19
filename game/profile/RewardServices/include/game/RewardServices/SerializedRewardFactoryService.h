#pragma once

#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/ISerializedRewardFactory.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Cards
{
    class IHeroCardsService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::Rewards
{
    class IDollarConversionService;
    class IIsNewCardResolver;

    // Serialized rewards into amounts, priced by the dollar conversion at the arena rank; random
    // cards are of the reward's rarity (else of any), random currencies of its category, in the
    // order of the currency settings' saved currencies.
    class SerializedRewardFactoryService final : public ISerializedRewardFactory,
                                                 public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SerializedRewardFactoryService, ISerializedRewardFactory,
                             Boothstrap::IInitializableContext);

        SerializedRewardFactoryService() = default;
        // Over these currencies instead of the currency settings'.
        explicit SerializedRewardFactoryService(
            std::vector<std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>> currencies)
            : m_Currencies(std::move(currencies))
        {
        }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> Create(
            const SerializedReward& reward, Korvel::Framework::Core::Randomization::IRandom& random, int32_t arenaRank,
            ISerializedRewardFilter* filter, const std::string& source) override;

    private:
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetReward(
            const SerializedReward& reward, Korvel::Framework::Core::Randomization::IRandom& random, int32_t arenaRank);

        Spells::IZelvanSpellCardService* m_Spells = nullptr;
        Cards::Units::IZelvanUnitCardService* m_Units = nullptr;
        ::Scripts::Cards::IHeroCardsService* m_Heroes = nullptr;
        IDollarConversionService* m_Dollars = nullptr;
        IIsNewCardResolver* m_IsNew = nullptr;
        std::optional<std::vector<std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>>> m_Currencies;
    };
} // namespace Scripts::Runtime::Rewards
