#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventHandlers.h"
#include "game/Combat/Grid/IGraphNode.h"

#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class CellOffsetIndex;
    class Hexagon;

    // Visual marking of a cell while the player chooses a move or a target.
    class IMarkableCell
    {
    public:
        virtual ~IMarkableCell() = default;
        virtual void MarkAsReachable() = 0;
        virtual void MarkAsPath() = 0;
        virtual void MarkAsHighlighted() = 0;
        virtual void UnMark() = 0;
    };

    // One cell of a battle grid. Cells are equal (and hash alike) by their offset
    // coordinates, which is how the path finders' maps key them; every distance and
    // neighbour set comes from the geometry of the concrete cell.
    class Cell : public Engine::Component,
                 public Engine::Input::IPointerDown,
                 public Engine::Input::IPointerEnter,
                 public Engine::Input::IPointerExit,
                 public IGraphNode,
                 public IMarkableCell
    {
    public:
        using CellList = std::vector<Cell*>;

        Cell() = default;
        // A copy keeps the cell's data; listeners added in code stay with the original.
        Cell(const Cell& other);

        // Column and row, whole numbers held as floats; written once by the generator.
        Engine::Vector2 OffsetCoord() const { return _offsetCoord; }
        void SetOffsetCoord(Engine::Vector2 value) { _offsetCoord = value; }

        // A unit or a blocking obstacle stands on the cell.
        bool IsTaken = false;
        // Cost of entering the cell.
        int MovementCost = 0;

        // Raised with the cell as sender.
        Engine::Event<Cell*> CellClicked;
        Engine::Event<Cell*> CellHighlighted;
        Engine::Event<Cell*> CellDehighlighted;

        // A press on the cell's collider: a tap unless an interface element took the pointer.
        void OnPointerDown(Engine::Input::PointerEvent& eventData) override;
        // The pointer entering and leaving the cell.
        void OnPointerEnter(Engine::Input::PointerEvent& eventData) override;
        void OnPointerExit(Engine::Input::PointerEvent& eventData) override;

        virtual int GetDistance(const Cell* other) const = 0;
        // The returned list may be a cache the cell keeps; callers must not change it.
        virtual const CellList& GetNeighbours(const CellList& cells, int range) = 0;
        // The same neighbours, the cells found through the index instead of searched for, so
        // a pass over the whole grid stays proportional to its cells. A cell that does not
        // know its own geometry searches the index's list.
        virtual const CellList& GetNeighboursByIndex(const CellOffsetIndex& cells, int range);
        virtual Cell* GetByOffset(const CellList& cells, Engine::Vector3 offset) const = 0;
        virtual Cell* GetByOffset(const CellList& cells, Engine::Vector2 offset) const = 0;
        virtual Engine::Vector3 GetOffset(const CellList& cells, const Cell* other) const = 0;
        virtual Engine::Vector3 GetCellDimensions() = 0;

        void MarkAsReachable() override = 0;
        void MarkAsPath() override = 0;
        void MarkAsHighlighted() override = 0;
        virtual void MarkAsDestination() {}
        virtual void MarkAsTarget() {}
        virtual void MarkAsTargetArea() {}
        void UnMark() override = 0;

        // A node that is not a cell counts as none.
        int GetDistance(const IGraphNode* other) const override;

        bool Equals(const Cell* other) const;
        int GetHashCode() const;
        virtual std::string ToString() const;

        // The cell as a hexagon, or none: what a dynamic_cast gives, without its cost where
        // whole graphs are measured.
        virtual const Hexagon* AsHexagon() const { return nullptr; }

        // A tap on the cell; ignored while the pointer is over a user-interface element.
        void OnPointerClick(bool pointerOverUi);
        // Raises CellClicked (tutorials and the cell's own button use it).
        void ForceClick();

        // Column and row truncated toward zero.
        int Column() const;
        int Row() const;

    protected:
        Engine::Vector2 _offsetCoord{};
    };

    // Offset pairs are equal when their squared difference is below 1e-10 (single precision).
    bool OffsetEquals(Engine::Vector2 a, Engine::Vector2 b);

    // The first cell of the list whose offset coordinate equals the offset; none otherwise.
    Cell* FindByOffset(const Cell::CellList& cells, Engine::Vector2 offset);
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
