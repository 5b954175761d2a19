/*
 * Supplies in-memory unit templates, stacks and armies for combat tests. An army holds stacks, a
 * stack shares its template with its clones, and templates compare by id, so a test can copy an
 * army, change counts in one copy and still match the units by template.
 */
#pragma once

#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/Players/BaseArmy.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core;

    // A template known by its id; equal to another with the same id (as card templates are).
    class FakeTemplate final : public IUnitTemplate
    {
    public:
        explicit FakeTemplate(int id, std::string name = "Knight", int size = 1)
            : m_Id(id), m_Name(std::move(name)), m_Size(size)
        {
        }

        int Id() const override { return m_Id; }
        std::string Name() const override { return m_Name; }
        std::string Label() const override { return m_Name; }
        int UnitSize() const override { return m_Size; }
        int Rarity() const override { return 0; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const ::Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
        const ::Scripts::Runtime::Units::UnitType* UnitType() const override { return nullptr; }
        const ::Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return nullptr; }
        float UnitHeight() const override { return 250.0f; }
        // The result is a reference and there is no stats object here to refer to, so the call
        // throws.
        const ::Scripts::Runtime::Units::UnitStats& CurrentStats() const override
        {
            throw std::logic_error("no stats in this fake");
        }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return 1; }
        // Name and size play no part: FakeTemplate(1, "Knight") equals FakeTemplate(1, "Archer").
        // A null template is unequal.
        bool Equals(const IUnitTemplate* other) const override { return other != nullptr && other->Id() == m_Id; }

    private:
        int m_Id;
        std::string m_Name;
        int m_Size;
    };

    class FakeStack final : public IUnitStack
    {
    public:
        FakeStack(std::shared_ptr<IUnitTemplate> unitTemplate, int count)
            : m_Template(std::move(unitTemplate)), m_Count(count)
        {
        }

        std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_Template; }
        void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) override { m_Template = unitTemplate; }
        int Count() const override { return m_Count; }
        void SetCount(int count) override { m_Count = count; }
        int StartingCount() const override { return m_Starting; }
        void SetStartingCount(int count) override { m_Starting = count; }
        std::shared_ptr<IUnitStack> Clone() const override
        {
            auto copy = std::make_shared<FakeStack>(m_Template, m_Count);
            // The constructor takes no starting count, so without this line a clone would report
            // 0.
            copy->m_Starting = m_Starting;
            return copy;
        }

    private:
        std::shared_ptr<IUnitTemplate> m_Template;
        int m_Count;
        // Stays 0 until SetStartingCount is called; the count given to the constructor isn't taken
        // over.
        int m_Starting = 0;
    };

    // Makes a new template on each call, so two stacks with the same id hold different template
    // objects that still compare equal through Equals.
    inline std::shared_ptr<FakeStack> Stack(int templateId, int count)
    {
        return std::make_shared<FakeStack>(std::make_shared<FakeTemplate>(templateId), count);
    }

    class FakeArmy final : public Players::BaseArmy<FakeStack>
    {
    public:
        using BaseArmy::BaseArmy;

        // Clones stack by stack, so changing a count in the copy leaves this army as it was. The
        // entries must not be null.
        std::shared_ptr<FakeArmy> Clone() const
        {
            auto copy = std::make_shared<FakeArmy>();
            // The static cast holds because FakeStack::Clone builds a FakeStack.
            for (const auto& stack : Army())
                copy->Army().push_back(std::static_pointer_cast<FakeStack>(stack->Clone()));
            return copy;
        }
    };
} // namespace CombatTests
