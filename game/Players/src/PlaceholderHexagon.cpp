#include "game/Players/PlaceholderHexagon.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    Engine::SceneObject* PlaceholderHexagon::CreateTemplate(const std::string& name)
    {
        Engine::SceneObject* made = Engine::SceneObject::CreateTemplate(name);
        made->AddComponent<PlaceholderHexagon>();
        Engine::Render::PlaceholderLook look;
        look.Shape = Engine::Render::PlaceholderShape::Hexagon;
        // White, so that the renderer's tint is the cell's colour.
        look.Fill = {255, 255, 255, 255};
        look.Outline = {40, 50, 40, 255};
        // A blank label: the sprite's name is not drawn on every cell.
        look.Label = " ";
        auto* renderer = made->AddComponent<Engine::Render::SpriteRenderer>();
        renderer->SetSprite(Engine::Render::Sprite::CreatePlaceholder("cells/hexagon", 100, 100, look));
        renderer->SetColor(Plain);
        return made;
    }

    void PlaceholderHexagon::Tint(Engine::Color color)
    {
        if (auto* renderer = Owner()->GetComponent<Engine::Render::SpriteRenderer>())
            renderer->SetColor(color);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
