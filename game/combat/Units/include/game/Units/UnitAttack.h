#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitAttackEffect.h"
#include "game/Units/UnitsCalculations.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Units
{
    struct UnitAbilityStats;

    // What an attack set up from parameters is given.
    struct UnitAttackParams
    {
        std::vector<UnitAttackEffectPtr> AttackEffects;
    };

    // The attack contract and the engine object both have a Name(); the contract's one is the
    // attack's display name, answered through AttackName.
    class UnitAttackNameBridge : public IUnitAttack
    {
    public:
        std::string Name() const final { return AttackName(); }

    protected:
        virtual std::string AttackName() const = 0;
    };

    // The base of the attack assets. The asset is shared designer data and never changes in
    // battle; every unit works on its own copy made by Create().
    class UnitAttack : public Engine::DataAsset, public UnitAttackNameBridge
    {
    public:
        ~UnitAttack() override = default;

        // The damage arithmetic; copies share it.
        std::shared_ptr<UnitsCalculations> BattleCalculations = std::make_shared<UnitsCalculations>();
        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Korvel::Framework::Core::Localization::TextReference _name;
        Korvel::Framework::Core::Localization::TextReference description;

        std::string Description() const override { return description.Value(); }
        IDamageCalculator* DamageCalculator() const override { return BattleCalculations.get(); }
        bool CanAttack(BattleContext& battleContext, IUnit* myself) override;
        using IUnitAttack::IsUnitReachableForAttack;
        // From the two units' front cells.
        bool IsUnitReachableForAttack(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                      const CellList& reachablePaths) override;
        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) override;
        void SetEnabled(bool enabled) override { m_Enabled = enabled; }

        // A unit's copy: an engine copy of this asset, set up by OnCreate, enabled.
        std::shared_ptr<UnitAttack> Create() const;
        // Name, description and icon of the ability; all empty without one.
        virtual void SetAsAbility(const UnitAbilityStats* abilityValues);
        virtual void SetupFromParams(const UnitAttackParams& attackParams);

        bool Enabled() const { return m_Enabled; }

    protected:
        UnitAttack() = default;
        UnitAttack(const UnitAttack& other) = default;

        std::string AttackName() const override { return _name.Value(); }
        // Sets a fresh copy up.
        virtual void OnCreate() = 0;

        bool m_Enabled = false;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAttack>()
{
    using T = Scripts::Runtime::Units::UnitAttack;
    return Record<T>("UnitAttack")
        .Field("Icon", &T::Icon)
        .Field("_name", &T::_name)
        .Field("description", &T::description);
}
