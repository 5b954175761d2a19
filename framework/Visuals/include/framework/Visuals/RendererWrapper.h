#pragma once

#include "framework/Visuals/IRendererWrapper.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Korvel::Framework::Visuals
{
    // The one renderer of an object: each operation acts on the image when there is one, else
    // on the sprite renderer, else on the raw image; the alpha operations look at the sprite
    // renderer first. With none, operations do nothing and reads give white, alpha 0, no
    // material, no sprite and (0, 0, 1, 1).
    class RendererWrapper : public IRendererWrapper
    {
    public:
        void SetGameObject(Engine::SceneObject* gameObject) override;
        bool Inicialize() override;
        bool IsRendererSupport() const override;
        bool IsEmpty() const;
        bool IsImage() const { return m_Image.Get() != nullptr; }
        bool IsSpriteRenderer() const { return m_SpriteRenderer.Get() != nullptr; }
        bool IsRawImage() const { return m_RawImage.Get() != nullptr; }
        std::string GetHasCodeWraper() const override;
        void SetActive(bool active) override;
        bool IsSubtexture() const;
        Vector4 GetTextureCoords() const override;
        std::shared_ptr<Engine::Render::Sprite> GetSprite() const override;
        void SetRawImageTexture(std::shared_ptr<Engine::Render::Texture2D> texture) override;
        void SetColor(Engine::Color color) override;
        Engine::Color GetColor() const override;
        void SetAlpha(float alpha);
        float GetAlpha() const;
        void SetMaterial(MaterialPtr material) override;
        MaterialPtr GetMaterial() const override;
        // A raw image takes the sprite's texture; none is ignored there.
        void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) override;
        void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture) override;
        // No material on an image or raw image, the shared alpha material on a sprite renderer.
        void SetMaterialDefault() override;
        // The "_MainTex" offset on the material of the sprite renderer, else the image, else
        // the raw image.
        void SetTextureOffset(Engine::Vector2 offset);

        Engine::SceneObject* GetGameObject() const { return m_GameObject.Get(); }

    private:
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_SpriteRenderer;
        Engine::ObjectRef<Engine::UI::RawImage> m_RawImage;
        Engine::ObjectRef<Engine::SceneObject> m_GameObject;
    };
} // namespace Korvel::Framework::Visuals
