#pragma once

#include "framework/Visuals/TextureHelper.h"

#include "engine/core/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Assets::External_Assets::KVFX::core
{
    // The legacy wrapper: a sprite renderer, else an image, else a raw image.
    class RendererWrapperOld
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        void SetGameObject(Engine::SceneObject* gameObject);
        bool IsSupported() const { return m_isSupproted; }
        void SetMaterial(MaterialPtr material);
        MaterialPtr GetMaterial() const;
        void SetColor(Engine::Color color);
        Engine::Color GetColor() const;
        // The store's alpha material on a sprite renderer, no material on an image.
        void SetMaterialDefault();
        bool IsSubtexture() const;
        Korvel::Framework::Visuals::Vector4 GetTextureCoords() const;

    private:
        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_SpriteRenderer;
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        Engine::ObjectRef<Engine::UI::RawImage> m_RawImage;
        bool m_isSupproted = false;
    };
} // namespace Assets::External_Assets::KVFX::core
