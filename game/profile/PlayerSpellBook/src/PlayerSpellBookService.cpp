/*
 * Answers a spell card change in two steps: the spell list is rebuilt from the owned cards, then a
 * player card change is published. Initialize stores the service that both steps read and
 * subscribes the handler that runs them.
 */
#include "game/PlayerSpellBook/PlayerSpellBookService.h"

#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/SpellCards/IZelvanSpellCardService.h"

#include <stdexcept>

namespace Scripts::Runtime::Player
{
    namespace
    {
        using Korvel::Framework::Core::Messages;
        using Handler = Engine::Delegate<void(Scripts::Events::CardChangeArgs)>;
    } // namespace

    void PlayerSpellBookService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* spellCards = context.ServiceLocator().Get<Spells::IZelvanSpellCardService>();
        if (spellCards == nullptr)
            throw std::invalid_argument("The spell book needs the spell card service.");
        Initialize(*spellCards);
    }

    void PlayerSpellBookService::Initialize(Spells::IZelvanSpellCardService& spellCards)
    {
        m_SpellCardService = &spellCards;
        // A repeated Initialize while listening swaps the service but adds no second handler,
        // which would rebuild and publish twice for one change.
        if (!m_Listening.Active())
            m_Listening.Add(Events::ChannelId::Cards::SPELL_CARD_CHANGED,
                            Handler(this, &PlayerSpellBookService::OnSpellCardChanged));
    }

    void PlayerSpellBookService::DeInitialize()
    {
        m_Listening.Stop();
    }

    std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> PlayerSpellBookService::PlayerSpellCards()
    {
        return m_SpellCardService->GeOwnedCards();
    }

    void PlayerSpellBookService::Refresh()
    {
        std::vector<std::shared_ptr<Spells::DynamicHeroSpell>> spells;
        // Null cards are skipped, so there can be fewer spells than entries returned here.
        for (const auto& card : m_SpellCardService->GeOwnedCards())
            if (card != nullptr)
                spells.push_back(
                    std::make_shared<Spells::DynamicHeroSpell>(m_SpellCardService->GetHeroSpell(card->Id())));
        // Put in place only when complete: if making a spell throws, the previous list stays.
        m_PlayerSpells = std::move(spells);
    }

    void PlayerSpellBookService::OnSpellCardChanged(Scripts::Events::CardChangeArgs change)
    {
        const auto card = m_SpellCardService->GetZelvanCard(change.CardId);
        // Runs before the publish so that a listener reading PlayerSpells sees the new list, and
        // also when the changed card was not found, where nothing is published.
        Refresh();
        if (card == nullptr)
            return;
        auto args = Scripts::Events::PlayerCardsChangeArgs::Create(*card, change.IsNew);
        // The message carries a pointer to a local, so a listener that keeps the arguments has to
        // copy them.
        Messages::Publish(Events::ChannelId::Cards::PLAYER_CARD_CHANGED, &args);
    }
} // namespace Scripts::Runtime::Player
