#pragma once

#include "framework/Visuals/IRendererWrapper.h"

#include "engine/core/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
{
    // Every renderer under an object, texts included, driven as one: colour and material go
    // to all of them (texts take no material); reads come from the first.
    class RendererWrapperGroup : public IRendererWrapper
    {
    public:
        struct RendererPair
        {
            Engine::Color DefaultColor = Engine::Color::White();
            Engine::ObjectRef<Engine::UI::Text> Text;
            Engine::ObjectRef<Engine::UI::Image> Image;
            Engine::ObjectRef<Engine::UI::RawImage> RawImage;
            Engine::ObjectRef<Engine::Render::SpriteRenderer> SpriteRenderer;

            Engine::SceneObject* Object() const;
        };

        void SetGameObject(Engine::SceneObject* gameObject) override;
        // Collects the renderers anew; always false.
        bool Inicialize() override;
        void SetIgnoreListGameObjects(std::vector<Engine::ObjectRef<Engine::SceneObject>> list);
        bool IsRendererSupport() const override { return !m_Renderes.empty(); }
        std::string GetHasCodeWraper() const override;
        void SetActive(bool) override {}
        Vector4 GetTextureCoords() const override { return {0, 0, 1, 1}; }
        std::shared_ptr<Engine::Render::Sprite> GetSprite() const override { return nullptr; }
        void SetRawImageTexture(std::shared_ptr<Engine::Render::Texture2D>) override {}
        void SetColor(Engine::Color color) override;
        Engine::Color GetColor() const override;
        void SetAlpha(float alpha);
        void SetMaterial(MaterialPtr material) override;
        MaterialPtr GetMaterial() const override;
        void SetSprite(std::shared_ptr<Engine::Render::Sprite>) override {}
        void SetTexture(std::shared_ptr<Engine::Render::Texture2D>) override {}
        // Each renderer's default material and the colour it had when collected.
        void SetMaterialDefault() override;

        const std::vector<RendererPair>& Renderers() const { return m_Renderes; }

    private:
        static void Default(RendererPair& pair);

        Engine::ObjectRef<Engine::SceneObject> m_GameObject;
        std::vector<RendererPair> m_Renderes;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_IgnoringGameObjects;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core
