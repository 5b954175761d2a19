#pragma once

namespace Scripts::Runtime::Units
{
    class UnitBuffsCollection;

    // The row of buff icons over a battle unit.
    class IBuffIconPanel
    {
    public:
        virtual ~IBuffIconPanel() = default;
        // Rebuilds the row from the collection when it has an active buff, else empties it.
        virtual void Create(const UnitBuffsCollection& collection) = 0;
        virtual void Clear() = 0;
        virtual void SetVisible(bool visible) = 0;
    };
} // namespace Scripts::Runtime::Units
