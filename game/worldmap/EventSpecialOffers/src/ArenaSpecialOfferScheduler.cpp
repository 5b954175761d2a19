/*
 * Picks a random offer for the arena the player has just reached, or for the first arena once a
 * certain score is earned. Both message handlers write the wanted rank into m_ArenaOfferToAdd, and
 * OnGetNewOffer consumes it, reports the result and resets it to -1. As there is a single slot, a
 * later event replaces a rank not yet used. The scheduler also starts and ends the purchase-tier
 * offers inside each setting, which need the game context.
 */
#include "game/EventSpecialOffers/ArenaSpecialOfferScheduler.h"

#include "engine/core/Random.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/Messages.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;

    namespace
    {
        // Gives each entry the same chance and null for an empty list. An entry that occurs twice
        // is twice as likely.
        template <typename T> std::shared_ptr<T> PickUniform(const std::vector<std::shared_ptr<T>>& items)
        {
            if (items.empty())
                return nullptr;
            return items[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(items.size())))];
        }
    } // namespace

    void ArenaSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext&, SpecialOfferPayload&)
    {
        m_Messages->Add(ChannelId::ARENA_MOVED, {this, &ArenaSpecialOfferScheduler::HandleArenaChanged});
        m_Messages->Add(ChannelId::SCORE_EARNED, {this, &ArenaSpecialOfferScheduler::HandleScoreEarned});
    }

    void ArenaSpecialOfferScheduler::OnDeinitialize()
    {
        m_Messages->Stop();
    }

    namespace
    {
        using TierOfferInit = Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>;

        // The purchase-tier offers of the settings that need the game's services.
        std::vector<TierOfferInit*> TierOffers(const ArenaSpecialOfferSettings& setting)
        {
            // The pointers don't own the offers; they stay valid only while the setting keeps
            // them, so the list is built afresh for each use. A null offer is skipped because
            // dynamic_cast of a null pointer gives null.
            std::vector<TierOfferInit*> offers;
            for (const ArenaSpecialOfferDefinition& definition : setting.Definitions())
                for (const auto& offer : definition.NewOffers)
                    if (dynamic_cast<Korvel::Framework::Shop::SpecialOffers::IPurchaseTierSpecialOffer*>(offer.get()))
                        if (auto* initializable = dynamic_cast<TierOfferInit*>(offer.get()))
                            offers.push_back(initializable);
            return offers;
        }
    } // namespace

    void ArenaSpecialOfferScheduler::OnInitializeSetting(ArenaSpecialOfferSettings* setting,
                                                         Boothstrap::IZelvanGameContext* context)
    {
        // Checked first because the setting is dereferenced to find its offers and the context is
        // passed on by reference.
        if (setting == nullptr || context == nullptr)
            return;
        for (TierOfferInit* offer : TierOffers(*setting))
            offer->Initialize(*context);
    }

    void ArenaSpecialOfferScheduler::OnDeinitializeSetting(ArenaSpecialOfferSettings& setting)
    {
        // Finds the offers again through the same filter as the start, so the pairing holds only
        // if the setting's definitions haven't changed in between.
        for (TierOfferInit* offer : TierOffers(setting))
            offer->DeInitialize();
    }

    void ArenaSpecialOfferScheduler::HandleArenaChanged(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        // Rank 1 is left to HandleScoreEarned. MaxReached is stored, so the offer follows the
        // highest arena reached.
        if (args != nullptr && args->IsNewArena && args->MaxReached > 1)
            m_ArenaOfferToAdd = args->MaxReached;
    }

    void ArenaSpecialOfferScheduler::HandleScoreEarned(int32_t score)
    {
        // Both bounds are exclusive. With m_FirstOfferScore at 100, scores from 96 to 104 request
        // rank 1, while 95 and 105 don't.
        if (m_FirstOfferScore - 5 < score && score < m_FirstOfferScore + 5)
            m_ArenaOfferToAdd = 1;
    }

    std::shared_ptr<ISpecialOffer> ArenaSpecialOfferScheduler::OnGetNewOffer(ArenaSpecialOfferSettings& setting,
                                                                             const SpecialOfferList&,
                                                                             const SpecialOfferList&)
    {
        std::shared_ptr<ISpecialOffer> offer;
        const auto& definitions = setting.Definitions();
        // The first definition of the rank wins; further ones with the same rank are ignored.
        const auto definition =
            std::find_if(definitions.begin(), definitions.end(),
                         [&](const ArenaSpecialOfferDefinition& entry) { return entry.Rank == m_ArenaOfferToAdd; });
        if (definition != definitions.end())
            offer = PickUniform(definition->NewOffers);
        // Published before the reset, while the rank is still known, and also when nothing was
        // found, in which case "-" takes the place of the offer id.
        Messages::Publish(ChannelId::ASS_ARENA_INFO, m_ArenaOfferToAdd, offer != nullptr ? offer->Id() : "-");
        // Cleared even if no offer was found, so a rank without a definition isn't asked for again
        // until another event sets it.
        m_ArenaOfferToAdd = -1;
        return offer;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
