#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/MetaCards/CardsUgradeDetails.h"
#include "framework/MetaCards/UnOwnedCard.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Cards/ZelvanCardUpgradeDetails.h"
#include "game/UnitCards/MigratingCardsDatabase.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Cards
{
    class CardUnlocking;
}

namespace Scripts::Runtime::Cards::Units
{
    // What the unit and spell card databases share with each other: they start at priority 2,
    // take the persistence manager, the battle progress and the root configuration from the
    // context, read their upgrade rules from a designer asset, and describe the cards the player
    // lacks with the arena rank that unlocks them.
    struct CardDatabaseServices
    {
        Configuration::IZelvanConfiguration* ZelvanConfiguration = nullptr;
        Arena::IBattleProgressService* PlayerProgress = nullptr;
        Boothstrap::IZelvanGameContext* Context = nullptr;

        // Takes the services from the context; the persistence manager must be there.
        Korvel::Framework::Persistence::IPersistenceManager& Take(Boothstrap::IZelvanGameContext& context,
                                                                  const char* database);
        // The arena's unlock table, or null.
        const Scripts::Cards::CardUnlocking* Unlocking() const;
        int32_t MaxArenaReached() const;
        // The unlock data of a card not owned: its rank by `unlockRank`, unlocked when the highest
        // rank reached is at least that, and whether competitions unlock it.
        std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard> Describe(
            const Korvel::Framework::MetaCards::UnOwnedCard& card,
            const std::function<int32_t(const Scripts::Cards::CardUnlocking&, int32_t)>& unlockRank) const;
    };

    template <typename TDatabase>
    class ZelvanPlayerCardsDatabase : public MigratingCardsDatabase<TDatabase>, public Boothstrap::IInitializableContext
    {
    public:
        int32_t Priority() const override { return 2; }

        Korvel::Framework::MetaCards::IGameCardCalculations& UpgradeCalculations() override
        {
            if (auto* details = upgradeCalculationsDetails.Get())
                return *details;
            throw std::logic_error("The card database " + this->Key() + " has no upgrade details.");
        }

        void Initialize(Boothstrap::IZelvanGameContext& context) override
        {
            this->RegisterToManager(m_Services.Take(context, "a card database"));
        }
        void DeInitialize() override {}

        // Designer fields: the upgrade table by rarity that turns old copy counts into levels,
        // and the per-card upgrade rules.
        Engine::AssetLink<Korvel::Framework::MetaCards::CardsUgradeDetails> upgradeCalculations;
        Engine::AssetLink<Scripts::Cards::ZelvanCardUpgradeDetails> upgradeCalculationsDetails;

    protected:
        ZelvanPlayerCardsDatabase() = default;
        ZelvanPlayerCardsDatabase(const ZelvanPlayerCardsDatabase& other)
            : MigratingCardsDatabase<TDatabase>(other), upgradeCalculations(other.upgradeCalculations),
              upgradeCalculationsDetails(other.upgradeCalculationsDetails)
        {
        }

        Korvel::Framework::Core::IGameContext* m_GameContext() const override { return m_Services.Context; }

        // Marks every entry of the base's list unlocked or not for `arenaRank`.
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> UnOwnedAtRank(
            const std::vector<std::shared_ptr<typename TDatabase::CardType>>& allCards, int32_t arenaRank)
        {
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> unowned;
            for (const auto& card : TDatabase::GetUnOwnedCards(allCards))
                if (auto zelvan = std::dynamic_pointer_cast<Scripts::Cards::UnOwnedZelvanCard>(card))
                {
                    zelvan->Unlocked = arenaRank >= zelvan->UnlockRank;
                    unowned.push_back(std::move(zelvan));
                }
            return unowned;
        }

        CardDatabaseServices m_Services;
    };
} // namespace Scripts::Runtime::Cards::Units
