/*
 * Spreads one set of visual settings over an object and the images, raw images, sprites and texts
 * below it. Setters store their value and call Refresh, which pushes the values into a main shader
 * core, puts its material on the owner and then visits the child renderers. Children whose colour
 * equals m_Color share the main material; others get a core of their own, cached in m_Pairs by
 * instance id, and texts share one separate material. SetDefault takes the materials off again.
 */
#include "framework/Migration/DynamicMaterialMultiOld.h"

#include "framework/Migration/SharedMSTOld.h"
#include "framework/Visuals/ColorHash.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvel::Framework::Migration
{
    using Assets::External_Assets::KVFX::core::DynamicShaderCoreOld;
    using Assets::External_Assets::KVFX::core::SharedMSTOld;
    using Visuals::DynamicMaterial::ColorHash;

    void DynamicMaterialMultiOld::SetBlendMode(BLEND_MODE mode)
    {
        m_BlendMode = mode;
        // Before the first Refresh there is no main core, so the value is only stored and that
        // Refresh picks it up.
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetGrey(float value)
    {
        m_Grey = value;
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetColor(Engine::Color color)
    {
        m_Color = color;
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetAlpha(float alpha)
    {
        SetColor(m_Color.WithAlpha(alpha));
    }

    void DynamicMaterialMultiOld::SetBrightness(float value)
    {
        m_Brightness = value;
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetContrast(float value)
    {
        m_Contrast = value;
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetMaskGui(bool mask)
    {
        m_MaskGuiMode = mask;
        if (*m_mainMaterial)
            Refresh();
    }

    void DynamicMaterialMultiOld::SetIgnoreIngnoreList(bool ignore)
    {
        if (ignore == m_ignoreIgnoreList)
            return;
        m_ignoreIgnoreList = ignore;
        // Unlike the other setters this has no check for the main core, so a changed flag can
        // trigger the Refresh that creates it.
        Refresh();
    }

    std::shared_ptr<Engine::Render::Material> DynamicMaterialMultiOld::GetMainMaterial() const
    {
        return *m_mainMaterial ? (*m_mainMaterial)->GetMaterial() : nullptr;
    }

    bool DynamicMaterialMultiOld::IsIgnored(const Engine::SceneObject* object) const
    {
        if (m_ignoreIgnoreList)
            return false;
        // An entry whose object is gone yields null and matches nothing, not even a null argument.
        return std::any_of(m_IngonreList.begin(), m_IngonreList.end(),
                           [&](const auto& entry) { return entry.Get() != nullptr && entry.Get() == object; });
    }

    void DynamicMaterialMultiOld::Push(DynamicShaderCoreOld& core, Engine::Color color) const
    {
        if (core.GetBlendMode() != m_BlendMode)
            core.SetBlendMode(m_BlendMode);
        if (core.GetGrey() != m_Grey)
            core.SetGrey(m_Grey);
        core.SetColor(color);
        if (core.GetBrightness() != m_Brightness)
            core.SetBrightness(m_Brightness);
        if (core.GetContrast() != m_Contrast)
            core.SetContrast(m_Contrast);
        if (core.GetMask() != m_MaskGuiMode)
            core.SetMask(m_MaskGuiMode);
    }

    void DynamicMaterialMultiOld::Refresh()
    {
        Engine::SceneObject* self = Owner();
        if (self == nullptr)
            return;
        if (!*m_mainMaterial)
            *m_mainMaterial = std::make_unique<DynamicShaderCoreOld>();
        auto& main = **m_mainMaterial;
        Push(main, m_Color);
        // Taken after Push, so the renderers get the material the core holds with the current
        // settings.
        const auto mainMaterial = main.GetMaterial();

        // Only the first kind found on the owner is handled: sprite, then image, then raw image.
        if (auto* renderer = self->GetComponent<Engine::Render::SpriteRenderer>())
        {
            renderer->SetSharedMaterial(mainMaterial);
            renderer->SetColor(m_Color);
        }
        else if (auto* image = self->GetComponent<Engine::UI::Image>())
        {
            image->SetMaterial(mainMaterial);
            image->SetColor(m_Color);
        }
        else if (auto* raw = self->GetComponent<Engine::UI::RawImage>())
        {
            raw->SetMaterial(mainMaterial);
            raw->SetColor(m_Color);
        }

        auto& pairs = *m_Pairs;
        // Each child renderer: `get`/`set` its colour, `put` a material on it, `none` its default.
        auto child = [&](Engine::Component* component, Engine::Color current, auto setColor, auto put, auto none)
        {
            // An ignored child gets its default material and keeps its colour; a cached pair for
            // it stays in m_Pairs.
            if (IsIgnored(component->Owner()))
            {
                none();
                return;
            }
            // A colour set on the component since the last Refresh replaces the cached one, so the
            // mix below works from the current colour.
            const auto found = pairs.find(component->InstanceId());
            if (found != pairs.end())
                found->second.m_Color = current;
            // Matching children need no core of their own; one cached earlier stays in the map.
            if (ColorHash::EqualByHash(current, m_Color))
            {
                put(mainMaterial);
                setColor(m_Color);
                return;
            }
            ColorMaterialPair& pair = found != pairs.end() ? found->second : pairs[component->InstanceId()];
            if (!pair.m_DynamicShader)
            {
                pair.m_Color = current;
                pair.m_DynamicShader = std::make_unique<DynamicShaderCoreOld>();
                pair.m_DynamicShader->SetOnlyDynamicShaderVertex(true);
            }
            // The mix goes to the shader only. The component's colour is left as it was, so the
            // next Refresh reads the child's own colour again and the product does not compound.
            Push(*pair.m_DynamicShader, pair.m_Color * m_Color);
            put(pair.m_DynamicShader->GetMaterial());
        };
        const SharedMSTOld& store = SharedMSTOld::Instance();
        for (auto* image : self->GetComponentsInChildren<Engine::UI::Image>(true))
            child(
                image, image->GetColor(), [&](Engine::Color c) { image->SetColor(c); },
                [&](const auto& material) { image->SetMaterial(material); }, [&] { image->SetMaterial(nullptr); });
        for (auto* raw : self->GetComponentsInChildren<Engine::UI::RawImage>(true))
            child(
                raw, raw->GetColor(), [&](Engine::Color c) { raw->SetColor(c); },
                [&](const auto& material) { raw->SetMaterial(material); }, [&] { raw->SetMaterial(nullptr); });
        // Sprites fall back to the stored default sprite material, while images and raw images
        // fall back to null.
        for (auto* sprite : self->GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
            child(
                sprite, sprite->GetColor(), [&](Engine::Color c) { sprite->SetColor(c); },
                [&](const auto& material) { sprite->SetMaterial(material); },
                [&] { sprite->SetSharedMaterial(store.MATERIAL_DEFAULT_SPRITE); });

        const auto texts = self->GetComponentsInChildren<Engine::UI::Text>(true);
        if (texts.empty())
            return;
        auto& textMaterial = *m_TextMaterial;
        if (!textMaterial)
            textMaterial = Engine::Render::Material::Create("kv/dynamic/TextColor");
        if (textMaterial)
        {
            // m_currentMaskGuiMode mirrors the keyword on the text material, so the keyword is
            // switched only when the mode changes.
            if (m_MaskGuiMode != m_currentMaskGuiMode)
            {
                if (m_MaskGuiMode)
                    textMaterial->EnableKeyword("MASK");
                else
                    textMaterial->DisableKeyword("MASK");
                m_currentMaskGuiMode = m_MaskGuiMode;
            }
            // A grey of 0 turns the keyword off; going from 0 to 0.5 turns it on and writes 0.5.
            if (m_Grey != m_GreyTextValue)
            {
                if (m_Grey != 0)
                    textMaterial->EnableKeyword("GREY");
                else
                    textMaterial->DisableKeyword("GREY");
                m_GreyText = m_Grey != 0;
                textMaterial->SetFloat("_Grey", m_Grey);
                m_GreyTextValue = m_Grey;
            }
            // Text takes brightness as an addition to red, green and blue: 0.6 with brightness 0.2
            // gives 0.8. Alpha is passed unchanged, so brightness does not affect transparency.
            textMaterial->SetColor("_Color", Engine::Color(m_Color.r + m_Brightness, m_Color.g + m_Brightness,
                                                           m_Color.b + m_Brightness, m_Color.a));
        }
        for (auto* text : texts)
            text->SetMaterial(IsIgnored(text->Owner()) ? nullptr : textMaterial);
    }

    // The main core and m_Pairs are kept, so a later setter call runs Refresh and puts the
    // materials back.
    void DynamicMaterialMultiOld::SetDefault()
    {
        // The cached mask and grey states describe this material, so they are reset with it.
        // Otherwise the next one would be created without the keywords and values the caches claim
        // it has.
        m_TextMaterial->reset();
        m_currentMaskGuiMode = false;
        m_GreyText = false;
        m_GreyTextValue = 0;
        Engine::SceneObject* self = Owner();
        if (self == nullptr)
            return;
        const SharedMSTOld& store = SharedMSTOld::Instance();
        if (auto* renderer = self->GetComponent<Engine::Render::SpriteRenderer>())
            renderer->SetSharedMaterial(store.MATERIAL_DEFAULT_SPRITE);
        else if (auto* image = self->GetComponent<Engine::UI::Image>())
            image->SetMaterial(store.MATERIAL_DEFAULT_SPRITE);
        else if (auto* raw = self->GetComponent<Engine::UI::RawImage>())
            raw->SetMaterial(store.MATERIAL_DEFAULT_SPRITE);
        for (auto* text : self->GetComponentsInChildren<Engine::UI::Text>(true))
            text->SetMaterial(nullptr);
        for (auto* image : self->GetComponentsInChildren<Engine::UI::Image>(true))
            image->SetMaterial(nullptr);
        for (auto* raw : self->GetComponentsInChildren<Engine::UI::RawImage>(true))
            raw->SetMaterial(nullptr);
        for (auto* sprite : self->GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
            sprite->SetMaterial(store.MATERIAL_DEFAULT_NORMAL);
    }

    void DynamicMaterialMultiOld::Update2()
    {
        // Picks up fields and child colours changed without a setter, at the cost of a full walk
        // through the children on each update.
        if (m_RefreshPropertyInUpdate)
            Refresh();
    }
} // namespace Korvel::Framework::Migration
