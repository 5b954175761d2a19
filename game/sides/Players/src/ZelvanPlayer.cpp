/*
 * Runs one side of a battle by passing events on to the brain that picks the moves, to the
 * optional player effects and to the ability effects made from the hero. Initialize takes those
 * abilities from the hero, so a hero must be set before it runs. The combat and turn hooks await
 * the abilities one by one in list order, while a unit's death starts them without awaiting.
 * SpellCast sets a flag that OnTurnStart clears, and CanCast reads it together with the hero's
 * mana.
 */
#include "game/Players/ZelvanPlayer.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Units/StatBuffs.h"

#include <exception>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;

        // The death hooks of a snapshot of the effects, one after the other. Owns what it
        // needs, so it outlives nothing it touches but the battle.
        Engine::Task<void> RunUnitDied(std::vector<std::shared_ptr<IHeroAbilityEffect>> effects, BattleContext* context,
                                       IUnit* unit, Engine::Logger log, std::string side)
        {
            std::string failure;
            try
            {
                // The try wraps the whole loop, so the first hook that throws ends the pass: with
                // effects A, B and C and a throw in B, C is not called.
                for (const auto& effect : effects)
                    co_await effect->OnUnitDied(*context, unit);
            }
            catch (const std::exception& error)
            {
                failure = error.what();
            }
            catch (...)
            {
                failure = "unknown error";
            }
            if (!failure.empty())
                log.Error("A hero ability of {} failed on a unit's death: {}", side, failure);
        }
    } // namespace

    ZelvanPlayer::ZelvanPlayer() : Log(LoggingConfiguration::GetLogger<ZelvanPlayer>()) {}

    ZelvanPlayer::ZelvanPlayer(std::shared_ptr<IPlayerBrain> brain) : ZelvanPlayer()
    {
        m_PlayerBrain = std::move(brain);
    }

    void ZelvanPlayer::SetPlayerEffects(const BasicEffects& effectsSetup)
    {
        m_PlayerEffects = PlayerGameEffects::Create(effectsSetup);
    }

    void ZelvanPlayer::Initialize(::Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The new list replaces the old one. Effects without the context interface stay in it and
        // are just skipped by the loop.
        m_HeroAbilities = playerHero->CreateAbilityEffects();
        for (const auto& effect : m_HeroAbilities)
            if (auto* initializable =
                    dynamic_cast<::Scripts::Runtime::Boothstrap::IInitializableContext*>(effect.get()))
                initializable->Initialize(context);
    }

    void ZelvanPlayer::OnUpdate()
    {
        m_PlayerBrain->OnUpdate();
    }

    // With 3 mana and costs of 5 and 3, the first spell is passed over and the second qualifies,
    // since an equal cost is enough. No book, or one with only null entries, gives false.
    bool ZelvanPlayer::CanCast() const
    {
        if (m_SpellCastThisTurn)
            return false;
        const auto* book = playerHero->Spells();
        if (book == nullptr)
            return false;
        const int mana = playerHero->CurrentMana();
        for (const auto& spell : *book)
            if (spell != nullptr && spell->ManaCost() <= mana)
                return true;
        return false;
    }

    Engine::Task<void> ZelvanPlayer::OnStartCombat(BattleContext& context, Engine::CancellationToken)
    {
        // Collected before the first await, so units that a hook adds are not part of this pass.
        // With effects A and B and units 1 and 2 the order is A1, A2, A's start, B1, B2, B's
        // start.
        std::vector<IUnit*> units;
        if (context.Units != nullptr)
            for (IUnit* unit : *context.Units)
                if (unit->PlayerNumber() == m_PlayerNumber)
                    units.push_back(unit);
        m_PlayerBrain->InitializeBattle(context);
        // The local copy keeps the effects alive and the loop valid if the member list is replaced
        // while a hook is suspended.
        const auto effects = m_HeroAbilities;
        for (const auto& effect : effects)
        {
            for (IUnit* unit : units)
                co_await effect->OnUnitEnteredBattle(unit, this);
            co_await effect->OnCombatStart(context, this);
        }
        // The hero's bonuses are read after this point, so changes the start hooks made to his
        // properties count.
        playerHero->RefreshMana();
        for (IUnit* unit : units)
            ApplyHeroBuffs(unit);
    }

    Engine::Task<void> ZelvanPlayer::OnTurnStart(BattleContext& context, Engine::CancellationToken)
    {
        m_SpellCastThisTurn = false;
        if (m_PlayerEffects != nullptr)
            m_PlayerEffects->OnNewTurn(*this);
        const auto effects = m_HeroAbilities;
        for (const auto& effect : effects)
            co_await effect->OnTurnStart(context, this, Engine::CancellationToken::None());
    }

    Engine::Task<void> ZelvanPlayer::OnTurnEnd(BattleContext& context, Engine::CancellationToken)
    {
        const auto effects = m_HeroAbilities;
        for (const auto& effect : effects)
            co_await effect->OnTurnEnd(context, this);
    }

    Engine::Task<void> ZelvanPlayer::OnEndCombat(BattleContext& context, Engine::CancellationToken)
    {
        // The brain is released first and the hero's modifiers are cleared last, so the end hooks
        // still run with the modifiers in place.
        m_PlayerBrain->DeInitializeBattle(context);
        const auto effects = m_HeroAbilities;
        for (const auto& effect : effects)
            co_await effect->OnCombatEnd(context, this);
        if (Players::Hero* hero = playerHero->Hero())
            hero->Stats.ClearModifiers();
    }

    Engine::Task<void> ZelvanPlayer::OnBeforeUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                           Engine::CancellationToken token)
    {
        // Player effects may be absent. This is no coroutine: the caller gets the effects' own
        // task, or an empty one.
        if (m_PlayerEffects == nullptr)
            return {};
        return m_PlayerEffects->OnBeforeUnitPlayAsync(context, *this, unit, token);
    }

    Engine::Task<void> ZelvanPlayer::OnAfterUnitPlayAsync(BattleContext& context, IUnit* unit,
                                                          Engine::CancellationToken token)
    {
        if (m_PlayerEffects == nullptr)
            return {};
        return m_PlayerEffects->OnAfterUnitPlayAsync(context, *this, unit, token);
    }

    Engine::Task<void> ZelvanPlayer::OnUnitAttackAsync(BattleContext& context, IUnit* attacker, IUnit* defender,
                                                       AttackResultPtr resultModification)
    {
        if (m_PlayerEffects == nullptr)
            return {};
        return m_PlayerEffects->OnUnitAttackAsync(context, *this, attacker, defender, std::move(resultModification));
    }

    void ZelvanPlayer::OnUnitDied(BattleContext& context, IUnit* unit)
    {
        // The list and the logger are copied, because the coroutine may go on after this call
        // returns. Context and unit are plain pointers and must stay alive until it ends.
        RunUnitDied(m_HeroAbilities, &context, unit, Log, "side " + std::to_string(m_PlayerNumber)).Forget();
    }

    // Mana and flag change before the event, so listeners see the state after the cast: 5 mana and
    // a cost of 3 leave 2. A null spell costs nothing but still uses up the turn's cast.
    void ZelvanPlayer::SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
    {
        if (spell != nullptr)
            playerHero->SetCurrentMana(playerHero->CurrentMana() - spell->ManaCost());
        m_SpellCastThisTurn = true;
        m_OnSpellCast.Invoke(this, spell);
    }

    // The old brain leaves the battle before the new one enters, and the new one learns its side
    // before it is set up. The move comes last because it empties the parameter, which must not be
    // null.
    void ZelvanPlayer::SwapBrain(BattleContext& context, std::shared_ptr<IPlayerBrain> brain)
    {
        if (m_PlayerBrain != nullptr)
            m_PlayerBrain->DeInitializeBattle(context);
        brain->SetPlayer(m_PlayerNumber);
        brain->InitializeBattle(context);
        m_PlayerBrain = std::move(brain);
    }

    Engine::Task<void> ZelvanPlayer::Play(BattleContext& context, Engine::CancellationToken token)
    {
        return m_PlayerBrain->PlayAsync(context, token);
    }

    // Reads the bonuses at the time of the call; a bonus of 0 still adds its buff.
    void ZelvanPlayer::ApplyHeroBuffs(IUnit* unit)
    {
        using ::Scripts::Runtime::Units::AttackBuff;
        using ::Scripts::Runtime::Units::DefenseBuff;
        auto& properties = playerHero->Properties();
        const int attack = properties[HeroPropertyType::AttackBonus].IntValue();
        const int defense = properties[HeroPropertyType::DefenseBonus].IntValue();
        unit->AddBuff(std::make_shared<AttackBuff>(-1, attack, -1.0f, nullptr), true);
        unit->AddBuff(std::make_shared<DefenseBuff>(-1, defense, -1.0f, nullptr), true);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
