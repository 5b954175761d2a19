/*
 * Collects the services the card databases need and uses them to work out how a card the player
 * lacks gets unlocked. Take fills the stored pointers, and Unlocking, MaxArenaReached and Describe
 * read them, so Take has to run first. Until then, or when an optional service is absent, there is
 * no unlock table and the highest rank counts as 0.
 */
#include "game/UnitCards/ZelvanPlayerCardsDatabase.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/UnitCards/CardUnlocking.h"

#include <string>

namespace Scripts::Runtime::Cards::Units
{
    Korvel::Framework::Persistence::IPersistenceManager& CardDatabaseServices::Take(
        Boothstrap::IZelvanGameContext& context, const char* database)
    {
        Context = &context;
        auto& locator = context.ServiceLocator();
        PlayerProgress = locator.Get<Arena::IBattleProgressService>();
        ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        // Only this service is mandatory. The fields above are set before the check, so they stay
        // filled when it throws.
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument(std::string("IPersistenceManager service not registered in game context "
                                                    "locator!! while calling Initialize at ") +
                                        database);
        return *manager;
    }

    const Scripts::Cards::CardUnlocking* CardDatabaseServices::Unlocking() const
    {
        return ZelvanConfiguration != nullptr ? ZelvanConfiguration->CardUnlocks() : nullptr;
    }

    int32_t CardDatabaseServices::MaxArenaReached() const
    {
        return PlayerProgress != nullptr ? PlayerProgress->MaxArenaReached() : 0;
    }

    std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard> CardDatabaseServices::Describe(
        const Korvel::Framework::MetaCards::UnOwnedCard& card,
        const std::function<int32_t(const Scripts::Cards::CardUnlocking&, int32_t)>& unlockRank) const
    {
        auto details = std::make_shared<Scripts::Cards::UnOwnedZelvanCard>(card);
        const Scripts::Cards::CardUnlocking* unlocking = Unlocking();
        const int32_t id = card.Id();
        details->UnlockRank =
            unlocking != nullptr ? unlockRank(*unlocking, id) : Scripts::Cards::CardUnlocking::NeverUnlocked;
        // Reaching the rank itself is enough: a card of rank 4 is locked at a highest rank of 3
        // and unlocked at 4.
        details->Unlocked = MaxArenaReached() >= details->UnlockRank;
        details->UnlockInCompetitions = unlocking != nullptr && unlocking->IsUnlockedInCompetitions(id);
        return details;
    }
} // namespace Scripts::Runtime::Cards::Units
