/*
 * Builds battle units, buffs and contexts with values a test can choose, so display panels can be
 * tried without running a battle. The UiTest fixture owns a runtime and an Army; Army::Add makes
 * initialised units on that runtime, and Battle gathers such units with their turn queues into a
 * context. FakeBuff and BuffTemplate supply what a buff icon shows.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnitBuff.h"
#include "game/UI/BuffIcon.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Small stand-ins for what the battle display panels read: battle units made from plain
// templates, buffs with a duration and a template, and a battle context with both queues.
namespace UiTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Units = Scripts::Runtime::Units;

    class FakeBuff final : public Core::IUnitBuff
    {
    public:
        FakeBuff(int duration, std::shared_ptr<Units::UnitBuffTemplate> buffTemplate)
            : m_Duration(duration), m_Template(std::move(buffTemplate))
        {
        }

        int Duration() const override { return m_Duration; }
        // Duration is the one value a test can change after construction; the setters for value
        // and chance ignore what they are given, so those two stay at 1.
        void SetDuration(int duration) override { m_Duration = duration; }
        int BuffValue() const override { return 1; }
        void SetBuffValue(int) override {}
        float Chance() const override { return 1; }
        void SetChance(float) override {}
        std::string Description() const override { return "buff"; }
        std::string Caption() const override { return {}; }
        Units::UnitBuffTemplate* Template() const override { return m_Template.get(); }
        // Reads through the template, so it needs a buff made with one. Template() alone also
        // works without it and returns null.
        Units::UnitStatType ModifyStatType() const override { return m_Template->ModifyStatType; }
        void Apply(Core::IUnit*) override {}
        void Undo(Core::IUnit*) override {}
        // Finishes without waiting on anything and leaves the duration alone: turns do not count
        // this buff down.
        Engine::Task<void> OnUnitTurnStart(Core::IUnit*) override { co_return; }
        bool IsPositive() const override { return true; }
        void OnUnitDefending(Core::IUnit*, Core::IUnit*, Core::AttackResultPtr) override {}

    private:
        int m_Duration;
        std::shared_ptr<Units::UnitBuffTemplate> m_Template;
    };

    inline std::shared_ptr<Units::UnitBuffTemplate> BuffTemplate(Units::UnitStatType stat, Engine::Color color)
    {
        auto buffTemplate = std::make_shared<Units::UnitBuffTemplate>();
        buffTemplate->ModifyStatType = stat;
        buffTemplate->Color = color;
        // The two icons differ in name and size, 8 by 8 against 4 by 4, so a test can tell which
        // of them a panel picked.
        buffTemplate->Icon = Engine::Render::Sprite::CreatePlaceholder("icon", 8, 8);
        buffTemplate->MiniIcon = Engine::Render::Sprite::CreatePlaceholder("mini", 4, 4);
        return buffTemplate;
    }

    // Battle units on scene objects, each with a template of its own.
    class Army
    {
    public:
        explicit Army(Engine::Testing::HeadlessRuntime& runtime) : m_Runtime(&runtime) {}

        Units::Unit* Add(const std::string& name, int count, int player = 0, float health = 10,
                         Engine::Vector2 damage = {1, 2})
        {
            auto unitTemplate = std::make_shared<Units::UnitTemplate>(name);
            unitTemplate->Stats.Health = health;
            unitTemplate->Stats.Damage = damage;
            auto* unit = Engine::SceneObject::Create(name)->AddComponent<Units::Unit>();
            // The id is raised before use, so the first unit gets 1, the next 2, and no two units
            // of one army share an id even when their names are equal.
            unit->SetUnit(std::make_shared<Units::UnitStack>(unitTemplate, count), ++m_NextId);
            unit->SetPlayerNumber(player);
            // Runs the runtime until initialisation is done, so the caller gets a unit that is
            // ready. Stack and player number are set beforehand.
            m_Runtime->Await(unit->InitializeAsync(m_Context, {}));
            m_Templates.push_back(unitTemplate);
            return unit;
        }

    private:
        Engine::Testing::HeadlessRuntime* m_Runtime;
        Core::BattleContext m_Context;
        // Keeps every template alive as long as the army, whatever becomes of the units using it.
        std::vector<std::shared_ptr<Units::UnitTemplate>> m_Templates;
        int m_NextId = 0;
    };

    // A row that places its children at their own sizes, from its left.
    inline Engine::UI::HorizontalLayout* PlainRow(Engine::SceneObject* object, float spacing = 0)
    {
        auto* row = object->AddComponent<Engine::UI::HorizontalLayout>();
        row->SetSpacing(spacing);
        row->SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
        // With child control and forced expansion off in both directions, the row decides only
        // where children stand, so a test can predict positions from the sizes it set.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        return row;
    }

    // A battle context holding units and the two queues of its turn.
    inline Core::BattleContext Battle(const std::vector<Core::IUnit*>& units, std::vector<Core::IUnit*> thisTurn,
                                      std::vector<Core::IUnit*> nextTurn)
    {
        Core::BattleContext context;
        context.Units = std::make_unique<Core::BattleUnitsCollection>();
        // The units are passed as plain pointers and must stay alive while the context is used.
        // The queues are not checked against this list, so a test may queue any unit it likes.
        for (Core::IUnit* unit : units)
            context.Units->Add(unit, true);
        context.Turn = std::make_unique<Core::TurnContext>();
        context.Turn->TurnQueue = std::move(thisTurn);
        context.Turn->NextTurnQueue = std::move(nextTurn);
        return context;
    }

    using FakeGameContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // Every test starts with no listener of the buff icons' shared click.
    class UiTest : public ::testing::Test
    {
    protected:
        // Reset on both sides of a test: at the start against listeners left by other code, at the
        // end so that none registered here survives the objects it refers to.
        UiTest() { Scripts::UI::BuffIcon::ResetStatics(); }
        ~UiTest() override { Scripts::UI::BuffIcon::ResetStatics(); }

        // Declared before the army, which keeps a pointer to it: the runtime is built first and
        // destroyed last. GoogleTest makes a new fixture for each test, so unit ids start at 1
        // again every time.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Army army{runtime};
    };
} // namespace UiTests
