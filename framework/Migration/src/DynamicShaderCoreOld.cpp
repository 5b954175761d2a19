/*
 * Chooses the material that can show the current effect settings and writes those settings into
 * it. Most setters store a value, raise its flag in m_dirty and call Refresh, which does nothing
 * while no flag is up. Refresh sorts the settings into fast, colourise or dynamic: fast uses
 * shared materials as they are, colourise a shared material or a private copy, and dynamic one of
 * two materials the core makes for itself. The chosen material is left in m_currentMaterial.
 */
#include "framework/Migration/DynamicShaderCoreOld.h"

#include "framework/Migration/SharedMSTOld.h"
#include "framework/Visuals/ColorHash.h"

#include <algorithm>

namespace Assets::External_Assets::KVFX::core
{
    using Korvel::Framework::Visuals::DynamicMaterial::ColorHash;

    // White counts as untinted: GetShaderType and Refresh compare the hash of m_color with this
    // value.
    const int DynamicShaderCoreOld::DEFAULT_COLOR_HASH = ColorHash::Of(Engine::Color::White());

    // Asking for a material here also builds and fills the store when none exists yet.
    DynamicShaderCoreOld::DynamicShaderCoreOld() : m_currentMaterial(SharedMSTOld::Instance().MATERIAL_DEFAULT_NORMAL)
    {
    }

    namespace
    {
        // An equal value returns before the flag is touched, so repeating a value costs no
        // refresh. The flag has to go up before the Refresh call, which returns at once when it
        // finds none raised.
        template <typename T> void Store(T& field, T value, bool& dirty, DynamicShaderCoreOld& core)
        {
            if (field == value)
                return;
            field = value;
            dirty = true;
            core.Refresh();
        }
    } // namespace

    void DynamicShaderCoreOld::SetColor(Engine::Color color)
    {
        // Colours with equal hashes count as the same colour, which is also how GetShaderType
        // judges the tint.
        if (ColorHash::EqualByHash(color, m_color))
            return;
        m_color = color;
        m_dirty[Colour] = true;
        Refresh();
    }

    void DynamicShaderCoreOld::SetBlendMode(BLEND_MODE mode)
    {
        Store(m_blendMode, mode, m_dirty[Blend], *this);
    }
    void DynamicShaderCoreOld::SetGrey(float value)
    {
        Store(m_grey, value, m_dirty[Grey], *this);
    }
    void DynamicShaderCoreOld::SetHue(float value)
    {
        Store(m_hue, value, m_dirty[Hue], *this);
    }
    void DynamicShaderCoreOld::SetBrightness(float value)
    {
        Store(m_brightness, value, m_dirty[Brightness], *this);
    }
    void DynamicShaderCoreOld::SetBrightnessMultiply(float value)
    {
        Store(m_brightnessM, value, m_dirty[BrightnessM], *this);
    }
    void DynamicShaderCoreOld::SetContrast(float value)
    {
        Store(m_contrast, value, m_dirty[Contrast], *this);
    }
    void DynamicShaderCoreOld::SetShiny(bool value)
    {
        Store(m_shiny, value, m_dirty[Shiny], *this);
    }
    void DynamicShaderCoreOld::SetAtlas(bool value)
    {
        Store(m_atlas, value, m_dirty[Atlas], *this);
    }
    void DynamicShaderCoreOld::SetClip(float value)
    {
        Store(m_clip, value, m_dirty[Clip], *this);
    }
    void DynamicShaderCoreOld::SetMask(bool value)
    {
        Store(m_mask, value, m_dirty[Mask], *this);
    }

    // Raises the colour flag even when force keeps its value, so Refresh always gets past its
    // AnyDirty test and chooses the material again.
    void DynamicShaderCoreOld::SetShaderColorize(bool force)
    {
        m_NeedColorizeShader = force;
        m_dirty[Colour] = true;
        Refresh();
    }

    void DynamicShaderCoreOld::SetOnlyDynamicShaderVertex(bool vertex)
    {
        m_dynamicShaderVertex = vertex;
        Refresh();
    }

    // With the atlas off the coordinates are only kept, and the Atlas step of Refresh writes them
    // once m_atlas is on. With it on they go straight into the current material and no flag is
    // raised.
    void DynamicShaderCoreOld::SetAtlasCoords(const Engine::Render::Vector4Value& coords)
    {
        m_atlasCoords = coords;
        if (m_atlas && m_currentMaterial)
            m_currentMaterial->SetVector("_TexcoordAtlas", coords);
    }

    void DynamicShaderCoreOld::SetDirty()
    {
        std::fill(std::begin(m_dirty), std::end(m_dirty), true);
    }

    bool DynamicShaderCoreOld::AnyDirty() const
    {
        return std::any_of(std::begin(m_dirty), std::end(m_dirty), [](bool dirty) { return dirty; });
    }

    // The first match wins, so a tinted object that also has a hue is dynamic, not colourise.
    // Contrast and clip are neutral at 1, the other numbers at 0, so a contrast of 0 still asks
    // for the dynamic shader. Mask, atlas and blend mode have no say in the type.
    int DynamicShaderCoreOld::GetShaderType() const
    {
        if (m_dynamicShaderVertex || m_grey != 0 || m_brightness != 0 || m_brightnessM != 0 || m_hue != 0 || m_shiny ||
            m_contrast != 1 || m_clip != 1)
            return SHADER_DYNAMIC;
        if (ColorHash::Of(m_color) != DEFAULT_COLOR_HASH || m_NeedColorizeShader)
            return SHADER_COLORIZE;
        return SHADER_FAST;
    }

    // These materials are shared between cores, so mask and blend mode are met by picking another
    // material and not by writing into one.
    DynamicShaderCoreOld::MaterialPtr DynamicShaderCoreOld::GetFastMaterial() const
    {
        const SharedMSTOld& store = SharedMSTOld::Instance();
        switch (m_blendMode)
        {
        case BLEND_MODE::NONE:
            return m_mask ? store.MATERIAL_BASIC_MASK_NONE : store.MATERIAL_DEFAULT_NONE;
        case BLEND_MODE::ADD:
            return m_mask ? store.MATERIAL_BASIC_MASK_ADD : store.MATERIAL_DEFAULT_ADD;
        default:
            return m_mask ? store.MATERIAL_BASIC_MASK_NORMAL : store.MATERIAL_DEFAULT_NORMAL;
        }
    }

    DynamicShaderCoreOld::MaterialPtr DynamicShaderCoreOld::ColorizeMaterial()
    {
        const SharedMSTOld& store = SharedMSTOld::Instance();
        const MaterialPtr& shared = m_blendMode == BLEND_MODE::NONE  ? store.MATERIAL_DEFAULT_COLORIZE_NONE
                                    : m_blendMode == BLEND_MODE::ADD ? store.MATERIAL_DEFAULT_COLORIZE_ADD
                                                                     : store.MATERIAL_DEFAULT_COLORIZE_NORMAL;
        // Keywords written into a shared colourise material would reach every object on it,
        // so a core that needs them (mask, atlas) draws with its own copy.
        if (!m_mask && !m_atlas)
            return shared;
        // The copy lasts until the blend mode, or a refilled store, yields a different shared
        // material. The new copy then has a new address, which Refresh notices and answers by
        // writing every setting again.
        if (!m_materialColorize || m_materialColorizeSource != shared)
        {
            m_materialColorize = shared ? Engine::Render::Material::Copy(*shared) : nullptr;
            m_materialColorizeSource = shared;
        }
        return m_materialColorize;
    }

    // state remembers the last switch made for this keyword, whichever material it went to. An
    // enable is skipped when state is already on, unless changed says that the material is a new
    // one that has not received it. A disable is sent every time.
    void DynamicShaderCoreOld::Switch(std::string_view keyword, bool on, bool& state, bool changed)
    {
        if (!m_currentMaterial)
            return;
        if (on)
        {
            if (changed || !state)
                m_currentMaterial->EnableKeyword(keyword);
        }
        else
            m_currentMaterial->DisableKeyword(keyword);
        state = on;
    }

    void DynamicShaderCoreOld::SetMaskAdv(int shaderType)
    {
        if (!m_currentMaterial)
            return;
        if (m_mask && (shaderType == SHADER_DYNAMIC || shaderType == SHADER_COLORIZE))
            m_currentMaterial->EnableKeyword(K_MASK_ADV);
        else
            m_currentMaterial->DisableKeyword(K_MASK_ADV);
    }

    void DynamicShaderCoreOld::Refresh()
    {
        if (!AnyDirty())
            return;
        const int type = GetShaderType();
        if (type == SHADER_FAST)
        {
            // Nothing is written into the shared material, so the flags stay up and remain pending
            // for a later Refresh that needs another type.
            m_currentMaterial = GetFastMaterial();
            return;
        }
        MaterialPtr next;
        if (type == SHADER_COLORIZE)
            next = ColorizeMaterial();
        else
        {
            const SharedMSTOld& store = SharedMSTOld::Instance();
            // Shiny, clip and mask need the vertex variant, as does an explicit request. Each of
            // the two materials is made on first need and then kept; while its shader is missing
            // the pointer stays null and a later Refresh tries again.
            const bool vertex = m_shiny || m_clip != 1 || m_mask || m_dynamicShaderVertex;
            if (!vertex && !m_materialDynamic && store.SHADER_DYNAMIC)
                m_materialDynamic = std::make_shared<Engine::Render::Material>(store.SHADER_DYNAMIC);
            if (vertex && !m_materialAdvancedVertex && store.SHADER_DYNAMIC_VERTEX)
                m_materialAdvancedVertex = std::make_shared<Engine::Render::Material>(store.SHADER_DYNAMIC_VERTEX);
            next = vertex ? m_materialAdvancedVertex : m_materialDynamic;
        }
        const bool changed = next != m_currentMaterial;
        // A different material holds none of the earlier writes, so every step below must run.
        // Turning shiny on while grey is 0.5 moves from m_materialDynamic to
        // m_materialAdvancedVertex, and grey has to be written there too.
        if (changed)
            SetDirty();
        m_currentMaterial = next;
        Engine::Render::Material* material = m_currentMaterial.get();
        // The flags stay raised, so the settings are written once a material can be had.
        if (material == nullptr)
            return;

        if (m_dirty[Shiny])
        {
            Switch(K_SHINY, m_shiny, K_SHINY_ENABLED, true);
            m_dirty[Shiny] = false;
        }
        if (m_dirty[Atlas])
        {
            Switch(K_ATLAS, m_atlas, K_ATLAS_ENABLED, true);
            if (m_atlas)
                material->SetVector("_TexcoordAtlas", m_atlasCoords);
            m_dirty[Atlas] = false;
        }
        if (m_dirty[Mask])
        {
            Switch(K_MASK, m_mask, K_MASK_ENABLED, true);
            // K_MASK_ADV depends on the mask and on NONE blending, so the Blend step makes the
            // same call when only the mode has changed.
            if (m_blendMode == BLEND_MODE::NONE)
                SetMaskAdv(type);
            m_dirty[Mask] = false;
        }
        if (m_dirty[Blend])
        {
            // The number pairs match those SharedMSTOld::Fill gives its colourise materials for
            // the same modes, so a shared one only receives the numbers it was made with.
            switch (m_blendMode)
            {
            case BLEND_MODE::NORMAL:
                material->SetInt(MySrcMode, 5);
                material->SetInt(MyDstMode, 10);
                break;
            case BLEND_MODE::ADD:
                material->SetInt(MySrcMode, 5);
                material->SetInt(MyDstMode, 1);
                break;
            case BLEND_MODE::NONE:
                material->SetInt(MySrcMode, 3);
                material->SetInt(MyDstMode, 0);
                SetMaskAdv(type);
                break;
            }
            m_dirty[Blend] = false;
        }
        // Handles one numeric effect. At its neutral value the keyword goes off and the property
        // is left as it was, since the number is written only for an active effect.
        auto value =
            [&](Flag flag, std::string_view keyword, bool& state, bool active, std::string_view property, float written)
        {
            if (!m_dirty[flag])
                return;
            Switch(keyword, active, state, changed);
            if (active)
                material->SetFloat(property, written);
            m_dirty[flag] = false;
        };
        value(Grey, K_GREY, K_GREY_ENABLED, m_grey != 0, GREY, m_grey);
        // Hue is scaled by 3.1415, so 0.5 is written as about 1.571.
        value(Hue, K_HUE, K_HUE_ENABLED, m_hue != 0, HUE, m_hue * 3.1415f);
        value(Brightness, K_BRIGHTNESS, K_BRIGHTNESS_ENABLED, m_brightness != 0, BRIGHTNESS, m_brightness);
        // The neutral 0 corresponds to a factor of 1: 0.2 is written as 1.4 and -0.5 as 0.
        value(BrightnessM, K_BRIGHTNESS_MULTUPLY, K_BRIGHTNESS_MULTUPLY_ENABLED, m_brightnessM != 0,
              BRIGHTNESS_MULTUPLY, 2.0f * m_brightnessM + 1.0f);
        value(Contrast, K_CONTRAST, K_CONTRAST_ENABLED, m_contrast != 1, CONTRAST, m_contrast);
        value(Clip, K_CLIP, K_CLIP_ENABLED, m_clip != 1, CLIP, m_clip);
        // For colourise neither keyword nor colour is written here and the flag stays up, so the
        // next Refresh still gets past AnyDirty.
        if (m_dirty[Colour] && type != SHADER_COLORIZE)
        {
            const bool tinted = ColorHash::Of(m_color) != DEFAULT_COLOR_HASH;
            Switch(K_COLOR, tinted, K_COLOR_ENABLED, changed);
            if (tinted)
                material->SetColor(COLOR, m_color);
            m_dirty[Colour] = false;
        }
    }
} // namespace Assets::External_Assets::KVFX::core
