/*
 * Holds a shader together with named values, texture slots and keywords. Setters raise a version
 * number so that a holder of the material can tell that its content may have changed, while
 * getters return a default for names that were not set. Every constructed material, copies
 * included, draws its own instance id from one shared counter.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace Engine::Render
{
    namespace
    {
        // Atomic, so materials constructed on different threads still get different ids. The first
        // id is 1.
        std::atomic<uint64_t> s_NextId{1};

        template <typename Map, typename Value> Value Read(const Map& map, std::string_view name, Value fallback)
        {
            // Looking up with find leaves the map as it is, so asking for an unknown name does not
            // create an entry.
            const auto found = map.find(name);
            return found != map.end() ? found->second : fallback;
        }
    } // namespace

    Material::Material(std::shared_ptr<const Shader> shader, std::string name)
        : m_Name(std::move(name)), m_Shader(std::move(shader)), m_InstanceId(s_NextId.fetch_add(1))
    {
    }

    // A copy gets a fresh id, and the version and destroyed mark are not carried over. The shader
    // and textures are shared with the source, but later changes to values or slots in one do not
    // show in the other.
    Material::Material(const Material& other)
        : m_Name(other.m_Name), m_Shader(other.m_Shader), m_InstanceId(s_NextId.fetch_add(1)), m_Floats(other.m_Floats),
          m_Ints(other.m_Ints), m_Colors(other.m_Colors), m_Vectors(other.m_Vectors), m_Textures(other.m_Textures),
          m_Keywords(other.m_Keywords)
    {
    }

    // Returns null when no shader has this name, so callers must check the result.
    std::shared_ptr<Material> Material::Create(std::string_view shaderName)
    {
        auto shader = Shader::Find(shaderName);
        if (!shader)
            return nullptr;
        return std::make_shared<Material>(std::move(shader));
    }

    std::shared_ptr<Material> Material::Copy(const Material& source)
    {
        return std::make_shared<Material>(source);
    }

    const std::string& Material::ShaderName() const
    {
        // Static because a reference is returned: it has to stay valid after the call when there
        // is no shader.
        static const std::string none;
        return m_Shader ? m_Shader->Name() : none;
    }

    void Material::SetShader(std::shared_ptr<const Shader> shader)
    {
        // A null shader is ignored, so a shader once set cannot be removed this way.
        if (!shader || shader == m_Shader)
            return;
        m_Shader = std::move(shader);
        ++m_Version;
    }

    // Only marks the material and raises the version; its shader, values and textures stay in
    // place.
    void Material::Destroy()
    {
        m_Destroyed = true;
        ++m_Version;
    }

    void Material::SetFloat(std::string_view name, float value)
    {
        auto [it, added] = m_Floats.try_emplace(std::string(name), value);
        // The added flag matters because a new entry already equals the value. Setting an unset
        // name to 0 therefore raises the version once, and repeating the call leaves it alone.
        if (added || it->second != value)
        {
            it->second = value;
            ++m_Version;
        }
    }

    float Material::GetFloat(std::string_view name) const
    {
        return Read(m_Floats, name, 0.0f);
    }

    void Material::SetInt(std::string_view name, int value)
    {
        auto [it, added] = m_Ints.try_emplace(std::string(name), value);
        if (added || it->second != value)
        {
            it->second = value;
            ++m_Version;
        }
    }

    int Material::GetInt(std::string_view name) const
    {
        return Read(m_Ints, name, 0);
    }

    void Material::SetColor(std::string_view name, Color value)
    {
        auto [it, added] = m_Colors.try_emplace(std::string(name), value);
        if (added || !(it->second == value))
        {
            it->second = value;
            ++m_Version;
        }
    }

    Color Material::GetColor(std::string_view name) const
    {
        // Unset colours read as white, unlike unset numbers, which read as 0.
        return Read(m_Colors, name, Color::White());
    }

    void Material::SetVector(std::string_view name, Vector4Value value)
    {
        m_Vectors[std::string(name)] = value;
        // Raised on each call, without comparing against the old value as the float, int and
        // colour setters do.
        ++m_Version;
    }

    Vector4Value Material::GetVector(std::string_view name) const
    {
        return Read(m_Vectors, name, Vector4Value{});
    }

    void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture)
    {
        // Only the texture in the slot changes, so an offset or scale set earlier under this name
        // survives. A missing slot is created.
        m_Textures[std::string(name)].Texture = std::move(texture);
        ++m_Version;
    }

    std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const
    {
        const auto found = m_Textures.find(name);
        return found != m_Textures.end() ? found->second.Texture : nullptr;
    }

    void Material::SetTextureOffset(std::string_view name, Vector2 offset)
    {
        m_Textures[std::string(name)].Offset = offset;
        ++m_Version;
    }

    Vector2 Material::GetTextureOffset(std::string_view name) const
    {
        const auto found = m_Textures.find(name);
        // An unset slot reads as no shift, and GetTextureScale likewise answers with a neutral
        // scale of 1.
        return found != m_Textures.end() ? found->second.Offset : Vector2(0, 0);
    }

    void Material::SetTextureScale(std::string_view name, Vector2 scale)
    {
        m_Textures[std::string(name)].Scale = scale;
        ++m_Version;
    }

    Vector2 Material::GetTextureScale(std::string_view name) const
    {
        const auto found = m_Textures.find(name);
        return found != m_Textures.end() ? found->second.Scale : Vector2(1, 1);
    }

    void Material::EnableKeyword(std::string_view keyword)
    {
        // The set refuses duplicates, so enabling a keyword that is already on leaves the version
        // unchanged.
        if (m_Keywords.emplace(keyword).second)
            ++m_Version;
    }

    void Material::DisableKeyword(std::string_view keyword)
    {
        const auto found = m_Keywords.find(keyword);
        if (found == m_Keywords.end())
            return;
        m_Keywords.erase(found);
        ++m_Version;
    }

    std::string Material::ToString() const
    {
        return m_Name + " (" + ShaderName() + ")";
    }
    // Includes slots created by setting just an offset or scale, so GetTexture may return null for
    // a listed name.
    std::vector<std::string> Material::TextureNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, slot] : m_Textures)
            names.push_back(name);
        return names;
    }
} // namespace Engine::Render
