/*
 * Runs visual effects that own a material created from ShaderName and show it through a
 * RendererWrapper. The base class handles lifetime: OnEnable prepares material and wrapper,
 * installs the material and calls Refresh, while OnDisable and OnDestroy put the shared alpha
 * material back. The subclasses split their writes in two: Refresh sends the settings, and
 * OnUpdate advances offsets or rotation by speed times delta time and sends the result.
 */
#include "framework/Visuals/OwnMaterialEffect.h"

#include "framework/Visuals/SharedMaterial.h"

namespace Korvel::Framework::Visuals
{
    namespace
    {
        const auto& SharedAlpha()
        {
            return DynamicMaterial::Material::Core::SharedMaterial::Instance().ALPHA;
        }

        // Wraps the offset back to the restart value once it passes the limit in the direction
        // of travel; a zone with equal ends never wraps.
        float Wrap(float offset, float speed, Engine::Vector2 zone)
        {
            // zone.x is the limit and zone.y the restart value. With speed 1 and zone (1, 0), an
            // offset of 1.02 returns 0, so the overshoot of 0.02 is dropped; with speed 0 nothing
            // wraps.
            if (zone.x == zone.y)
                return offset;
            if ((speed > 0 && offset > zone.x) || (speed < 0 && offset < zone.x))
                return zone.y;
            return offset;
        }
    } // namespace

    void OwnMaterialEffect::WriteBlend(bool additive)
    {
        if (auto& material = *m_Material)
        {
            material->SetInt("MySrcMode", 5);
            material->SetInt("MyDstMode", additive ? 1 : 10);
        }
    }

    void OwnMaterialEffect::OnEnable()
    {
        UpdateInEditorCore::OnEnable();
        // Material and wrapper survive a disable and are created only when absent; the SetMaterial
        // call below still runs each time, because OnDisable installed the shared one.
        if (!*m_Material)
            *m_Material = Engine::Render::Material::Create(ShaderName());
        if (!*m_RendererWrapper)
        {
            *m_RendererWrapper = std::make_unique<RendererWrapper>();
            (*m_RendererWrapper)->SetGameObject(Owner());
        }
        (*m_RendererWrapper)->SetMaterial(*m_Material);
        *m_Inicialized = Engine::Color::Clear();
        Refresh();
    }

    void OwnMaterialEffect::OnDisable()
    {
        UpdateInEditorCore::OnDisable();
        if (*m_RendererWrapper)
            (*m_RendererWrapper)->SetMaterial(SharedAlpha());
    }

    void OwnMaterialEffect::OnDestroy()
    {
        UpdateInEditorCore::OnDestroy();
        // OnEnable is what fulfils both conditions, so an effect that was never enabled leaves the
        // renderer alone. The shared material goes back before the wrapper is released, since the
        // wrapper is the route to the renderer.
        if (m_Inicialized->has_value() && *m_RendererWrapper)
        {
            (*m_RendererWrapper)->SetMaterial(SharedAlpha());
            m_RendererWrapper->reset();
        }
    }

    void AlphaMaskBasic::Refresh()
    {
        if (auto& material = *m_Material)
            material->SetTexture("_MainTex2", m_Mask);
        WriteBlend(m_BlendModeAdd);
    }

    void AlphaMaskBasic::OnUpdate()
    {
        const float delta = GetDeltaTime();
        m_OffsetX += m_OffsetXSpeed * delta;
        m_OffsetY += m_OffsetYSpeed * delta;
        if (auto& material = *m_Material)
        {
            material->SetFloat("_OffestX", m_OffsetX);
            material->SetFloat("_OffestY", m_OffsetY);
        }
    }

    void InfiniteMove::Refresh()
    {
        if (auto& material = *m_Material)
        {
            // A refresh can follow the removal of a mask, so the keyword must be switched off
            // explicitly or the material would keep it from before.
            if (m_Mask)
            {
                material->EnableKeyword("ALPHA_MASK");
                material->SetTexture("_MainTex2", m_Mask);
            }
            else
                material->DisableKeyword("ALPHA_MASK");
        }
        WriteBlend(m_BlendModeAdd);
    }

    void InfiniteMove::OnUpdate()
    {
        const float delta = GetDeltaTime();
        m_OffsetX += m_OffsetXSpeed * delta;
        m_OffsetY += m_OffsetYSpeed * delta;
        m_OffsetX = Wrap(m_OffsetX, m_OffsetXSpeed, ZoneX);
        m_OffsetY = Wrap(m_OffsetY, m_OffsetYSpeed, ZoneY);
        if (auto& material = *m_Material)
        {
            material->SetFloat("_Brightness", m_Brightness);
            material->SetTextureOffset("_MainTex", {m_OffsetX, m_OffsetY});
            material->SetTextureScale("_MainTex", {m_ScaleX, m_ScaleY});
        }
    }

    void ClipRotation::Refresh()
    {
        // m_ClipY is sent only here, so a change to it needs another Refresh, unlike m_Rotation,
        // which goes out on update.
        if (auto& material = *m_Material)
            material->SetFloat("_ClipY", m_ClipY);
    }

    void ClipRotation::OnUpdate()
    {
        m_Rotation += m_RotationSpeed * GetDeltaTime();
        if (auto& material = *m_Material)
            material->SetFloat("_Rotation", m_Rotation);
    }
} // namespace Korvel::Framework::Visuals
