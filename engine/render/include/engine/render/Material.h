#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Render
{
    struct Vector4Value
    {
        float x = 0;
        float y = 0;
        float z = 0;
        float w = 0;
        friend bool operator==(const Vector4Value&, const Vector4Value&) = default;
    };

    // A shader and its named values: floats, ints, colours, vectors, textures (each with an
    // offset and a scale) and a set of switched-on keywords. Materials are held by shared
    // pointer; a copy is a new material with the same values. A destroyed material keeps
    // answering reads but counts as gone (IsNullOrDestroyed).
    class Material
    {
    public:
        struct TextureSlot
        {
            std::shared_ptr<Texture2D> Texture;
            Vector2 Offset{0, 0};
            Vector2 Scale{1, 1};
        };

        explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});
        Material(const Material& other);
        Material& operator=(const Material&) = delete;

        // A material on the named shader; null (with the shader's log line) when it is unknown.
        static std::shared_ptr<Material> Create(std::string_view shaderName);
        // A new material with the values of `source`.
        static std::shared_ptr<Material> Copy(const Material& source);

        const std::string& Name() const { return m_Name; }
        void SetName(std::string name) { m_Name = std::move(name); }
        const std::shared_ptr<const Shader>& GetShader() const { return m_Shader; }
        // The shader's name; empty without a shader.
        const std::string& ShaderName() const;
        // Changes the shader, keeping the values. An unknown name keeps the old shader.
        void SetShader(std::shared_ptr<const Shader> shader);
        // Unique for the process; a later material has a larger one.
        uint64_t InstanceId() const { return m_InstanceId; }

        void Destroy();
        bool IsDestroyed() const { return m_Destroyed; }

        // Counts every change of a value or keyword (the renderer's caches key on it).
        uint64_t Version() const { return m_Version; }

        void SetFloat(std::string_view name, float value);
        float GetFloat(std::string_view name) const;
        void SetInt(std::string_view name, int value);
        int GetInt(std::string_view name) const;
        void SetColor(std::string_view name, Color value);
        // Opaque white when unset.
        Color GetColor(std::string_view name) const;
        void SetVector(std::string_view name, Vector4Value value);
        Vector4Value GetVector(std::string_view name) const;
        void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
        std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
        void SetTextureOffset(std::string_view name, Vector2 offset);
        Vector2 GetTextureOffset(std::string_view name) const;
        void SetTextureScale(std::string_view name, Vector2 scale);
        Vector2 GetTextureScale(std::string_view name) const;
        // The slot of the main texture, which most shaders sample.
        static constexpr std::string_view MainTex = "_MainTex";
        Vector2 MainTextureScale() const { return GetTextureScale(MainTex); }
        void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTex, scale); }

        bool HasFloat(std::string_view name) const { return m_Floats.contains(name); }
        bool HasInt(std::string_view name) const { return m_Ints.contains(name); }
        bool HasColor(std::string_view name) const { return m_Colors.contains(name); }
        bool HasVector(std::string_view name) const { return m_Vectors.contains(name); }
        bool HasTexture(std::string_view name) const { return m_Textures.contains(name); }
        // The names of the texture slots, in name order.
        std::vector<std::string> TextureNames() const;

        void EnableKeyword(std::string_view keyword);
        void DisableKeyword(std::string_view keyword);
        bool IsKeywordEnabled(std::string_view keyword) const { return m_Keywords.contains(keyword); }
        const std::set<std::string, std::less<>>& Keywords() const { return m_Keywords; }

        // "name (shader)" for logs and signatures.
        std::string ToString() const;

    private:
        std::string m_Name;
        std::shared_ptr<const Shader> m_Shader;
        uint64_t m_InstanceId;
        uint64_t m_Version = 1;
        bool m_Destroyed = false;
        std::map<std::string, float, std::less<>> m_Floats;
        std::map<std::string, int, std::less<>> m_Ints;
        std::map<std::string, Color, std::less<>> m_Colors;
        std::map<std::string, Vector4Value, std::less<>> m_Vectors;
        std::map<std::string, TextureSlot, std::less<>> m_Textures;
        std::set<std::string, std::less<>> m_Keywords;
    };

    inline bool IsNullOrDestroyed(const Material* material)
    {
        return material == nullptr || material->IsDestroyed();
    }
} // namespace Engine::Render
