/*
 * Gives a sprite renderer or a UI image a shader material, feeds it a second texture and refreshes
 * its parameters on update. OnEnable installs either a newly created material or ForceMaterial,
 * and Update switches between the two when ForceMaterial is set or cleared later. CurrentMaterial
 * and Put find their target by the same rule, sprite renderer first and cached image second, so
 * the parameter writes reach the material that Put installed.
 */
#include "framework/Visuals/FireSpriteSheet.h"

#include "framework/Visuals/TextureHelper.h"

#include "engine/assets/MaterialAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"

namespace Korvel::Framework::Visuals
{
    void FireSpriteSheet::Awake()
    {
        CanvasImage = Engine::ObjectRef<Engine::UI::Image>(Owner()->GetComponent<Engine::UI::Image>());
    }

    std::shared_ptr<Engine::Render::Material> FireSpriteSheet::CurrentMaterial() const
    {
        if (auto* renderer = Owner() != nullptr ? Owner()->GetComponent<Engine::Render::SpriteRenderer>() : nullptr)
            return renderer->GetSharedMaterial();
        if (auto* image = CanvasImage.Get())
            return image->GetMaterial();
        return nullptr;
    }

    void FireSpriteSheet::Put(std::shared_ptr<Engine::Render::Material> material)
    {
        if (auto* renderer = Owner()->GetComponent<Engine::Render::SpriteRenderer>())
            renderer->SetSharedMaterial(std::move(material));
        else if (auto* image = CanvasImage.Get())
            image->SetMaterial(std::move(material));
    }

    void FireSpriteSheet::LoadSheet()
    {
        // Cleared first so that a failed load leaves null and the method stops below instead of
        // reusing an older texture.
        __MainTex2 = nullptr;
        try
        {
            __MainTex2 = Engine::Resources::LoadTexture("FireSheet");
        }
        catch (const std::logic_error&)
        {
            // No runtime, so no resources.
        }
        if (!__MainTex2)
            return;
        __MainTex2->SetWrapMode(Engine::Render::TextureWrapMode::Repeat);
        if (auto material = CurrentMaterial())
            material->SetTexture("_MainTex2", __MainTex2);
    }

    void FireSpriteSheet::OnEnable()
    {
        if (CanvasImage.Get() == nullptr)
            CanvasImage = Engine::ObjectRef<Engine::UI::Image>(Owner()->GetComponent<Engine::UI::Image>());
        // The default material is created once and kept for OnDisable, unlike the temporary one,
        // which is made anew on each enable without ForceMaterial.
        if (!*defaultMaterial)
            *defaultMaterial = Engine::Render::Material::Create("Sprites/Default");
        if (!ForceMaterial)
        {
            ActiveChange = true;
            *tempMaterial = Engine::Render::Material::Create(shader);
            Put(*tempMaterial);
        }
        else
        {
            ForceMaterial->SetShader(Engine::Render::Shader::Find(shader));
            Put(ForceMaterial);
        }
        // Has to follow Put, since the texture is written to whichever material the target
        // currently holds.
        LoadSheet();
    }

    void FireSpriteSheet::Start()
    {
        LoadSheet();
        ShaderChange = 0;
        _setAtlases = false;
    }

    void FireSpriteSheet::Update()
    {
        if (CanvasImage.Get() == nullptr)
            if (auto* image = Owner()->GetComponent<Engine::UI::Image>())
                CanvasImage = Engine::ObjectRef<Engine::UI::Image>(image);
        // ShaderChange records which source is installed, 0 for the temporary material and 1 for
        // ForceMaterial, so a switch runs once per transition rather than on each update. Start
        // sets it to 0, so a ForceMaterial present from the beginning is installed again by the
        // first update after it.
        if (ShaderChange == 0 && ForceMaterial)
        {
            ShaderChange = 1;
            if (*tempMaterial)
                (*tempMaterial)->Destroy();
            Put(ForceMaterial);
            ForceMaterial->SetShader(Engine::Render::Shader::Find(shader));
        }
        else if (!ForceMaterial && ShaderChange == 1)
        {
            if (*tempMaterial)
                (*tempMaterial)->Destroy();
            *tempMaterial = Engine::Render::Material::Create(shader);
            Put(*tempMaterial);
            ShaderChange = 0;
        }
        if (!ActiveChange)
            return;
        const auto material = CurrentMaterial();
        if (!material)
            return;
        // The shader gets the complement: an m_Alpha of 0.25 is sent as 0.75.
        material->SetFloat("_Alpha", 1 - m_Alpha);
        material->SetFloat("_Value1", m_Value1);
        material->SetFloat("_Value2", m_Value2);
        material->SetFloat("_Value3", m_Value3);
        material->SetFloat("_Value4", m_Value4);
        material->SetFloat("_TimeS", Engine::Time::TimeScale() > 1 ? 1.25f : 1.0f);
        // The atlas rectangle is handled once after Start; later updates stop here, when the plain
        // values have been sent.
        if (_setAtlases)
            return;
        std::shared_ptr<Engine::Render::Sprite> sprite;
        if (auto* renderer = Owner()->GetComponent<Engine::Render::SpriteRenderer>())
            sprite = renderer->GetSprite();
        else if (auto* image = CanvasImage.Get())
            sprite = image->GetSprite();
        if (TextureHelper::IsSubtexture(sprite.get()))
            material->SetVector("_TexcoordAtlas", TextureHelper::GetTextureRect(*sprite));
        _setAtlases = true;
    }

    void FireSpriteSheet::OnDisable()
    {
        // The default material returns only when the owner itself still counts as active; with
        // ActiveSelf false the effect material stays in place.
        if (Owner() != nullptr && Owner()->ActiveSelf() && *defaultMaterial)
            Put(*defaultMaterial);
    }
} // namespace Korvel::Framework::Visuals
