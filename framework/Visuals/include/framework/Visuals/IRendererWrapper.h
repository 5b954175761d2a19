#pragma once

#include "framework/Visuals/TextureHelper.h"

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Visuals
{
    // One set of operations for material, colour, sprite and texture over a sprite renderer,
    // a UI image or a raw UI image (or every renderer under an object).
    class IRendererWrapper
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        virtual ~IRendererWrapper() = default;
        virtual void SetGameObject(Engine::SceneObject* gameObject) = 0;
        virtual bool Inicialize() = 0;
        virtual bool IsRendererSupport() const = 0;
        // Changes whenever the material, the colour, the renderer kind or the sprite changes.
        virtual std::string GetHasCodeWraper() const = 0;
        virtual void SetActive(bool active) = 0;
        virtual Vector4 GetTextureCoords() const = 0;
        virtual std::shared_ptr<Engine::Render::Sprite> GetSprite() const = 0;
        virtual void SetRawImageTexture(std::shared_ptr<Engine::Render::Texture2D> texture) = 0;
        virtual void SetColor(Engine::Color color) = 0;
        virtual Engine::Color GetColor() const = 0;
        virtual void SetMaterial(MaterialPtr material) = 0;
        virtual MaterialPtr GetMaterial() const = 0;
        virtual void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) = 0;
        virtual void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture) = 0;
        virtual void SetMaterialDefault() = 0;
    };
} // namespace Korvel::Framework::Visuals
