/*
 * Turns pointer events on a grid cell into click and highlight events, and gives cells their
 * identity, hash, text and lookup by offset. Identity rests on _offsetCoord: Equals compares it
 * exactly, while Column and Row cut it to whole numbers for hashing. A pointer press passes a UI
 * check before ForceClick raises the click event.
 */
#include "game/Combat/Grid/Cell.h"

#include "game/Combat/Grid/CellOffsetIndex.h"

#include "engine/core/MathCs.h"
#include "engine/input/IRaycaster.h"
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // Members of this class that the list leaves out start from their defaults, so a new field
    // that copies must carry over has to be added here.
    Cell::Cell(const Cell& other)
        : Engine::Component(other), Engine::Input::IPointerDown(other), Engine::Input::IPointerEnter(other),
          Engine::Input::IPointerExit(other), IGraphNode(other), IMarkableCell(other), IsTaken(other.IsTaken),
          MovementCost(other.MovementCost), _offsetCoord(other._offsetCoord)
    {
    }

    void Cell::OnPointerDown(Engine::Input::PointerEvent& eventData)
    {
        OnPointerClick(Engine::Input::IsUserInterfaceHit(eventData.pointerCurrentRaycast));
    }

    void Cell::OnPointerEnter(Engine::Input::PointerEvent&)
    {
        CellHighlighted.Invoke(this);
    }

    void Cell::OnPointerExit(Engine::Input::PointerEvent&)
    {
        CellDehighlighted.Invoke(this);
    }

    int Cell::GetDistance(const IGraphNode* other) const
    {
        // A node of another type becomes null in the cast, so the Cell overload has to cope with
        // null.
        return GetDistance(dynamic_cast<const Cell*>(other));
    }

    bool Cell::Equals(const Cell* other) const
    {
        return other != nullptr && _offsetCoord.ExactlyEquals(other->_offsetCoord);
    }

    int Cell::GetHashCode() const
    {
        const uint32_t column = static_cast<uint32_t>(Column());
        const uint32_t row = static_cast<uint32_t>(Row());
        // Unsigned arithmetic wraps, so negative columns are well defined. Column 2, row 3 gives
        // 31487 + 74 + 3 = 31564. Cells at (1.5, 0) and (1, 0) share a hash, and Equals tells them
        // apart.
        return static_cast<int>(31487u + 37u * column + row);
    }

    namespace
    {
        // A whole number below a million (not minus zero) prints as its digits, as the number
        // formatting gives it; anything else goes through that formatting.
        bool PrintsAsItsDigits(float value)
        {
            // The size test must come first: it turns away NaN and infinity, for which the cast to
            // int32_t would be undefined.
            return std::fabs(value) < 1e6f && value == static_cast<float>(static_cast<int32_t>(value)) &&
                   (value != 0.0f || !std::signbit(value));
        }
    } // namespace

    std::string Cell::ToString() const
    {
        // Battle records and logs name cells at every move: grid cells take the short way.
        if (PrintsAsItsDigits(_offsetCoord.x) && PrintsAsItsDigits(_offsetCoord.y))
            return "[" + std::to_string(static_cast<int32_t>(_offsetCoord.x)) + ", " +
                   std::to_string(static_cast<int32_t>(_offsetCoord.y)) + "]";
        return Engine::Text::Format("[{0}, {1}]", {_offsetCoord.x, _offsetCoord.y});
    }

    void Cell::OnPointerClick(bool pointerOverUi)
    {
        if (pointerOverUi)
            return;
        ForceClick();
    }

    void Cell::ForceClick()
    {
        CellClicked.Invoke(this);
    }

    const Cell::CellList& Cell::GetNeighboursByIndex(const CellOffsetIndex& cells, int range)
    {
        return GetNeighbours(cells.Cells(), range);
    }

    namespace
    {
        // TruncToInt, with the plain conversion where it is exact (every graph search hashes
        // its cells through these).
        int Truncated(float value)
        {
            // NaN fails the comparisons and goes to TruncToInt along with values out of range;
            // -1.5 becomes -1 here.
            if (value > -2147483648.0f && value < 2147483648.0f)
                return static_cast<int>(value);
            return Engine::MathCs::TruncToInt(value);
        }
    } // namespace

    int Cell::Column() const
    {
        return Truncated(_offsetCoord.x);
    }

    int Cell::Row() const
    {
        return Truncated(_offsetCoord.y);
    }

    bool OffsetEquals(Engine::Vector2 a, Engine::Vector2 b)
    {
        return a == b;
    }

    // Linear search that skips null entries; with two cells at the same offset the earlier one in
    // the list wins.
    Cell* FindByOffset(const Cell::CellList& cells, Engine::Vector2 offset)
    {
        for (Cell* cell : cells)
            if (cell != nullptr && OffsetEquals(cell->OffsetCoord(), offset))
                return cell;
        return nullptr;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
