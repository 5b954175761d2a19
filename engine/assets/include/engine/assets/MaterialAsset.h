#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine
{
    // A material as the catalogue holds it (materials are plain values of the renderer).
    class MaterialAsset : public Object
    {
    public:
        explicit MaterialAsset(std::shared_ptr<Render::Material> material)
            : Object(material ? material->Name() : std::string()), m_Material(std::move(material))
        {
        }

        const std::shared_ptr<Render::Material>& Material() const { return m_Material; }

    private:
        std::shared_ptr<Render::Material> m_Material;
    };

    // A texture as the catalogue holds it.
    class TextureAsset : public Object
    {
    public:
        explicit TextureAsset(std::shared_ptr<Render::Texture2D> texture)
            : Object(texture ? texture->Name() : std::string()), m_Texture(std::move(texture))
        {
        }

        const std::shared_ptr<Render::Texture2D>& Texture() const { return m_Texture; }

    private:
        std::shared_ptr<Render::Texture2D> m_Texture;
    };

    namespace Resources
    {
        // The material or texture at a resource path; null when missing or of another kind.
        std::shared_ptr<Render::Material> LoadMaterial(std::string_view path);
        std::shared_ptr<Render::Texture2D> LoadTexture(std::string_view path);
    } // namespace Resources
} // namespace Engine
