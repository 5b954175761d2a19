#pragma once

#include "game/CombatTesting/CombatFakes.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/CombatTesting/SpellStub.h"
#include "game/Players/HeroAbilityEffectBase.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/SpellContext.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace PlayersTests
{
    using namespace CombatTests;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Core::Players::HeroPropertyType;

    // A side's battle hero over the plain army fakes; its ability effects are handed in.
    class BattleHero final : public Core::Players::BasePlayerHero<FakeStack, FakeArmy>, public Core::IGamePlayHero
    {
    public:
        // Gives the base class a hero from the start, so a test can use the object without setting
        // one.
        BattleHero() { SetHero(std::make_shared<Core::Players::Hero>()); }

        bool IsMaxLevel() const override { return false; }
        ::Scripts::Runtime::Spells::SpellBook* Spells() override { return &Book; }
        std::unordered_map<int, int>& StackPositions() override { return m_Positions; }
        // Inside this class the bare name means this method, so the base's army field needs its
        // qualified name. The base keeps ownership of the army.
        Core::IUnitArmyBase* Units() override { return BasePlayerHero::Units.get(); }
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>>& AbilityEffects() override { return Effects; }
        // Returns a copy of the list, but the effects in it are the same shared objects, so what
        // they record still reaches the test.
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> CreateAbilityEffects() override { return Effects; }
        // Nothing is filtered: an effect added twice is listed twice.
        void AddAbility(std::shared_ptr<Core::IHeroAbilityEffect> effect) override { Effects.push_back(effect); }
        void RemoveAbility(Core::IHeroAbilityEffect*) override {}
        // The qualification matters: without it the method would call itself without end.
        void RefreshMana() override { BasePlayerHero::RefreshMana(); }

        ::Scripts::Runtime::Spells::SpellBook Book;
        std::vector<std::shared_ptr<Core::IHeroAbilityEffect>> Effects;

    private:
        std::unordered_map<int, int> m_Positions;
    };

    class TestDefinition final
        : public Engine::DataAssetOf<TestDefinition, ::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>
    {
    public:
        // The cast drops the fraction, so a value of 2.7 at level 3 reads "value 2 level 3".
        std::string GetDescription(Core::IPlayerHero*, float value, int level) const override
        {
            return "value " + std::to_string(static_cast<int>(value)) + " level " + std::to_string(level);
        }
        // Answers with no effect, since tests build their effects directly and hand them to the
        // hero.
        std::shared_ptr<Core::IHeroAbilityEffect> CreateAbility(std::shared_ptr<Core::Players::HeroAbilitySetup>, int,
                                                                float) const override
        {
            return nullptr;
        }
    };

    // An ability effect that writes its hooks to the log; a hook can be made to run extra work
    // or fail.
    class RecordingEffect final : public Core::Players::HeroAbilityEffectBase<TestDefinition>
    {
    public:
        // The log may be null, in which case nothing is written; otherwise it must outlive the
        // effect.
        RecordingEffect(std::string name, CallLog* log)
            : HeroAbilityEffectBase(std::make_shared<TestDefinition>(), nullptr, 2, 5.0f), Name(std::move(name)),
              m_Log(log)
        {
        }

        std::string Name;
        // Optional extra work, run with the player the hook received; an empty function is
        // skipped.
        std::function<void(Core::IZelvanPlayer*)> AtCombatStart;
        bool FailOnDeath = false;

        Engine::Task<void> OnCombatStart(Core::BattleContext&, Core::IZelvanPlayer* player) override
        {
            // Written before the extra work runs, so entries added by that work come after this
            // one.
            Record("OnCombatStart");
            if (AtCombatStart)
                AtCombatStart(player);
            return {};
        }
        Engine::Task<void> OnCombatEnd(Core::BattleContext&, Core::IZelvanPlayer*) override
        {
            Record("OnCombatEnd");
            return {};
        }
        Engine::Task<void> OnTurnStart(Core::BattleContext&, Core::IZelvanPlayer*, Engine::CancellationToken) override
        {
            Record("OnTurnStart");
            return {};
        }
        Engine::Task<void> OnTurnEnd(Core::BattleContext&, Core::IZelvanPlayer*) override
        {
            Record("OnTurnEnd");
            return {};
        }
        Engine::Task<void> OnUnitEnteredBattle(Core::IUnit* unit, Core::IZelvanPlayer*) override
        {
            // The buffs the unit had when the effect saw it.
            const auto* fake = dynamic_cast<FakeUnit*>(unit);
            // A unit that is not a FakeUnit is reported with 0 buffs. The count is taken at the
            // moment of the call, so it shows whether buffs were applied before or after this
            // hook. The unit itself must not be null, as its name is read.
            Record("entered " + unit->Name() + " with " + std::to_string(fake ? fake->Buffs.size() : 0) + " buffs");
            return {};
        }
        Engine::Task<void> OnUnitDied(Core::BattleContext&, Core::IUnit* unit) override
        {
            // Logged before the failure, so a failing hook still leaves its entry. The error is
            // carried by the returned task instead of being thrown from the call.
            Record("died " + unit->Name());
            if (FailOnDeath)
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no grave")));
            return {};
        }

    private:
        void Record(const std::string& what)
        {
            // An effect named "first" writes "first: OnTurnEnd", which keeps several effects apart
            // in a shared log.
            if (m_Log != nullptr)
                m_Log->push_back(Name + ": " + what);
        }
        CallLog* m_Log;
    };

    using IdOnlySpell = ::Scripts::Testing::SpellStub;

    // The card id goes to the inner stub, while the mana cost is set on the spell around it. Each
    // call makes a new pair, so spells with the same id can have different costs.
    inline std::shared_ptr<::Scripts::Runtime::Spells::DynamicHeroSpell> MakeSpell(int cardId, int manaCost)
    {
        auto spell = std::make_shared<::Scripts::Runtime::Spells::DynamicHeroSpell>(1);
        spell->Spell = std::make_shared<IdOnlySpell>(cardId);
        spell->SetManaCost(manaCost);
        return spell;
    }
} // namespace PlayersTests
