/*
 * Ties the unit cards, the army, the hero's slots and battle healing together through three
 * messages. Initialize fetches the services and then subscribes; OnStart adds cards, and the
 * resulting change messages come back into OnUnitCardChanged, which builds the stacks, so the
 * subscriptions must exist before the start. The start of a battle pauses healing for the hero's
 * stacks. Its end logs the result, resumes healing and may heal at once, and m_HealedAfter then
 * remembers that result for HealedAtOnceAfter.
 */
#include "game/PlayerAccount/PlayerAccountService.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/ArenaProggresConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IArmyAutoHeal.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Players::PlayerAcount
{
    namespace
    {
        using Korvel::Framework::Core::Messages;
        using Channels = Events::ChannelId;

        // A test battle is fought by no army of the player's and counts for no player.
        bool IsTestBattle(const External_Assets::HexCombat::Scripts::Core::BattleContext* battle)
        {
            // A battle without a context or a setup counts as a real one, so it is still logged
            // and its healing handled.
            return battle != nullptr && battle->Setup != nullptr && battle->Setup->TestBattle;
        }

        // The card that never joins a hero's slots on its own.
        constexpr int32_t CardKeptOutOfHeroSlots = 3;
    } // namespace

    void PlayerAccountService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_UnitCardService = locator.Get<Cards::Units::IZelvanUnitCardService>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        m_AutoHealService = locator.Get<Map::IArmyAutoHeal>();
        m_SpellCardService = locator.Get<Spells::IZelvanSpellCardService>();
        // Stands before the subscriptions, so a failed Initialize adds no handler. The handlers
        // use these five services without testing them again; the two left out of the test are
        // checked where they are used.
        if (m_UnitCardService == nullptr || m_BattleProgress == nullptr || m_PlayerArmy == nullptr ||
            m_PlayerHeroes == nullptr || m_ZelvanConfiguration == nullptr)
            throw std::invalid_argument("The player account needs the unit card service, the battle progress, the "
                                        "player army, the player heroes and the root configuration.");
        m_Messages.Add(Channels::Cards::UNIT_CARD_CHANGED, {this, &PlayerAccountService::OnUnitCardChanged});
        m_Messages.Add(Channels::Combat::BATTLE_STARTED, {this, &PlayerAccountService::OnBattleStarted});
        m_Messages.Add(Channels::Combat::BATTLE_FINISHED, {this, &PlayerAccountService::OnBattleFinished});
    }

    void PlayerAccountService::DeInitialize()
    {
        // Only the subscriptions end here; the service pointers keep their values.
        m_Messages.Stop();
    }

    // Only an army of no stacks or of one stack is touched. With two or more stacks nothing is
    // added, even if they are smaller than the defaults.
    void PlayerAccountService::OnStart()
    {
        const auto& defaults = m_ZelvanConfiguration->DefaultCards();
        Units::UnitCardArmy& army = m_PlayerArmy->Army();
        if (army.Count() == 0)
        {
            // Each card added reaches OnUnitCardChanged at once and becomes a stack.
            for (const auto& entry : defaults)
                m_UnitCardService->AddZelvanCard(entry.CardId(), entry.Amount());
            // Comes before the hero test, so a player without a hero still receives the spells.
            GrantStartingSpells();
            if (m_PlayerHeroes->PlayerHero() == nullptr)
            {
                LoggingConfiguration::GetLogger<PlayerAccountService>().Error(
                    "The starting army has no hero to lead it: no hero is owned.");
                return;
            }
            // Positions start at 1 because of the increment before use: two stacks take positions
            // 1 and 2. Stacks are placed in army order, without the arena, fraction and card tests
            // that OnUnitCardChanged makes.
            int32_t position = 0;
            for (const auto& stack : m_PlayerArmy->Army())
                m_PlayerHeroes->AddUnitToHero(stack->UnitTemplate()->Id(), ++position);
        }
        else if (army.Count() == 1)
        {
            const auto& stack = army[0];
            for (const auto& entry : defaults)
                if (entry.CardId() == stack->UnitTemplate()->Id())
                {
                    // Only the shortfall is added: with a default amount of 20 and 12 in the
                    // stack, 8 cards are added, and with 20 or more none are. A single stack of a
                    // card outside the defaults is left as it is.
                    if (stack->Count() < entry.Amount())
                        m_UnitCardService->AddZelvanCard(entry.CardId(), entry.Amount() - stack->Count());
                    break;
                }
        }
    }

    void PlayerAccountService::GrantStartingSpells()
    {
        if (m_SpellCardService == nullptr)
            return;
        const auto owned = m_SpellCardService->GeOwnedCards();
        for (const auto& entry : m_ZelvanConfiguration->DefaultSpells())
        {
            const bool has =
                std::any_of(owned.begin(), owned.end(),
                            [&entry](const auto& card) { return card != nullptr && card->Id() == entry.CardId(); });
            // Entries with a negative id are skipped. A spell already owned is not topped up, even
            // if the player has fewer than the default amount.
            if (entry.CardId() >= 0 && !has)
                m_SpellCardService->AddZelvanCard(entry.CardId(), entry.Amount());
        }
    }

    bool PlayerAccountService::PastTheTutorialArena() const
    {
        // Either condition is enough: rank 0 passes once the needed wins are reached, and rank 1
        // passes with fewer wins.
        const auto& progress = m_BattleProgress->Progress();
        return progress.ArenaProgres.ArenaRank > 0 ||
               progress.BattlesWon >= Arena::ProgresConstants::TutorialArenaWinsNeeded;
    }

    // Applies one kind of change per message, tested in the order new card, count, variant. A new
    // card's CountChange is therefore not used, and a count change of 1 or more hides a new
    // variant in the same message. A change with neither, such as a CountChange of -2 alone,
    // leaves the army alone but is still published.
    void PlayerAccountService::OnUnitCardChanged(Scripts::Events::CardChangeArgs args)
    {
        const auto card = m_UnitCardService->GetZelvanCard(args.CardId);
        if (card == nullptr)
        {
            LoggingConfiguration::GetLogger<PlayerAccountService>().Error(
                "A change of unit card {} reached the army, but the player has no such card.", args.CardId);
            return;
        }
        if (args.IsNew)
        {
            auto stack = std::make_shared<Units::CardUnitStack>();
            // The template is set before the stack joins the army, and the fraction test below
            // reads it too.
            stack->SetUnitTemplate(m_UnitCardService->GetPlayerUnitTemplate(args.CardId));
            const int32_t count = card->CurrentState() != nullptr ? card->CurrentState()->Count() : 0;
            stack->SetCount(count);
            // The new stack starts full: a card with a count of 5 gives 5 of 5, and one without a
            // current state gives 0 of 0.
            stack->SetMaxCount(count);
            m_PlayerArmy->AddStack(stack);

            const auto* hero = m_PlayerHeroes->PlayerHero();
            const int32_t freeSlot = m_PlayerHeroes->GetFreeSlotPosition();
            // The null tests must stay in front, since the fraction test goes through
            // hero->Hero(). A slot of -1 means that none is free. If a condition fails, the card
            // still has its stack in the army but gets no slot here.
            if (hero != nullptr && hero->Hero() != nullptr && PastTheTutorialArena() && freeSlot != -1 &&
                args.CardId != CardKeptOutOfHeroSlots &&
                Heroes::SameFraction(stack->UnitTemplate()->UnitFraction(), hero->Hero()->GetFraction()))
                m_PlayerHeroes->AddUnitToHero(args.CardId, freeSlot);
        }
        else if (args.CountChange >= 1)
            m_PlayerArmy->ChangeStack(*card, args.CountChange);
        else if (args.NewVariant >= 1)
            m_PlayerArmy->ChangeVariant(*card, args.NewVariant);

        // Published after the army and the slots are updated, so listeners find the new state. The
        // message carries the address of a local, which is gone once this method returns.
        auto change = Scripts::Events::PlayerCardsChangeArgs::Create(*card, args.IsNew);
        Messages::Publish(Channels::Cards::PLAYER_CARD_CHANGED, &change);
    }

    // Returns an own list of shared pointers: the stacks are the hero's own, but the list stays as
    // it was if the hero's slots change later. It is empty without a hero or without units.
    std::vector<std::shared_ptr<Units::CardUnitStack>> PlayerAccountService::HeroStacks() const
    {
        std::vector<std::shared_ptr<Units::CardUnitStack>> stacks;
        if (const auto* hero = m_PlayerHeroes->PlayerHero(); hero != nullptr && hero->Units != nullptr)
            for (const auto& stack : *hero->Units)
                stacks.push_back(stack);
        return stacks;
    }

    void PlayerAccountService::OnBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext* battle)
    {
        if (IsTestBattle(battle))
            return;
        m_PlayerArmy->Healing().PauseHealing(HeroStacks());
    }

    void PlayerAccountService::OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs result)
    {
        if (IsTestBattle(result.BattleContext))
            return;
        // Logged before the rank is read below, so the healing decision uses the progress as it
        // stands after this battle.
        m_BattleProgress->LogResult(result.PlayerWin);
        const auto stacks = HeroStacks();
        m_PlayerArmy->Healing().ResumeHealing(stacks);
        // Cleared before the early return, so that a battle without healing does not leave the
        // result of an earlier one in place.
        m_HealedAfter.reset();
        const bool autoHeal = m_AutoHealService != nullptr && m_AutoHealService->IsAutoHealActive();
        // At rank 0 the army is healed with or without an auto-heal. At rank 2 it is healed only
        // while the auto-heal is active.
        if (!autoHeal && m_BattleProgress->Progress().ArenaProgres.ArenaRank != 0)
            return;
        m_PlayerArmy->Healing().HealArmy(stacks);
        // The first entry is taken as the player's result. With no context or no results the army
        // is still healed, but nothing is remembered.
        if (result.BattleContext != nullptr && !result.BattleContext->Result.Result.empty())
            m_HealedAfter = result.BattleContext->Result.Result.front();
    }

    bool PlayerAccountService::HealedAtOnceAfter(
        const External_Assets::HexCombat::Scripts::Core::PlayerResult& result) const
    {
        // Compares identity, not content: a copy with equal values does not match. If nothing was
        // remembered or the result is gone, lock gives null, which equals no object's address.
        return m_HealedAfter.lock().get() == &result;
    }
} // namespace Scripts::Runtime::Players::PlayerAcount
