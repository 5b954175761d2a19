/*
 * Builds a small battle for hero ability tests without a running game. TwoSides sets up two
 * players with heroes and result records; tests add stacks, mark them as lost, let an ability act,
 * and then read which spawns it queued. A side number serves as the player number and as the index
 * into the players, heroes and results, so these lists must stay in step. The free functions at
 * the end supply the texts that abilities look up.
 */
#pragma once

#include "game/SidesTesting/PlayersFakes.h"

#include "engine/l10n/Localization.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <string>

namespace HeroAbilitiesTests
{
    using namespace PlayersTests;
    namespace Heroes = ::Scripts::Runtime::Heroes;
    namespace Units = ::Scripts::Runtime::Units;

    // A unit kind with real numbers: only the health matters here.
    class StatTemplate final : public Core::IUnitTemplate
    {
    public:
        // Sets Health alone; the other stats keep the defaults of UnitStats.
        StatTemplate(int id, float health) : m_Id(id) { m_Stats.Health = health; }

        int Id() const override { return m_Id; }
        std::string Name() const override { return "kind " + std::to_string(m_Id); }
        std::string Label() const override { return Name(); }
        int UnitSize() const override { return 1; }
        int Rarity() const override { return 0; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Units::UnitSkin* UnitSkin() const override { return nullptr; }
        const Units::UnitType* UnitType() const override { return nullptr; }
        const Heroes::Fraction* UnitFraction() const override { return nullptr; }
        float UnitHeight() const override { return 250.0f; }
        // Returns a reference into this object, so the template must outlive its use.
        const Units::UnitStats& CurrentStats() const override { return m_Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return 1; }
        // Identity is the id alone: two templates with id 101 are equal even if their health
        // differs. Null equals nothing.
        bool Equals(const IUnitTemplate* other) const override { return other != nullptr && other->Id() == m_Id; }

    private:
        int m_Id;
        Units::UnitStats m_Stats;
    };

    // Two sides with heroes, result records and a grid; the spawn actions queue up unrun.
    class TwoSides
    {
    public:
        TwoSides()
        {
            Battle.Setup = std::make_shared<Core::CombatSetup>();
            Battle.Action = std::make_shared<Core::ActionContext>();
            Battle.Turn = std::make_unique<Core::TurnContext>();
            for (int side = 0; side < 2; ++side)
            {
                auto hero = std::make_shared<BattleHero>();
                auto player = std::make_shared<Core::Players::ZelvanPlayer>(std::make_shared<ScriptedBrain>("b"));
                // Makes the player number equal to the position in Battle.Players, which Kill
                // relies on when it uses a unit's player number to find the result record.
                player->SetPlayerNumber(side);
                player->ChangeHero(hero);
                Heroes_.push_back(hero);
                Battle.Players.push_back(player);
                auto record = std::make_shared<Core::PlayerResult>();
                record->Player = player;
                Battle.Result.Result.push_back(record);
            }
        }

        // A stack of the side present at set-up: a unit with a result record.
        FakeUnit& AddStack(int side, int count, float health)
        {
            // The name is built before the unit is added and the template id after it, so the
            // first stack is "u0" with id 101 and the second "u1" with id 102. The returned
            // reference stays valid as more stacks are added, because the vector moves only the
            // owning pointers.
            auto& unit = *Units_.emplace_back(
                std::make_unique<FakeUnit>("u" + std::to_string(Units_.size()), side, 3.0f, count));
            auto record = std::make_shared<Core::UnitCombat>();
            // Kill finds the record again through this id.
            record->InstanceId = unit.InstanceUniqueId();
            record->SetUnitTemplate(std::make_shared<StatTemplate>(100 + static_cast<int>(Units_.size()), health));
            // Kill takes this number as the loss, so it must be set for a stack to count as lost.
            record->SetStartingCount(count);
            Battle.Result.Result[static_cast<size_t>(side)]->UnitState.push_back(record);
            return unit;
        }

        // The whole stack is lost on the cell.
        void Kill(FakeUnit& unit, Core::Grid::Cell* cell)
        {
            // Places the unit on the cell first, so the casualty is recorded for a unit that
            // already stands where it fell.
            unit.SetFrontCell(Grid.Cells, cell);
            auto& record = *Battle.Result.Result[static_cast<size_t>(unit.PlayerNumber())];
            // Books the full starting count: a stack added with 5 gives 5 casualties. A unit
            // without a matching record adds none.
            for (const auto& stack : record.UnitState)
                if (stack->InstanceId == unit.InstanceUniqueId())
                    record.AddCasualty(&unit, stack->StartingCount());
        }

        // The stacks queued so far, as (side, count, cell).
        struct Queued
        {
            int Count;
            int StartingCount;
            Core::Grid::Cell* Cell;
            // The template's name, such as "kind 101" for the first stack added, which tells which
            // unit was brought back.
            std::string Kind;
        };
        // Reads the queue without running or removing anything, so it can be called repeatedly.
        // Actions of other kinds are skipped, and the order of the queue is kept.
        std::vector<Queued> QueuedSpawns() const
        {
            std::vector<Queued> queued;
            for (const auto& action : Battle.Action->ModifyBattleActions)
                if (auto* spawn = dynamic_cast<Core::SpawnUnitAction*>(action.get()))
                    queued.push_back({spawn->NewUnit()->Count(), spawn->NewUnit()->StartingCount(), spawn->Position(),
                                      spawn->NewUnit()->UnitTemplate()->Name()});
            return queued;
        }

        // The pointer is borrowed from Battle.Players and is valid only while that player stays
        // there. The side must be 0 or 1.
        Core::IZelvanPlayer* Side(int side) const { return Battle.Players[static_cast<size_t>(side)].get(); }

        Core::BattleContext Battle;
        std::vector<std::shared_ptr<BattleHero>> Heroes_;
        std::vector<std::unique_ptr<FakeUnit>> Units_;
        HexGrid Grid{4, 3};
    };

    // A term whose text is the given text, for designer formats in tests.
    inline std::string Term(const std::string& text)
    {
        // The id comes from the text, so different texts don't overwrite each other: "{0} +{1}" is
        // stored under "Test/{0} +{1}".
        const std::string id = "Test/" + text;
        Engine::Localization::Current().SetTerm("English", id, text);
        return id;
    }

    // Replaces the whole set of terms instead of adding to it. Call it before Term in a test that
    // uses both, since it clears first.
    inline void SetTerms(std::initializer_list<std::pair<const char*, const char*>> terms)
    {
        auto& localization = Engine::Localization::Current();
        localization.Clear();
        for (const auto& [term, text] : terms)
            localization.SetTerm("English", term, text);
    }
} // namespace HeroAbilitiesTests
