/*
 * Files selector, condition and task classes under the string names used by behaviour graphs, so
 * that a graph read from JSON can be turned into objects. Each name leads to factories: FileValue
 * and FileCell file the parts, while FileAction and FileCondition file the tasks, whose factories
 * read parameters from a NodeSource. Some of those parameters name parts in turn, which ReadKind
 * and ReadCellSelector look up in the same registry. RegisterGraphKinds must therefore run before
 * a graph is read.
 */
#include "game/AI/NodeTree/GraphKinds.h"

#include "engine/bt/Graph.h"
#include "game/AI/Brains/CellSelectors.h"
#include "game/AI/Brains/GridConditions.h"
#include "game/AI/Brains/MostDamagedPowerUnitSelector.h"
#include "game/AI/Brains/SpellSelectors.h"
#include "game/AI/Brains/SpellTargetSelectors.h"
#include "game/AI/Brains/TargetUnitSelectors.h"
#include "game/AI/NodeTree/BattleConditions.h"
#include "game/AI/NodeTree/BattleTasks.h"

namespace Scripts::AI::NodeTree
{
    using Engine::Bt::GraphJson;
    using Engine::Bt::NodeSource;
    using Engine::Reflect::TypeRegistry;

    namespace
    {
        // Stands for a selector class in the registry (the classes' own base lists are
        // their interfaces', which the registry does not need).
        template <typename T> struct KindOf
        {
        };

        // Files T under a name and attaches a factory typed by its base B. Lookups go by
        // GraphValueKind<B>, so the base given here must match the one given to ReadKind; a name
        // filed for another base is reported as unknown.
        template <typename T, typename B> void FileValue(const char* name)
        {
            TypeRegistry::Register<KindOf<T>>(name, TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<KindOf<T>>(GraphValueKind<B>{[] { return std::make_shared<T>(); }});
        }

        template <typename T> void FileCell(const char* name)
        {
            CellSelectorKind kind;
            // A kind gets only the factories its constructors allow. An empty one tells
            // GetInstance that the kind cannot stand in that place: the innermost needs Create,
            // those further out need Wrap. The if constexpr is needed, since make_shared<T>()
            // would not compile for a T without a default constructor.
            if constexpr (std::is_default_constructible_v<T>)
                kind.Create = [] { return std::make_shared<T>(); };
            if constexpr (std::is_constructible_v<T, std::shared_ptr<Brains::ICellSelector>>)
                kind.Wrap = [](std::shared_ptr<Brains::ICellSelector> inner)
                { return std::make_shared<T>(std::move(inner)); };
            TypeRegistry::Register<KindOf<T>>(name, TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<KindOf<T>>(std::move(kind));
        }

        // A parameter holding a selector or condition named by its kind.
        template <typename B>
        Engine::Bt::Parameter<std::shared_ptr<B>> ReadKind(const NodeSource& source, const char* key)
        {
            // Turns the name in the JSON into a new instance of that kind. key is captured as a
            // pointer, so it must outlive the reader; the callers here pass string literals, which
            // do.
            return source.Read<std::shared_ptr<B>>(key,
                                                   [key](const GraphJson& value, const NodeSource& from)
                                                   {
                                                       const std::string kind = value.get<std::string>();
                                                       const auto found = TypeRegistry::Find<GraphValueKind<B>>(kind);
                                                       // Fail must not return, because found is
                                                       // dereferenced right after it.
                                                       if (!found)
                                                           from.Fail("parameter \"" + std::string(key) +
                                                                     "\" names an unknown kind \"" + kind + "\"");
                                                       return found->Create();
                                                   });
        }

        // {"selector": kind, "children": [kinds, outermost first], "childIndex": [ints]}.
        Engine::Bt::Parameter<CellSelectorValue> ReadCellSelector(const NodeSource& source, const char* key)
        {
            return source.Read<CellSelectorValue>(
                key,
                [key](const GraphJson& value, const NodeSource& from)
                {
                    // The parameter holds this description, not the selector itself; each
                    // GetInstance call builds a new chain from it.
                    auto description = std::make_shared<CellSelectorBaseSerialized>();
                    // selector is fetched with at(), so it has to be present, while the two lists
                    // default to empty and a lone kind needs no children.
                    description->selector = value.at("selector").get<std::string>();
                    description->children = value.value("children", std::vector<std::string>());
                    description->childIndex = value.value("childIndex", std::vector<int>());
                    // A trial build whose result is thrown away, so that a bad chain fails here
                    // and not when a unit has to move. With selector
                    // FewestPossibleThreatsCellSelector and the child RandomCellSelector, the
                    // child is created first and then wrapped.
                    if (description->GetInstance() == nullptr)
                        from.Fail("parameter \"" + std::string(key) +
                                  "\" describes a cell selector chain that cannot be built from its kinds");
                    return description;
                });
        }

        // T has to be named at the call, since it cannot be deduced from a lambda passed as a
        // std::function. make is copied into the registered factory because the parameter itself
        // ends with this call.
        template <typename T>
        void FileAction(const char* name, std::function<std::unique_ptr<T>(const NodeSource&)> make)
        {
            Engine::Bt::RegisterActionTask<T>(name, {[make](const NodeSource& source) { return make(source); }});
        }

        template <typename T>
        void FileCondition(const char* name, std::function<std::unique_ptr<T>(const NodeSource&)> make)
        {
            Engine::Bt::RegisterConditionTask<T>(name, {[make](const NodeSource& source) { return make(source); }});
        }

        // Serves tasks without parameters: it has the signature that FileAction and FileCondition
        // expect and ignores the source.
        template <typename T> std::unique_ptr<T> Plain(const NodeSource&)
        {
            return std::make_unique<T>();
        }
    } // namespace

    // Has to bear repeated calls, as GetInstance makes one before each chain it builds.
    void RegisterGraphKinds()
    {
        // SkipTask is filed last, so finding it means the whole list is in place. Filing it
        // earlier would let a run that broke off halfway pass for complete; new kinds belong above
        // it.
        if (TypeRegistry::Find<Engine::Bt::ActionTaskKind>("SkipTask"))
            return;
        using namespace Brains;

        // Kinds accepted for a TargetSelector parameter. The strings are what graph data refers
        // to, so renaming a class must leave its string alone or change the data as well.
        FileValue<RandomEnemyTargetUnitSelector, TargetUnitSelectorBase>("RandomEnemyTargetUnitSelector");
        FileValue<RandomRangedEnemyTargetSelector, TargetUnitSelectorBase>("RandomRangedEnemyTargetSelector");
        FileValue<ClosestEnemyTargetSelector, TargetUnitSelectorBase>("ClosestEnemyTargetSelector");
        FileValue<BlockingMyRangedUnitSelector, TargetUnitSelectorBase>("BlockingMyRangedUnitSelector");
        FileValue<TargetEnemyUnitTypeSelector, TargetUnitSelectorBase>("TargetEnemyUnitTypeSelector");
        FileValue<MostDamagedPowerUnitSelector, TargetUnitSelectorBase>("MostDamagedPowerUnitSelector");
        FileValue<MostDamagedPowerNonRangedTargetSelector, TargetUnitSelectorBase>(
            "MostDamagedPowerNonRangedTargetSelector");

        // Read by CastTask as its SpellSelector. The group after this one serves
        // SpellTargetSelector and has a different base, so a graph cannot swap the two.
        FileValue<RandomSpellSelector, SpellSelectorBase>("RandomSpellSelector");
        FileValue<AttackSpellSelector, SpellSelectorBase>("AttackSpellSelector");
        FileValue<HealSpellSelector, SpellSelectorBase>("HealSpellSelector");
        FileValue<BuffSpellSelector, SpellSelectorBase>("BuffSpellSelector");
        FileValue<DebuffSpellSelector, SpellSelectorBase>("DebuffSpellSelector");
        FileValue<MassSpellSelector, SpellSelectorBase>("MassSpellSelector");

        FileValue<MostPowerfullUnitSpellTargetSelector, SpellTargetSelectorBase>(
            "MostPowerfullUnitSpellTargetSelector");
        FileValue<MostWoundedUnitSpellSelector, SpellTargetSelectorBase>("MostWoundedUnitSpellSelector");
        FileValue<SpellTypeSpellTargetSelector, SpellTargetSelectorBase>("SpellTypeSpellTargetSelector");

        // Two bases split these kinds: a Condition naming UnitHaveNearbyTargets works for
        // UnitHaveTargetNearbyCondition but is unknown to UnitHaveTargetInRangeCondition.
        FileValue<UnitHaveTargetInRange, UnitHaveTargetInRangeBase>("UnitHaveTargetInRange");
        FileValue<UnitHaveRangedTargetInRange, UnitHaveTargetInRangeBase>("UnitHaveRangedTargetInRange");
        FileValue<UnitHaveNearbyTargets, UnitHaveTargetNearbyBase>("UnitHaveNearbyTargets");
        FileValue<UnitHaveRangedTargetNearby, UnitHaveTargetNearbyBase>("UnitHaveRangedTargetNearby");

        // Cell selectors go through FileCell because they can be chained, which takes a Wrap
        // factory beside Create.
        FileCell<RandomCellSelector>("RandomCellSelector");
        FileCell<ClosestCellSelector>("ClosestCellSelector");
        FileCell<FurthersDistanceRandomSelector>("FurthersDistanceRandomSelector");
        FileCell<BlockingNearbyArcherAttackCellSelector>("BlockingNearbyArcherAttackCellSelector");
        FileCell<FewestPossibleThreatsCellSelector>("FewestPossibleThreatsCellSelector");

        FileAction<AttackTask>(
            "AttackTask", [](const NodeSource& source)
            { return std::make_unique<AttackTask>(ReadKind<TargetUnitSelectorBase>(source, "TargetSelector")); });
        FileAction<CastTask>("CastTask",
                             [](const NodeSource& source)
                             {
                                 return std::make_unique<CastTask>(
                                     ReadKind<SpellSelectorBase>(source, "SpellSelector"),
                                     ReadKind<SpellTargetSelectorBase>(source, "SpellTargetSelector"));
                             });
        FileAction<MoveTask>("MoveTask", [](const NodeSource& source)
                             { return std::make_unique<MoveTask>(ReadCellSelector(source, "CellSelector")); });
        FileAction<MoveToTargetTask>("MoveToTargetTask",
                                     [](const NodeSource& source)
                                     {
                                         // The target is a plain kind name, whereas the position
                                         // is an object with a selector and children, hence the
                                         // two readers.
                                         return std::make_unique<MoveToTargetTask>(
                                             ReadKind<TargetUnitSelectorBase>(source, "TargetSelector"),
                                             ReadCellSelector(source, "AttackPositionSelector"));
                                     });
        FileAction<MoveTowardsTargetTask>("MoveTowardsTargetTask",
                                          [](const NodeSource& source) {
                                              return std::make_unique<MoveTowardsTargetTask>(
                                                  ReadKind<TargetUnitSelectorBase>(source, "TargetSelector"));
                                          });

        // Type is read as plain text with no converter, so no registry lookup checks it here.
        FileCondition<HaveEnemyTypeCondition>(
            "HaveEnemyTypeCondition", [](const NodeSource& source)
            { return std::make_unique<HaveEnemyTypeCondition>(source.Read<std::string>("Type")); });
        FileCondition<IsUnitTypeCondition>(
            "IsUnitTypeCondition", [](const NodeSource& source)
            { return std::make_unique<IsUnitTypeCondition>(source.Read<std::string>("Type")); });
        FileCondition<UnitHaveTargetInRangeCondition>("UnitHaveTargetInRangeCondition",
                                                      [](const NodeSource& source) {
                                                          return std::make_unique<UnitHaveTargetInRangeCondition>(
                                                              ReadKind<UnitHaveTargetInRangeBase>(source, "Condition"));
                                                      });
        FileCondition<UnitHaveTargetTypeInRangeCondition>(
            "UnitHaveTargetTypeInRangeCondition", [](const NodeSource& source)
            { return std::make_unique<UnitHaveTargetTypeInRangeCondition>(source.Read<UnitTypeIds>("Types")); });
        FileCondition<UnitHaveTargetNearbyCondition>("UnitHaveTargetNearbyCondition",
                                                     [](const NodeSource& source) {
                                                         return std::make_unique<UnitHaveTargetNearbyCondition>(
                                                             ReadKind<UnitHaveTargetNearbyBase>(source, "Condition"));
                                                     });
        FileCondition<UnitHaveTargetTypeNearbyCondition>(
            "UnitHaveTargetTypeNearbyCondition", [](const NodeSource& source)
            { return std::make_unique<UnitHaveTargetTypeNearbyCondition>(source.Read<UnitTypeIds>("Types")); });
        FileCondition<CanAttackCondition>("CanAttackCondition", Plain<CanAttackCondition>);
        FileCondition<CanMoveCondition>("CanMoveCondition", Plain<CanMoveCondition>);
        FileCondition<IsEnemyInDistance>("IsEnemyInDistance", [](const NodeSource& source)
                                         { return std::make_unique<IsEnemyInDistance>(source.Read<int>("Distance")); });
        // The key is m_Number, unlike the capitalised keys around it, and has to stay as the graph
        // data spells it.
        FileCondition<TurnLessThanCondition>(
            "TurnLessThanCondition", [](const NodeSource& source)
            { return std::make_unique<TurnLessThanCondition>(source.Read<int>("m_Number")); });
        FileCondition<WillBecomeTargetAfterMove>("WillBecomeTargetAfterMove", Plain<WillBecomeTargetAfterMove>);

        // Last: its presence says everything above is filed.
        FileAction<SkipTask>("SkipTask", Plain<SkipTask>);
    }
} // namespace Scripts::AI::NodeTree
