/*
 * Builds a small hex battle in memory, with two deployment zones, and makes the cards, stacks and
 * sides a test feeds to its unit generator. The constructor does all the wiring and runs one
 * frame, so Generator, Grid and Pool are ready once the battle exists. Stack and CardOf both make
 * a unit template whose definition names an object address, and both register a plain unit object
 * under it. Side then gathers stacks into a setup with a numbered player. The object registry and
 * the unit pool are static state, which the destructor resets for the next battle.
 */
#pragma once

#include "game/SidesTesting/PlayersFakes.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Localization/TextReference.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Players/BasePlayerSetup.h"
#include "game/Players/UnitGenerator.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitPools.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlayersTests
{
    namespace Units = ::Scripts::Runtime::Units;

    // A test unit card: its name, id and the stats that matter in a fight.
    struct UnitKind
    {
        // Also the last part of the object address: a kind named "wolf" is registered as
        // "units/wolf", so kinds of one battle need different names. The struct keeps only the
        // pointer, so the text must live until CardOf has run.
        const char* Name;
        int Id;
        float Health;
        int Movement;
        float Attack;
        Engine::Vector2 Damage;
    };

    // A hexagon that remembers whether it is marked.
    class MarkingHexagon final : public Engine::Behaviour<MarkingHexagon, Core::Grid::Hexagon>
    {
    public:
        // One flag serves reachable, path and highlighted alike, so a test can tell that a cell is
        // marked but not in which way, and a single UnMark clears it whatever set it.
        bool Marked = false;
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override { Marked = true; }
        void MarkAsPath() override { Marked = true; }
        void MarkAsHighlighted() override { Marked = true; }
        void UnMark() override { Marked = false; }
    };

    // A card side's set-up whose stacks may have army slots, by unit card id.
    class CardSetup final : public Core::Players::BasePlayerSetup<Units::CardUnitStack>
    {
    public:
        // Filled by the test. With {3, 1} in it, the unit with id 3 gets position 1 and every
        // other unit gets -1.
        std::map<int, int> Slots;
        void ChangePlayer(std::shared_ptr<Core::IZelvanPlayer> player) override { SetPlayer(std::move(player)); }
        int GetUnitPosition(const Core::IUnitTemplate* unit) const override
        {
            // A null unit takes the same way out as an id without a slot: both end at Slots.end()
            // and answer -1, so the caller needs no check of its own.
            const auto found = unit != nullptr ? Slots.find(unit->Id()) : Slots.end();
            return found != Slots.end() ? found->second : -1;
        }
    };

    // A generated battle grid with the unit generator of the battle scene: side 0 deploys in
    // the two left columns, side 1 in the two right ones.
    class GeneratorBattle
    {
    public:
        explicit GeneratorBattle(int width = 8, int height = 6)
        {
            // A fixed seed makes draws from the engine's random stream repeat from run to run. It
            // is set before anything is created, so set-up code that draws numbers is covered too.
            Engine::Random::InitState(5);
            GridObject = Engine::SceneObject::Create("grid");
            auto* hexagon = Engine::SceneObject::CreateTemplate("hexagon");
            hexagon->AddComponent<MarkingHexagon>();
            auto* builder =
                Engine::SceneObject::Create("grid builder")->AddComponent<Core::Grid::RectangularHexGridGenerator>();
            // The generated cells go under the grid object, the same one that receives the
            // CellGrid below.
            builder->CellsParent = GridObject->GetTransform();
            builder->HexagonPrefab = hexagon;
            // Height comes first here, the reverse of the constructor's parameters.
            builder->Settings = {height, width};
            builder->GenerateGrid();
            Grid = GridObject->AddComponent<Core::Grid::CellGrid>();
            // Must follow GenerateGrid, because the cells have to exist before the grid can set
            // them up.
            Grid->SetupCells();

            Canvas = Engine::SceneObject::Create("canvas");
            Pool = Engine::SceneObject::Create("unit pool")->AddComponent<Units::CardUnitPrefabPool>();
            Generator = Engine::SceneObject::Create("generator")->AddComponent<Core::UnitGenerator>();
            Generator->CanvasParent = Canvas->GetTransform();
            Generator->CarUnitPrefabPool = Pool;
            Generator->UnitGenerationSettings = Settings;
            auto ranges = std::make_shared<Core::Grid::PlayerRanges>();
            // Rows count from 0, so a height of 6 gives a last row of 5. With the default width of
            // 8, side 0 gets columns 0 to 1 and side 1 columns 6 to 7. A width below 4 makes the
            // two zones share columns.
            const float last = static_cast<float>(height - 1);
            ranges->Ranges.push_back({0, {{0.0f, 0.0f}, {1.0f, last}}});
            ranges->Ranges.push_back(
                {1, {{static_cast<float>(width - 2), 0.0f}, {static_cast<float>(width - 1), last}}});
            Generator->PlayerRanges = ranges;
            // Every unit is made with an attack: the fixture's cards are melee cards.
            Generator->AttackFactory = std::make_shared<Units::UnitAttackTypeFactory>();
            Generator->AttackFactory->Default.MelleAttack = std::make_shared<Units::BasicAttack>();
            // Runs after every generator field is set, so whatever the components do in their
            // first frame finds the finished wiring.
            Runtime.RunFrames(1);
        }

        ~GeneratorBattle()
        {
            // A destructor's body runs before the members go, so both resets happen while Runtime
            // still exists. They are not limited to what this battle registered, so two battles
            // should not be alive at once.
            Korvel::Framework::Core::ObjectPooling::PrefabPool<Units::Unit>::ResetInstance();
            Engine::TemplateRegistry::Reset();
        }

        // A stack of a card made for the name (one card and one object template per name).
        std::shared_ptr<Units::CardUnitStack> Stack(const std::string& name, int count, int size = 1)
        {
            // The lookup itself inserts an empty entry for a new name, which is why the size read
            // below already counts it: the first card gets id 1, the second id 2.
            auto& card = m_Cards[name];
            if (card == nullptr)
            {
                card = std::make_shared<::Scripts::Cards::UnitCard>();
                card->SetId(static_cast<int>(m_Cards.size()));
                card->SetName(name);
                card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(name));
                Units::UnitStats stats;
                stats.Health = 10;
                stats.Movement = 4;
                stats.ActionPoints = 1;
                stats.DefensePoints = 1;
                card->SetLevelAtributes({stats});
                RegisterUnitObject(name);
            }
            // Made anew on every call although the card is shared, so two stacks of one name can
            // differ in size.
            auto definition = std::make_shared<::Scripts::Runtime::Cards::Units::UnitDefinition>();
            definition->Prefab = "units/" + name;
            definition->Size = size;
            definition->Movement = Walking;
            auto stack = std::make_shared<Units::CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                definition, ::Scripts::Cards::UnitCardReference(card), 1));
            // Count and maximum start equal, so the stack begins at full strength.
            stack->SetCount(count);
            stack->SetMaxCount(count);
            return stack;
        }

        // A plain unit object under "units/<name>", the address a card's definition names.
        static void RegisterUnitObject(const std::string& name)
        {
            // The callback can run after this function has returned, so it captures its own copy
            // of the name.
            Engine::TemplateRegistry::Register("units/" + name,
                                               [name]
                                               {
                                                   auto* made = Engine::SceneObject::CreateTemplate(name);
                                                   made->AddComponent<Units::Unit>();
                                                   return made;
                                               });
        }

        // A card of the kind, its object template registered, and the card's unit template (the
        // fixture's walking movement, level 1).
        struct KindCard
        {
            // The template is built on a reference to this same card, so a test can reach the
            // card's data without going through the template.
            std::shared_ptr<::Scripts::Cards::UnitCard> Card;
            std::shared_ptr<::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate> Template;
        };
        // Unlike Stack, this keeps nothing in m_Cards: each call makes a new card, with the id
        // taken from the kind. A test that mixes both ways should choose ids clear of the ones
        // Stack counts up from 1.
        KindCard CardOf(const UnitKind& kind)
        {
            auto card = std::make_shared<::Scripts::Cards::UnitCard>();
            card->SetId(kind.Id);
            card->SetName(kind.Name);
            card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(kind.Name));
            Units::UnitStats stats;
            stats.Health = kind.Health;
            stats.Movement = kind.Movement;
            stats.Attack = kind.Attack;
            stats.Defense = 1.0f;
            stats.Damage = kind.Damage;
            stats.AttackRange = 1;
            card->SetLevelAtributes({stats});
            const std::string name = kind.Name;
            RegisterUnitObject(name);
            auto definition = std::make_shared<::Scripts::Runtime::Cards::Units::UnitDefinition>();
            definition->Prefab = "units/" + name;
            definition->Movement = Walking;
            return {card, std::make_shared<::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                              definition, ::Scripts::Cards::UnitCardReference(card), 1)};
        }

        // The stacks keep the order they are passed in. The army limit is set to 5, but the list
        // is not measured against it here.
        std::shared_ptr<CardSetup> Side(int number, std::vector<std::shared_ptr<Units::CardUnitStack>> stacks)
        {
            auto setup = std::make_shared<CardSetup>();
            auto player = std::make_shared<Core::Players::ZelvanPlayer>(std::make_shared<ScriptedBrain>("brain"));
            player->SetPlayerNumber(number);
            setup->SetPlayer(player);
            setup->SetMaxArmySize(5);
            setup->Units = std::make_shared<CardSetup::StackList>(std::move(stacks));
            return setup;
        }

        Core::Grid::Cell* At(int column, int row) { return Grid->GetByOffset(column, row); }

        // Declared first, so it is constructed before the other members and before the constructor
        // body creates scene objects, and it is destroyed last.
        Engine::Testing::HeadlessRuntime Runtime;
        // Handed to the generator in the constructor. A test changes the object's fields, since
        // pointing this member at another object later does not reach the generator.
        std::shared_ptr<Core::UnitGeneratorSettings> Settings = std::make_shared<Core::UnitGeneratorSettings>();
        // The movement of every card the fixture makes.
        std::shared_ptr<Units::BasicMovement> Walking = std::make_shared<Units::BasicMovement>();
        // These raw pointers are set by the constructor and are not deleted by the destructor.
        Engine::SceneObject* GridObject = nullptr;
        Core::Grid::CellGrid* Grid = nullptr;
        Engine::SceneObject* Canvas = nullptr;
        Units::CardUnitPrefabPool* Pool = nullptr;
        Core::UnitGenerator* Generator = nullptr;

    private:
        // Cards made by Stack, by name. An entry lives as long as the battle, so a repeated name
        // gets the same card and id.
        std::map<std::string, std::shared_ptr<::Scripts::Cards::UnitCard>> m_Cards;
    };
} // namespace PlayersTests
