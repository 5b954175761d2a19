/*
 * Gives one interface to whichever of three components draws an object: a sprite renderer, a UI
 * image or a raw UI image. SetGameObject looks them up, and the other methods test the stored
 * references in that same order, so the first one present is used. With none present the setters
 * do nothing and the getters return a fixed fallback.
 */
#include "framework/Migration/RendererWrapperOld.h"

#include "framework/Migration/SharedMSTOld.h"

namespace Assets::External_Assets::KVFX::core
{
    using Korvel::Framework::Visuals::TextureHelper;

    void RendererWrapperOld::SetGameObject(Engine::SceneObject* gameObject)
    {
        // A null object leaves the references and m_isSupproted as they were.
        if (gameObject == nullptr)
            return;
        m_SpriteRenderer = Engine::ObjectRef<Engine::Render::SpriteRenderer>(
            gameObject->GetComponent<Engine::Render::SpriteRenderer>());
        // Each further lookup runs only while the earlier references are empty, which gives the
        // sprite renderer priority over the image and the image over the raw image.
        if (m_SpriteRenderer.Get() == nullptr)
            m_Image = Engine::ObjectRef<Engine::UI::Image>(gameObject->GetComponent<Engine::UI::Image>());
        if (m_SpriteRenderer.Get() == nullptr && m_Image.Get() == nullptr)
            m_RawImage = Engine::ObjectRef<Engine::UI::RawImage>(gameObject->GetComponent<Engine::UI::RawImage>());
        m_isSupproted = m_SpriteRenderer.Get() != nullptr || m_Image.Get() != nullptr || m_RawImage.Get() != nullptr;
    }

    // The material is moved inside the branch that runs, so it is handed over at most once.
    void RendererWrapperOld::SetMaterial(MaterialPtr material)
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetSharedMaterial(std::move(material));
        else if (auto* image = m_Image.Get())
            image->SetMaterial(std::move(material));
        else if (auto* raw = m_RawImage.Get())
            raw->SetMaterial(std::move(material));
    }

    RendererWrapperOld::MaterialPtr RendererWrapperOld::GetMaterial() const
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetSharedMaterial();
        if (auto* image = m_Image.Get())
            return image->GetMaterial();
        if (auto* raw = m_RawImage.Get())
            return raw->GetMaterial();
        return nullptr;
    }

    void RendererWrapperOld::SetColor(Engine::Color color)
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetColor(color);
        else if (auto* image = m_Image.Get())
            image->SetColor(color);
        else if (auto* raw = m_RawImage.Get())
            raw->SetColor(color);
    }

    // White is the fallback, the same colour that DynamicShaderCoreOld treats as untinted.
    Engine::Color RendererWrapperOld::GetColor() const
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetColor();
        if (auto* image = m_Image.Get())
            return image->GetColor();
        if (auto* raw = m_RawImage.Get())
            return raw->GetColor();
        return Engine::Color::White();
    }

    // The sprite renderer is given the store's normal material, while the two UI components have
    // theirs cleared with null. The first branch may therefore build or refill the shared store.
    void RendererWrapperOld::SetMaterialDefault()
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetSharedMaterial(SharedMSTOld::Instance().MATERIAL_DEFAULT_NORMAL);
        else if (auto* image = m_Image.Get())
            image->SetMaterial(nullptr);
        else if (auto* raw = m_RawImage.Get())
            raw->SetMaterial(nullptr);
    }

    // Only sprite renderers and images are asked for a sprite. A raw image gives false, as does an
    // object with no supported component.
    bool RendererWrapperOld::IsSubtexture() const
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            return TextureHelper::IsSubtexture(renderer->GetSprite().get());
        if (auto* image = m_Image.Get())
            return TextureHelper::IsSubtexture(image->GetSprite().get());
        return false;
    }

    Korvel::Framework::Visuals::Vector4 RendererWrapperOld::GetTextureCoords() const
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            return TextureHelper::GetTextureCoords(renderer->GetSprite().get());
        if (auto* image = m_Image.Get())
            return TextureHelper::GetTextureCoords(image->GetSprite().get());
        // Reached in the same cases where IsSubtexture gives its fixed false: a raw image or no
        // component.
        return {0, 0, 1, 1};
    }
} // namespace Assets::External_Assets::KVFX::core
