/*
 * Builds grids of hexagon or square cells from a template object: rectangles, parallelograms,
 * triangles and hexagons. Each GenerateGrid first checks that the template carries the right cell
 * type and returns an empty list if not, then copies it once per cell, sets offset, cost and
 * position, and returns the cells in creation order. The column-based hexagon shapes share
 * ColumnLayout, which remembers the last measured size between cells. Offsets and scene positions
 * are worked out separately and can run in opposite directions.
 */
#include "game/Combat/Grid/GridGenerators.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/Square.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        template <typename T> bool HasCell(Engine::SceneObject* prefab)
        {
            return prefab != nullptr && prefab->GetComponent<T>() != nullptr;
        }

        // A copy of the template at the root of the scene, placed at a world position, then
        // moved under the cells' parent where it keeps that position.
        template <typename T> T* Spawn(Engine::SceneObject* prefab)
        {
            Engine::SceneObject* copy = Engine::Instantiate(prefab, nullptr);
            return copy != nullptr ? copy->GetComponent<T>() : nullptr;
        }

        void Settle(Cell* cell, Engine::Vector3 world, Engine::Transform* parent)
        {
            Engine::Transform* transform = cell->Owner()->GetTransform();
            transform->SetPosition(world);
            if (parent != nullptr)
                transform->SetParent(parent, true);
        }

        void SetUp(Hexagon* cell, Engine::Vector2 offset, HexGridType type)
        {
            cell->SetOffsetCoord(offset);
            cell->HexGridType = type;
            cell->MovementCost = 1;
        }

        float F(int value)
        {
            return static_cast<float>(value);
        }

        const char* const InvalidHexagon = "Invalid hexagon prefab provided";

        // The template when it carries a cell of type T; otherwise logs `error` and gives null.
        template <typename T>
        Engine::SceneObject* CellTemplate(const Engine::ObjectRef<Engine::SceneObject>& prefab, const char* error)
        {
            Engine::SceneObject* object = prefab.Get();
            // A null template fails HasCell as well, so it is reported with the same error.
            if (HasCell<T>(object))
                return object;
            LoggingConfiguration::GetLogger<ICellGridGenerator>().Error("{}", error);
            return nullptr;
        }

        // Hexagons laid out in columns: i is the column index, j the index along the column.
        // A cell either measures its own size or takes the size measured last.
        class ColumnLayout
        {
        public:
            // Keeps a reference to the parent handle, so that handle must outlive the layout; the
            // generators pass their own CellsParent.
            ColumnLayout(Engine::SceneObject* prefab, const Engine::ObjectRef<Engine::Transform>& parent)
                : m_Prefab(prefab), m_Parent(parent)
            {
            }

            // Side -1 mirrors the column to the left.
            void Add(int i, int j, Engine::Vector2 offset, HexGridType type, bool measure = true, float side = 1.0f)
            {
                Engine::Transform* parent = m_Parent.Get();
                Hexagon* cell = Spawn<Hexagon>(m_Prefab);
                // With measure false the sizes come from an earlier call; before the first
                // measurement they are 0 and cells would pile up at the origin.
                if (measure)
                {
                    const Engine::Vector3 dimensions = cell->GetCellDimensions();
                    m_Width = dimensions.x;
                    m_Height = dimensions.z;
                }
                SetUp(cell, offset, type);
                // Columns overlap by a quarter of the width, and each starts half a cell further
                // along than the one before. With width 4 and height 2, i = 1 and j = 2 give x = 3
                // and z = 4 + 1 = 5, or x = -3 for side -1.
                Settle(cell, {side * 0.75f * m_Width * F(i), 0.0f, m_Height * F(j) + 0.5f * m_Height * F(i)}, parent);
                Cells.push_back(cell);
            }

            std::vector<Cell*> Cells;

        private:
            Engine::SceneObject* m_Prefab;
            const Engine::ObjectRef<Engine::Transform>& m_Parent;
            float m_Width = 0.0f;
            float m_Height = 0.0f;
        };
    } // namespace

    Engine::Vector3 RectangularHexGridGenerator::HexPosition(int column, Engine::Vector3 dimensions, int row) const
    {
        const float w = dimensions.x;
        const float h = dimensions.y;
        const float d = dimensions.z;
        // This branch moves even rows half a width to the left: with w = h = 4, column 2 sits at x
        // = 6 in row 0 and at x = 8, y = 3 in row 1. The other branch moves odd columns by half
        // the depth instead: with w = 4 and d = 2, column 1, row 2 is at x = 3, z = 5.
        if (SpaceType == Grid::SpaceType::TwoDimesional)
            return {w * F(column) - (row % 2 == 1 ? 0.0f : w / 2.0f), 0.75f * h * F(row), 0.0f};
        return {0.75f * w * F(column), 0.0f, d * F(row) + (column % 2 == 1 ? d / 2.0f : 0.0f)};
    }

    std::vector<Cell*> RectangularHexGridGenerator::GenerateGrid()
    {
        Engine::SceneObject* prefab = CellTemplate<Hexagon>(HexagonPrefab, InvalidHexagon);
        if (prefab == nullptr)
            return {};
        std::vector<Cell*> cells;
        Engine::Transform* parent = CellsParent.Get();
        const HexGridType type = Settings.Width % 2 == 1 ? HexGridType::odd_r : HexGridType::even_r;
        for (int i = 0; i < Settings.Height; ++i)
            for (int j = 0; j < Settings.Width; ++j)
            {
                Engine::SceneObject* copy = Engine::Instantiate(prefab, parent != nullptr ? parent->Owner() : nullptr);
                auto* cell = copy->GetComponent<Hexagon>();
                const Engine::Vector3 position = HexPosition(j, cell->GetCellDimensions(), i);
                const Engine::Vector2 anchored{position.x + GridOffset.x, position.y + GridOffset.y};
                if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(copy->GetTransform()))
                    rect->SetAnchoredPosition(anchored);
                else
                    copy->GetTransform()->SetLocalPosition({anchored.x, anchored.y, 0.0f});
                // Rows are numbered against the build order: with Height 3, i = 0 gets row 2 and i
                // = 2 gets row 0.
                SetUp(cell, {F(j), F(Settings.Height - 1 - i)}, type);
                cells.push_back(cell);
            }
        return cells;
    }

    std::vector<Cell*> RectangularSquareGridGenerator::GenerateGrid()
    {
        Engine::SceneObject* prefab = CellTemplate<Square>(SquarePrefab, "Invalid square cell prefab provided");
        if (prefab == nullptr)
            return {};
        std::vector<Cell*> cells;
        Engine::Transform* parent = CellsParent.Get();
        // Cells are created column by column, so the cell at (c, r) has index c * Height + r in
        // the list.
        for (int c = 0; c < Width; ++c)
            for (int r = 0; r < Height; ++r)
            {
                Square* cell = Spawn<Square>(prefab);
                const Engine::Vector3 dimensions = cell->GetCellDimensions();
                cell->SetOffsetCoord({F(c), F(r)});
                cell->MovementCost = 1;
                cells.push_back(cell);
                Settle(cell, {dimensions.x * F(c), 0.0f, dimensions.z * F(r)}, parent);
            }
        return cells;
    }

    std::vector<Cell*> EquilateralHexGridGenerator::GenerateGrid()
    {
        Engine::SceneObject* prefab = CellTemplate<Hexagon>(HexagonPrefab, InvalidHexagon);
        if (prefab == nullptr)
            return {};
        const HexGridType type = Side_a % 2 == 0 ? HexGridType::even_q : HexGridType::odd_q;
        ColumnLayout columns(prefab, CellsParent);
        // Offsets count down as i and j go up. With Side_a 3 and Side_b 2, i = 0, j = 0 gets (2,
        // 1), while i = 2, j = 1 gets (0, -1): the i / 2 term lowers the row by one every second
        // column, so negative rows do occur.
        for (int i = 0; i < Side_a; ++i)
            for (int j = 0; j < Side_b; ++j)
                columns.Add(i, j, {F(Side_a - 1 - i), F(Side_b - 1 - i / 2 - j)}, type);
        // Cells is a member of a local object, not a local itself, so a plain return would copy
        // the vector.
        return std::move(columns.Cells);
    }

    std::vector<Cell*> TriangularHexGridGenerator::GenerateGrid()
    {
        Engine::SceneObject* prefab = CellTemplate<Hexagon>(HexagonPrefab, InvalidHexagon);
        if (prefab == nullptr)
            return {};
        ColumnLayout columns(prefab, CellsParent);
        // Each column is one cell shorter than the one before: Side 3 gives 3 + 2 + 1 = 6 cells.
        for (int i = 0; i < Side; ++i)
            for (int j = 0; j < Side - i; ++j)
                columns.Add(i, j, {F(i), F(Side - 1 - i / 2 - j)}, HexGridType::odd_q);
        return std::move(columns.Cells);
    }

    std::vector<Cell*> HexagonalHexGridGenerator::GenerateGrid()
    {
        Engine::SceneObject* prefab = CellTemplate<Hexagon>(HexagonPrefab, InvalidHexagon);
        if (prefab == nullptr)
            return {};
        ColumnLayout columns(prefab, CellsParent);
        // The middle column has 2 * Radius - 1 cells and each step outward loses one; the mirrored
        // call fills the left half. Radius 2 gives 3 + 2 + 2 = 7 cells.
        for (int i = 0; i < Radius; ++i)
            for (int j = 0; j <= 2 * Radius - 2 - i; ++j)
            {
                const float row = F(Radius - 1 - i / 2 - j);
                columns.Add(i, j, {F(i), row}, HexGridType::odd_q);
                // Column 0 is its own mirror image and would get two cells at each offset without
                // this test.
                if (i > 0)
                    // The mirrored cell takes its size from the one just measured.
                    columns.Add(i, j, {F(-i), row}, HexGridType::odd_q, false, -1.0f);
            }
        return std::move(columns.Cells);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
