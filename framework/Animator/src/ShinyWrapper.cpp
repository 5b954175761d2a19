/*
 * Keeps the material from the last SetSettings call and writes named properties to it. Each setter
 * checks for a material first, so the calls are harmless before one is given.
 */
#include "framework/Animator/ShinyWrapper.h"

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    void ShinyWrapper::SetSettings(MaterialPtr material, float lightSize, float intensity, float onlyLight,
                                   float lightBump, Engine::Color colorShiny, Vector4 texcoords)
    {
        // Stored before the null check, so a null material also detaches the previous one and
        // later setters no longer write to it.
        m_Material = std::move(material);
        if (!m_Material)
            return;
        m_Material->SetFloat(LITESIZE, lightSize);
        m_Material->SetFloat(INTENSITY, intensity);
        m_Material->SetFloat(ONLYLIGHT, onlyLight);
        m_Material->SetFloat(LIGHTBUMP, lightBump);
        m_Material->SetVector(TEXCOORD_ATLAS, texcoords);
        // Texture and distortion are not written here; after a change of material the caller has
        // to send both again.
        SetColorShiny(colorShiny);
    }

    void ShinyWrapper::SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture)
    {
        if (m_Material)
            m_Material->SetTexture(TEXTURE, std::move(texture));
    }

    void ShinyWrapper::SetColorShiny(Engine::Color color)
    {
        if (m_Material)
            m_Material->SetColor(COLORSHINY, color);
    }

    void ShinyWrapper::SetDistortion(float distortion)
    {
        if (m_Material)
            m_Material->SetFloat(DISTORTION, distortion);
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
