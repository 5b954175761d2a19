/*
 * Draws a battle cell as a white hexagon sprite that the renderer tints to the fill colour. The
 * tint also multiplies the outline, so Show divides the outline by the fill before baking it into
 * the sprite, and OutlineColor multiplies it back when asked. Both work on the SpriteRenderer that
 * CreateTemplate adds beside the component, and without one Show draws nothing and OutlineColor
 * gives an empty colour.
 */
#include "game/Players/PlaceholderHexagon.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world2d/Collider2D.h"

#include <cmath>
#include <memory>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        // At 100 pixels to a world unit the hexagon is one unit wide, which the collider radius of
        // 0.5 in CreateTemplate relies on.
        constexpr float PixelsAcross = 100.0f;

        std::shared_ptr<Engine::Render::Sprite> HexagonSprite(Engine::Render::Rgba32 outline)
        {
            Engine::Render::PlaceholderLook look;
            look.Shape = Engine::Render::PlaceholderShape::Hexagon;
            // White, so that the renderer's tint is the cell's fill.
            look.Fill = {255, 255, 255, 255};
            look.Outline = outline;
            // A blank label: the sprite's name is not drawn on every cell.
            look.Label = " ";
            return Engine::Render::Sprite::CreatePlaceholder("cells/hexagon", PixelsAcross, PixelsAcross, look);
        }

        // Undoes the tint in advance: an outline of 100 under a tint of 0.5 is stored as 200 and
        // shows as 100. A result above 255 is capped, so 200 under 0.5 is stored as 255 and shows
        // as about 128.
        uint8_t Over(uint8_t drawn, float tint)
        {
            // Guards the division; under a zero tint the channel shows black whatever is stored.
            if (tint <= 0.0f)
                return 0;
            return Engine::MathCs::SaturatingCast<uint8_t>(std::round(static_cast<float>(drawn) / tint));
        }

        uint8_t Times(uint8_t value, float tint)
        {
            return Engine::MathCs::SaturatingCast<uint8_t>(std::round(static_cast<float>(value) * tint));
        }
    } // namespace

    Engine::SceneObject* PlaceholderHexagon::CreateTemplate(const std::string& name)
    {
        Engine::SceneObject* made = Engine::SceneObject::CreateTemplate(name);
        made->AddComponent<PlaceholderHexagon>();
        auto* renderer = made->AddComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(HexagonSprite({255, 255, 255, 255}));
        made->GetComponent<PlaceholderHexagon>()->UnMark();
        // The hexagon's inner circle: neighbours' colliders touch but hardly overlap.
        made->AddComponent<Engine::World2D::CircleCollider2D>()->SetRadius(0.5f);
        return made;
    }

    void PlaceholderHexagon::Show(Engine::Color fill, Engine::Render::Rgba32 outline)
    {
        auto* renderer = Owner()->GetComponent<Engine::Render::SpriteRenderer>();
        if (renderer == nullptr)
            return;
        renderer->SetColor(fill);
        // Alpha goes in undivided, and OutlineColor likewise returns it as stored, so the two must
        // change together.
        renderer->SetSprite(
            HexagonSprite({Over(outline.r, fill.r), Over(outline.g, fill.g), Over(outline.b, fill.b), outline.a}));
    }

    Engine::Render::Rgba32 PlaceholderHexagon::OutlineColor() const
    {
        const auto* renderer = Owner()->GetComponent<Engine::Render::SpriteRenderer>();
        if (renderer == nullptr || renderer->GetSprite() == nullptr)
            return {};
        const Engine::Render::Rgba32 own = renderer->GetSprite()->Look().Outline;
        const Engine::Color tint = renderer->GetColor();
        return {Times(own.r, tint.r), Times(own.g, tint.g), Times(own.b, tint.b), own.a};
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
