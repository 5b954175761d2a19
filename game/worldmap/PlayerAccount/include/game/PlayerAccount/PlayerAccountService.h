#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/PlayerAccount/IPlayerAccount.h"
#include "game/PlayerArmy/IArmyHealedAfterBattle.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    struct CombatEndedArgs;
    class PlayerResult;
} // namespace External_Assets::HexCombat::Scripts::Core
namespace Scripts::Events
{
    struct CardChangeArgs;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Map
{
    class IArmyAutoHeal;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Players::PlayerAcount
{
    // Keeps the army in step with the unit cards and with battles: a new player's starting army
    // and spells, a one-stack army topped up, every new unit card a stack (and, past the tutorial arena, in a
    // free slot of the hero), healing paused while the hero's stacks fight, each result logged and
    // the army healed at once after it when an auto-heal runs or there is no arena rank yet; a
    // test battle leaves all of it alone.
    class PlayerAccountService final : public IPlayerAccount,
                                       public Boothstrap::IInitializableContext,
                                       public Korvel::Framework::Core::IStarteable,
                                       public Player::IArmyHealedAfterBattle
    {
    public:
        ENGINE_DECLARE_BASES(PlayerAccountService, IPlayerAccount, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Player::IArmyHealedAfterBattle);

        // std::invalid_argument naming what is missing; the auto-heal may be missing (never active),
        // and so may the spell cards (a new player then starts without spells).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        void OnUnitCardChanged(Scripts::Events::CardChangeArgs args);
        void OnBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext* battle);
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs result);

        bool HealedAtOnceAfter(const External_Assets::HexCombat::Scripts::Core::PlayerResult& result) const override;

    private:
        std::vector<std::shared_ptr<Units::CardUnitStack>> HeroStacks() const;
        bool PastTheTutorialArena() const;
        void GrantStartingSpells();

        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
        Map::IArmyAutoHeal* m_AutoHealService = nullptr;
        Spells::IZelvanSpellCardService* m_SpellCardService = nullptr;
        // The player's result of the last battle whose end healed the army at once.
        std::weak_ptr<const External_Assets::HexCombat::Scripts::Core::PlayerResult> m_HealedAfter;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Players::PlayerAcount
