#pragma once

#include "engine/render/Sprite.h"
#include "engine/world2d/Tile.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Geodrift::TilemapTools
{
    using SpriteRef = std::shared_ptr<Engine::Render::Sprite>;

    // A sprite member a tile kind declares by name: one sprite or a list of them.
    struct SpriteMember
    {
        std::string_view Name;
        bool IsPublic = false;
        const SpriteRef* Single = nullptr;
        const std::vector<SpriteRef>* Many = nullptr;
    };

    // A tile asset of a named kind. Each kind declares its class name and its sprite members
    // once; the tools read both by name.
    class TileKind : public Engine::World2D::Tile
    {
    public:
        TileKind() = default;
        TileKind(const TileKind&) = delete;
        TileKind& operator=(const TileKind&) = delete;
        virtual ~TileKind() = default;

        virtual std::string_view KindName() const = 0;
        virtual std::vector<SpriteMember> SpriteMembers() const = 0;
    };

    // The plain tile: one sprite.
    class PlainTile final : public TileKind
    {
    public:
        std::string_view KindName() const override { return "Tile"; }
        std::vector<SpriteMember> SpriteMembers() const override { return {{"m_Sprite", false, &TileSprite, nullptr}}; }
    };

    // Picks its sprite by its neighbours; shows a default sprite.
    class RuleTile final : public TileKind
    {
    public:
        SpriteRef m_DefaultSprite;

        std::string_view KindName() const override { return "RuleTile"; }
        std::vector<SpriteMember> SpriteMembers() const override
        {
            return {{"m_DefaultSprite", true, &m_DefaultSprite, nullptr}};
        }
    };

    // Shows one of its sprites at random.
    class RandomTile final : public TileKind
    {
    public:
        std::vector<SpriteRef> m_Sprites;

        std::string_view KindName() const override { return "RandomTile"; }
        std::vector<SpriteMember> SpriteMembers() const override { return {{"m_Sprites", true, nullptr, &m_Sprites}}; }
    };

    // Plays its sprites in turn.
    class AnimatedTile final : public TileKind
    {
    public:
        std::vector<SpriteRef> m_AnimatedSprites;

        std::string_view KindName() const override { return "AnimatedTile"; }
        std::vector<SpriteMember> SpriteMembers() const override
        {
            return {{"m_AnimatedSprites", true, nullptr, &m_AnimatedSprites}};
        }
    };
} // namespace Geodrift::TilemapTools
