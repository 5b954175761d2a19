#pragma once

#include "game/Combat/ForeignTypes.h"

#include <memory>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Read-only description of one kind of creature.
    class IUnitTemplate
    {
    public:
        virtual ~IUnitTemplate() = default;
        // Identity used to compare the templates of different stacks.
        virtual int Id() const = 0;
        virtual std::string Name() const = 0;
        virtual std::string Label() const = 0;
        // Cells the unit occupies along its row.
        virtual int UnitSize() const = 0;
        virtual int Rarity() const = 0;
        virtual std::shared_ptr<Engine::Render::Sprite> Icon() const = 0;
        virtual const ::Scripts::Runtime::Units::UnitSkin* UnitSkin() const = 0;
        virtual const ::Scripts::Runtime::Units::UnitType* UnitType() const = 0;
        virtual const ::Scripts::Runtime::Heroes::Fraction* UnitFraction() const = 0;
        virtual float UnitHeight() const = 0;
        virtual const ::Scripts::Runtime::Units::UnitStats& CurrentStats() const = 0;
        // Asset address of the unit's visual template object.
        virtual std::string UnitPrefab() const = 0;
        virtual int Level() const = 0;
        // The template's own equality: armies merge stacks of equal templates.
        virtual bool Equals(const IUnitTemplate* other) const = 0;
    };

    // A number of creatures of one template.
    class IUnitStack
    {
    public:
        virtual ~IUnitStack() = default;
        // Templates made at run time (from cards) are shared by the stacks that use them.
        virtual std::shared_ptr<IUnitTemplate> UnitTemplate() const = 0;
        virtual void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) = 0;
        // Creatures now.
        virtual int Count() const = 0;
        virtual void SetCount(int count) = 0;
        // Creatures at battle start.
        virtual int StartingCount() const = 0;
        virtual void SetStartingCount(int count) = 0;
        virtual std::shared_ptr<IUnitStack> Clone() const = 0;
    };

    // Null templates are equal to each other only; otherwise the template decides.
    inline bool TemplatesEqual(const IUnitTemplate* a, const IUnitTemplate* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && a->Equals(b);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
