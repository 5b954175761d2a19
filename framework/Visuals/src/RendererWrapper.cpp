/*
 * Puts one interface over three kinds of visual component: image, sprite renderer and raw image.
 * SetGameObject stores the object, and Inicialize resolves its components into references that the
 * other methods query again on use. A call goes to the first component present in the order image,
 * sprite renderer, raw image, except that alpha and texture offset ask the sprite renderer first.
 * With no component present, setters do nothing and getters return a fixed fallback, so callers
 * need no check of their own.
 */
#include "framework/Visuals/RendererWrapper.h"

#include "framework/Visuals/ColorHash.h"
#include "framework/Visuals/SharedMaterial.h"

#include <cstdint>

namespace Korvel::Framework::Visuals
{
    namespace
    {
        // A reference that still resolves is kept, so a repeated call just fills gaps and skips
        // GetComponent for what was found before. A null object leaves the reference as it was.
        template <typename T> void LookUp(Engine::ObjectRef<T>& reference, Engine::SceneObject* gameObject)
        {
            if (reference.Get() == nullptr && gameObject != nullptr)
                reference = Engine::ObjectRef<T>(gameObject->GetComponent<T>());
        }

        // The decimal address identifies an instance, not its content: two sprites with equal data
        // give different keys, and an address can be reused once its object is gone.
        std::string Key(const void* pointer)
        {
            return std::to_string(reinterpret_cast<uintptr_t>(pointer));
        }
    } // namespace

    void RendererWrapper::SetGameObject(Engine::SceneObject* gameObject)
    {
        m_GameObject = Engine::ObjectRef<Engine::SceneObject>(gameObject);
        Inicialize();
    }

    bool RendererWrapper::Inicialize()
    {
        Engine::SceneObject* gameObject = m_GameObject.Get();
        // All three are looked up: an object with an image and a sprite renderer is driven as
        // an image, but its alpha lives on the sprite renderer.
        LookUp(m_Image, gameObject);
        LookUp(m_SpriteRenderer, gameObject);
        LookUp(m_RawImage, gameObject);
        return IsRendererSupport();
    }

    bool RendererWrapper::IsRendererSupport() const
    {
        return IsImage() || IsSpriteRenderer() || IsRawImage();
    }

    bool RendererWrapper::IsEmpty() const
    {
        return !IsRendererSupport();
    }

    // Builds a text key for the current look from the material, the colour, three kind flags, the
    // texture and the sprite. A change in one of these parts changes the text. Without a material
    // the first part is empty, so the key starts with the colour.
    std::string RendererWrapper::GetHasCodeWraper() const
    {
        const MaterialPtr material = GetMaterial();
        std::string code = material ? material->ToString() : std::string();
        code += DynamicMaterial::ToHtmlStringRGBAFast(GetColor());
        code += ":";
        code += IsImage() ? "True" : "False";
        code += IsSpriteRenderer() ? "True" : "False";
        code += IsRawImage() ? "True" : "False";
        const auto sprite = GetSprite();
        // Without a sprite the key ends in a single "null". A sprite without a texture gives
        // "null" followed by the sprite's own address, so the two cases stay distinct.
        if (!sprite)
            return code + "null";
        code += sprite->Texture() ? Key(sprite->Texture().get()) : std::string("null");
        return code + Key(sprite.get());
    }

    void RendererWrapper::SetActive(bool active)
    {
        if (auto* image = m_Image.Get())
            image->SetEnabled(active);
        else if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetEnabled(active);
        else if (auto* raw = m_RawImage.Get())
            raw->SetEnabled(active);
    }

    // The raw pointer passed on comes from a shared pointer that lives until the end of the full
    // expression, so the sprite stays alive during the helper call. A raw image has no sprite to
    // ask and reports false.
    bool RendererWrapper::IsSubtexture() const
    {
        if (auto* image = m_Image.Get())
            return TextureHelper::IsSubtexture(image->GetSprite().get());
        if (auto* renderer = m_SpriteRenderer.Get())
            return TextureHelper::IsSubtexture(renderer->GetSprite().get());
        return false;
    }

    // An image or renderer without a sprite also ends at {0, 0, 1, 1}, because the helper treats a
    // null sprite as not being a subtexture.
    Vector4 RendererWrapper::GetTextureCoords() const
    {
        if (auto* image = m_Image.Get())
            return TextureHelper::GetTextureCoords(image->GetSprite().get());
        if (auto* renderer = m_SpriteRenderer.Get())
            return TextureHelper::GetTextureCoords(renderer->GetSprite().get());
        return {0, 0, 1, 1};
    }

    std::shared_ptr<Engine::Render::Sprite> RendererWrapper::GetSprite() const
    {
        if (auto* image = m_Image.Get())
            return image->GetSprite();
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetSprite();
        return nullptr;
    }

    // Takes effect just when the raw image is the component in charge. With an image or sprite
    // renderer present the texture is dropped, since those two are driven through SetSprite.
    void RendererWrapper::SetRawImageTexture(std::shared_ptr<Engine::Render::Texture2D> texture)
    {
        if (m_Image.Get() == nullptr && m_SpriteRenderer.Get() == nullptr)
            if (auto* raw = m_RawImage.Get())
                raw->SetTexture(std::move(texture));
    }

    void RendererWrapper::SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture)
    {
        SetRawImageTexture(std::move(texture));
    }

    void RendererWrapper::SetColor(Engine::Color color)
    {
        if (auto* image = m_Image.Get())
            image->SetColor(color);
        else if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetColor(color);
        else if (auto* raw = m_RawImage.Get())
            raw->SetColor(color);
    }

    Engine::Color RendererWrapper::GetColor() const
    {
        if (auto* image = m_Image.Get())
            return image->GetColor();
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetColor();
        if (auto* raw = m_RawImage.Get())
            return raw->GetColor();
        return Engine::Color::White();
    }

    // Reads the colour, replaces its alpha and writes it back, so red, green and blue survive. The
    // order must match GetAlpha, or a value set here would be read from another component.
    void RendererWrapper::SetAlpha(float alpha)
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
        else if (auto* image = m_Image.Get())
            image->SetColor(image->GetColor().WithAlpha(alpha));
        else if (auto* raw = m_RawImage.Get())
            raw->SetColor(raw->GetColor().WithAlpha(alpha));
    }

    float RendererWrapper::GetAlpha() const
    {
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetColor().a;
        if (auto* image = m_Image.Get())
            return image->GetColor().a;
        if (auto* raw = m_RawImage.Get())
            return raw->GetColor().a;
        // With no component the alpha is 0, while GetColor falls back to white.
        return 0.0f;
    }

    void RendererWrapper::SetMaterial(MaterialPtr material)
    {
        if (auto* image = m_Image.Get())
            image->SetMaterial(std::move(material));
        else if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetSharedMaterial(std::move(material));
        else if (auto* raw = m_RawImage.Get())
            raw->SetMaterial(std::move(material));
    }

    // Uses the same order as SetMaterial, so the material returned belongs to the component that
    // SetMaterial writes to.
    IRendererWrapper::MaterialPtr RendererWrapper::GetMaterial() const
    {
        if (auto* image = m_Image.Get())
            return image->GetMaterial();
        if (auto* renderer = m_SpriteRenderer.Get())
            return renderer->GetSharedMaterial();
        if (auto* raw = m_RawImage.Get())
            return raw->GetMaterial();
        return nullptr;
    }

    void RendererWrapper::SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (auto* image = m_Image.Get())
            image->SetSprite(std::move(sprite));
        else if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetSprite(std::move(sprite));
        else if (auto* raw = m_RawImage.Get())
        {
            // A raw image shows a texture, so it gets the sprite's whole texture without its
            // rectangle. A null sprite leaves the current texture in place, whereas the image and
            // sprite renderer branches pass the null on.
            if (sprite)
                raw->SetTexture(sprite->Texture());
        }
    }

    // The sprite renderer gets the shared ALPHA material instead of null. Reaching it through
    // Instance() creates the whole shared set if nothing has used it yet.
    void RendererWrapper::SetMaterialDefault()
    {
        if (auto* image = m_Image.Get())
            image->SetMaterial(nullptr);
        else if (auto* renderer = m_SpriteRenderer.Get())
            renderer->SetSharedMaterial(DynamicMaterial::Material::Core::SharedMaterial::Instance().ALPHA);
        else if (auto* raw = m_RawImage.Get())
            raw->SetMaterial(nullptr);
    }

    // The offset is written into the material object, not the component. With both an image and a
    // sprite renderer present, this is the renderer's material, while GetMaterial returns the
    // image's.
    void RendererWrapper::SetTextureOffset(Engine::Vector2 offset)
    {
        MaterialPtr material;
        if (auto* renderer = m_SpriteRenderer.Get())
            material = renderer->GetSharedMaterial();
        else if (auto* image = m_Image.Get())
            material = image->GetMaterial();
        else if (auto* raw = m_RawImage.Get())
            material = raw->GetMaterial();
        // A component may have no material, and then the offset is dropped.
        if (material)
            material->SetTextureOffset("_MainTex", offset);
    }
} // namespace Korvel::Framework::Visuals
