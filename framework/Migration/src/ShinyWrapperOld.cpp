/*
 * Writes the settings of a shiny effect into a material it keeps. SetSettings supplies that
 * material and has to come first, since Distortion and SetColorShiny do nothing while there is
 * none.
 */
#include "framework/Migration/ShinyWrapperOld.h"

#include "framework/Migration/SharedMSTOld.h"

namespace Assets::External_Assets::KVFX
{
    void ShinyWrapperOld::SetSettings(MaterialPtr material, float lightSize, float intensity, float onlyLight,
                                      float lightBump, int shinyType, Engine::Color colorShiny,
                                      TexturePtr overrideTexture)
    {
        // Stored before the test, so passing null detaches the wrapper from its former material.
        m_Material = std::move(material);
        if (!m_Material)
            return;
        m_Material->SetFloat(m_LightSize, lightSize);
        m_Material->SetFloat(m_Intensity, intensity);
        m_Material->SetFloat(m_OnlyLight, onlyLight);
        m_Material->SetColor(m_ColorShiny, colorShiny);
        m_Material->SetFloat(m_LightBump, lightBump);
        // A given texture wins and shinyType is then ignored. Without one, type 2 takes
        // SHINY_GRADIENT_2, while 0 or 7 falls to the plain SHINY_GRADIENT.
        if (!overrideTexture)
        {
            const auto& store = core::SharedMSTOld::Instance();
            switch (shinyType)
            {
            case 1:
                overrideTexture = store.SHINY_GRADIENT_1;
                break;
            case 2:
                overrideTexture = store.SHINY_GRADIENT_2;
                break;
            case 3:
                overrideTexture = store.SHINY_GRADIENT_3;
                break;
            default:
                overrideTexture = store.SHINY_GRADIENT;
                break;
            }
        }
        // overrideTexture now holds either the caller's texture or the gradient chosen above, so
        // one write serves both cases.
        m_Material->SetTexture(m_Texture, std::move(overrideTexture));
    }

    void ShinyWrapperOld::Distortion(float distortion)
    {
        if (m_Material)
            m_Material->SetFloat(m_Distortion, distortion);
    }

    void ShinyWrapperOld::SetColorShiny(Engine::Color color)
    {
        if (m_Material)
            m_Material->SetColor(m_ColorShiny, color);
    }
} // namespace Assets::External_Assets::KVFX
