#pragma once

#include "tools/worldgen/TilemapTools/TileKinds.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3Int.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::World2D
{
    class Tilemap;
}

namespace Geodrift::TilemapTools
{
    // What a tile answers for one of its cells.
    struct TileData
    {
        SpriteRef Sprite;
        Engine::Color Color = Engine::Color::White();
        std::array<float, 16> Transform{};
        std::string GameObject;
        int32_t Flags = 0;
        int32_t ColliderType = 0;
    };

    // One tile asset that covers several cells; it is written into its origin cell only.
    class ShapedTile final : public TileKind
    {
    public:
        static constexpr std::array<float, 16> Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

        // The address of a scene object template shown at the tile; empty for none.
        std::string m_ShapeTileGameObject;
        SpriteRef m_Sprite;
        Engine::Color m_Color = Engine::Color::White();
        std::array<float, 16> m_Transform = Identity;
        int32_t m_Flags = 0;
        // The sprite-outline collider.
        int32_t m_ColliderType = 1;
        Engine::Vector2Int m_CustomPivotOffset;
        // For the authoring tools only.
        Engine::Vector2 m_SpriteVisualOffset;
        std::vector<Engine::Vector2Int> shapeOffsets{Engine::Vector2Int(0, 0)};

        const std::string& TileGameObject() const { return m_ShapeTileGameObject; }
        const SpriteRef& Sprite() const { return m_Sprite; }
        Engine::Color Color() const { return m_Color; }
        const std::array<float, 16>& Transform() const { return m_Transform; }
        int32_t Flags() const { return m_Flags; }
        int32_t ColliderType() const { return m_ColliderType; }
        Engine::Vector2Int CustomPivotOffset() const { return m_CustomPivotOffset; }
        Engine::Vector2 SpriteVisualOffset() const { return m_SpriteVisualOffset; }

        // The same for every cell.
        void GetTileData(Engine::Vector3Int position, const Engine::World2D::Tilemap* tilemap,
                         TileData& tileData) const;

        std::string_view KindName() const override { return "ShapedTile"; }
        std::vector<SpriteMember> SpriteMembers() const override { return {{"m_Sprite", false, &m_Sprite, nullptr}}; }
    };

    // Marks where shapes are distributed in a scene; it switches itself off when the scene starts.
    class ShapedTileDistributor final : public Engine::Behaviour<ShapedTileDistributor>
    {
    protected:
        void Start() override;
    };
} // namespace Geodrift::TilemapTools
