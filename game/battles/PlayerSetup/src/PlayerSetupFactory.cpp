/*
 * Builds the player's and the opponent's battle sides from the services stored by Initialize. A
 * side is made in two layers: a participant with brain, name, number, hero and effects, then a
 * set-up around it with the stacks and the army score. The battle hero is created anew for each
 * participant, whereas the stacks are shared with the hero they come from. Each service is tested
 * before use, so a missing one leaves its part of the side out and does not stop the build.
 */
#include "game/PlayerSetup/PlayerSetupFactory.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::PlayerSetup
{
    // Only collects the services; the other overload does the storing, so both ways of
    // initialising end in the same state.
    void PlayerSetupFactory::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        PlayerSetupServices services;
        services.Heroes = locator.Get<Player::IPlayerHeroes>();
        services.Details = locator.Get<Player::IPlayerDetails>();
        services.PowerCalculator = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        services.SpellBook = locator.Get<Player::IPlayerSpellBook>();
        services.UnitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        services.LeaderBoard = locator.Get<IPlayerLeaderBoardService>();
        Initialize(context, services);
    }

    void PlayerSetupFactory::Initialize(Boothstrap::IZelvanGameContext& context, const PlayerSetupServices& services)
    {
        // Kept by address for GetDefaultAutoFightBrain, so the context must outlive its use here.
        m_Context = &context;
        m_Services = services;
    }

    std::shared_ptr<CardZelvanPlayerSetup> PlayerSetupFactory::ConstructDefaultPlayerSetup(int playerNumber)
    {
        auto setup = std::make_shared<CardZelvanPlayerSetup>();
        Scripts::Cards::CardsPlayerHero* hero =
            m_Services.Heroes != nullptr ? m_Services.Heroes->PlayerHero() : nullptr;
        // Comes before the battle hero is created and the score computed, so that both work after
        // the owned stacks have their current templates.
        if (hero != nullptr && hero->Units != nullptr)
            RefreshUnitTemplates(hero->Units->Army());
        auto player = ConstructZelvanPlayer(playerNumber, Username());
        setup->SetPlayer(player);
        // Only player 0 keeps losses after the battle; a side built for player 1 from the same
        // hero does not.
        setup->SetPersistLoses(playerNumber == 0);
        // The hero's own stacks: losses written back reach the owned army.
        if (hero != nullptr && hero->Units != nullptr)
            setup->Units = hero->Units->SharedStacks();
        // Without the heroes service the set-up's own default size stays.
        if (m_Services.Heroes != nullptr)
            setup->SetMaxArmySize(m_Services.Heroes->HeroUnitSlots());
        // Scores the battle hero, not the owned one, so the player's spells are already in its
        // book. Without a hero the score is left alone.
        if (m_Services.PowerCalculator != nullptr && player->PlayerHero() != nullptr)
            setup->SetPlayerArmyScore(m_Services.PowerCalculator->ComputeHeroArmyScore(player->PlayerHero()));
        return setup;
    }

    std::shared_ptr<CardZelvanPlayerSetup> PlayerSetupFactory::ConstructDefaultOpponent(
        int playerNumber, const GeneratedOpponent& opponent, std::optional<std::string> opponentName)
    {
        auto setup = std::make_shared<CardZelvanPlayerSetup>();
        // Only a missing name is replaced: an empty string passed by the caller has a value and is
        // kept. After this step the optional is always filled, which the dereference below relies
        // on.
        if (!opponentName.has_value())
            opponentName =
                m_Services.LeaderBoard != nullptr ? m_Services.LeaderBoard->GetRandomOpponentName() : std::string();
        setup->SetPlayer(ConstructDefaultOpponentPlayer(playerNumber, opponent, *opponentName));
        if (opponent.OpponentHero != nullptr)
        {
            // The score is taken from the generated hero itself, not from the battle hero made for
            // the participant.
            if (m_Services.PowerCalculator != nullptr)
                setup->SetPlayerArmyScore(
                    m_Services.PowerCalculator->ComputeHeroArmyScore(opponent.OpponentHero.get()));
            // The qualified name picks the Units member of the CardsPlayerHero base, whatever a
            // derived class may declare under that name. The stacks are shared with the generated
            // opponent, not copied.
            if (opponent.OpponentHero->CardsPlayerHero::Units != nullptr)
                setup->Units = opponent.OpponentHero->CardsPlayerHero::Units->SharedStacks();
        }
        setup->SetShowHero(opponent.ShowHero);
        return setup;
    }

    std::shared_ptr<PlayerSetupFactory::ZelvanPlayer> PlayerSetupFactory::ConstructDefaultZelvanPlayer(int playerNumber)
    {
        return ConstructZelvanPlayer(playerNumber, Username());
    }

    std::shared_ptr<PlayerSetupFactory::IPlayerBrain> PlayerSetupFactory::GetDefaultAutoFightBrain()
    {
        // Both are needed: the asset makes the brain and the context is what it makes it from. The
        // failure is logged and answered with null, so callers have to test the result.
        if (!DefaultPlayerAutoFightBrain || m_Context == nullptr)
        {
            LoggingConfiguration::GetLogger<PlayerSetupFactory>().Error(
                "No auto-fight brain: the factory has no brain set-up or is not initialised.");
            return nullptr;
        }
        // No player number is set here; whoever takes the brain assigns it, as GetOpponentBrain
        // does.
        return DefaultPlayerAutoFightBrain->GetAIBrain(*m_Context);
    }

    std::shared_ptr<PlayerSetupFactory::IPlayerBrain> PlayerSetupFactory::GetDefaultHumanBrain()
    {
        auto brain =
            std::make_shared<External_Assets::HexCombat::Scripts::Core::PlayerInput::PlayerInputStateMachineBrain>();
        // Fixed to player 0. For another side ConstructZelvanPlayer makes a brain with the number
        // it is given.
        brain->SetPlayer(0);
        return brain;
    }

    void PlayerSetupFactory::RefreshUnitTemplates(StackList& stacks)
    {
        if (m_Services.UnitCards == nullptr)
            return;
        // Each template is looked up again by its own id, so a stack keeps its unit and its count
        // while the template is replaced. Empty entries and stacks without a template are skipped.
        for (const auto& stack : stacks)
            if (stack != nullptr && stack->UnitTemplate() != nullptr)
                stack->SetUnitTemplate(m_Services.UnitCards->GetPlayerUnitTemplate(stack->UnitTemplate()->Id()));
    }

    std::shared_ptr<PlayerSetupFactory::ZelvanPlayer> PlayerSetupFactory::ConstructZelvanPlayer(
        int playerNumber, const std::string& playerName)
    {
        auto brain =
            std::make_shared<External_Assets::HexCombat::Scripts::Core::PlayerInput::PlayerInputStateMachineBrain>();
        // Brain and player each hold the number, so both are set from the same argument.
        brain->SetPlayer(playerNumber);
        auto player = std::make_shared<ZelvanPlayer>(brain);
        player->SetPlayerName(playerName);
        player->SetPlayerNumber(playerNumber);
        Scripts::Cards::CardsPlayerHero* owned =
            m_Services.Heroes != nullptr ? m_Services.Heroes->PlayerHero() : nullptr;
        // Without an owned hero the participant is still returned, with brain, name, number and
        // effects.
        if (owned != nullptr)
        {
            auto hero = Scripts::Cards::GamePlayHero::Create(*owned);
            // The spells come from the player's spell book service and go into the battle hero's
            // book before the player receives the hero.
            if (m_Services.SpellBook != nullptr)
                hero->Spells()->Setup(m_Services.SpellBook->PlayerSpells());
            player->ChangeHero(hero);
        }
        ApplyEffects(*player);
        return player;
    }

    std::shared_ptr<PlayerSetupFactory::ZelvanPlayer> PlayerSetupFactory::ConstructDefaultOpponentPlayer(
        int playerNumber, const GeneratedOpponent& opponent, const std::string& name)
    {
        // The brain may be null here, when the opponent has none and the default cannot be made.
        auto player = std::make_shared<ZelvanPlayer>(GetOpponentBrain(opponent, playerNumber));
        player->SetPlayerName(name);
        player->SetPlayerNumber(playerNumber);
        if (opponent.OpponentHero != nullptr)
        {
            auto hero = Scripts::Cards::GamePlayHero::Create(*opponent.OpponentHero);
            // The opponent's spells come from the generated hero's own book; the player's spell
            // book service plays no part on this side.
            hero->Spells()->Setup(opponent.OpponentHero->Spells()->Spells());
            player->ChangeHero(hero);
        }
        player->Type = opponent.Type;
        ApplyEffects(*player);
        return player;
    }

    std::shared_ptr<PlayerSetupFactory::IPlayerBrain> PlayerSetupFactory::GetOpponentBrain(
        const GeneratedOpponent& opponent, int playerNumber)
    {
        // A brain the opponent brings wins over the default one. It is the same object, not a
        // copy, so the number set below is also seen through the opponent.
        std::shared_ptr<IPlayerBrain> brain =
            opponent.PlayingBrain != nullptr ? opponent.PlayingBrain : GetDefaultAutoFightBrain();
        if (brain != nullptr)
            brain->SetPlayer(playerNumber);
        return brain;
    }

    // Both branches of the conditional yield a BasicEffects value, so the player is given a copy
    // and not the shared asset itself.
    void PlayerSetupFactory::ApplyEffects(ZelvanPlayer& player) const
    {
        // Without a designer set the side still gets its (empty) effects.
        player.SetPlayerEffects(BasicHeroEffects ? *BasicHeroEffects.Get()
                                                 : External_Assets::HexCombat::Scripts::Core::Players::BasicEffects());
    }

    // Without the details service the name is empty, which the player's side then carries as it
    // is.
    std::string PlayerSetupFactory::Username() const
    {
        return m_Services.Details != nullptr ? m_Services.Details->Username() : std::string();
    }
} // namespace Scripts::Runtime::PlayerSetup
