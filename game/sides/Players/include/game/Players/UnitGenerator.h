#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Players/UnitGeneratorBase.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitPools.h"

#include <map>
#include <memory>
#include <set>

namespace External_Assets::HexCombat::Scripts::Core
{
    // The battle scene's unit generator over card stacks: unit objects come from the pool by
    // the template's object template and move with a copy of their unit definition's movement;
    // instance ids count up from 1 for the generator's life.
    class UnitGenerator final
        : public Engine::Behaviour<UnitGenerator, UnitGeneratorBase<::Scripts::Runtime::Units::CardUnitStack>>,
          public ::Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitGenerator, ::Scripts::Runtime::Boothstrap::IInitializableContext);

        // The pool of battle unit objects (designer-set).
        Engine::ObjectRef<::Scripts::Runtime::Units::CardUnitPrefabPool> CarUnitPrefabPool;
        // The static spawn layouts (designer-set).
        std::shared_ptr<const UnitGeneratorSettings> UnitGenerationSettings;
        // Build a unit's attack and defense from its card at its level's statistics
        // (designer-set). A unit the attack factory gives no attack (or made without one) is
        // refused, naming it; one is made without a defense when none is set.
        std::shared_ptr<::Scripts::Runtime::Units::UnitAttackTypeFactory> AttackFactory;
        std::shared_ptr<::Scripts::Runtime::Units::UnitDefenseTypeFactory> DefenseTypeFactory;

        void Initialize(::Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void Init(ICellHolder& grid) override;
        void DestroyUnit(IUnit* unit) override;
        using UnitGeneratorRows::SpawnUnit;

        // The id the next spawned unit gets.
        int32_t NextUnitId() const { return m_UnitId; }

    protected:
        IUnit* SpawnUnit(Engine::Transform* parent, int playerNumber,
                         std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack> stack) override;
        std::string StackTypeName() const override { return "CardUnitStack"; }

    private:
        // std::invalid_argument naming the unit when it would have no attack.
        std::shared_ptr<::Scripts::Runtime::Units::IUnitAttack> AttackOf(
            const ::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate& card,
            const ::Scripts::Runtime::Units::UnitStats& stats) const;
        void SetupUnit(::Scripts::Runtime::Units::Unit& unit,
                       const ::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate& card,
                       const ::Scripts::Runtime::Units::UnitStats& stats,
                       std::shared_ptr<::Scripts::Runtime::Units::IUnitAttack> attack,
                       std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack> stack, int playerNumber,
                       int32_t uniqueId);
        ::Scripts::Runtime::Units::Unit* LoadTemplate(const std::string& address);
        ::Scripts::Runtime::Units::Unit* PlaceholderTemplate();

        int32_t m_UnitId = 1;
        // The object templates stay loaded while the pool holds their instances.
        std::map<std::string, Engine::AssetOp<Engine::SceneObject>> m_Templates;
        // Addresses already reported missing, and the plain unit their units are made from.
        Engine::Transient<std::set<std::string>> m_MissingTemplates;
        Engine::ObjectRef<::Scripts::Runtime::Units::Unit> m_PlaceholderTemplate;
        ::Scripts::Runtime::Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
