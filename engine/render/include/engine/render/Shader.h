#pragma once

#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine::Render
{
    // A shader of the fixed set the renderer knows by name. There is no shader language here:
    // a shader only says how its materials are drawn by default (the blend, and whether they
    // draw at all); the drawing itself is done by the renderer from the material's values.
    class Shader
    {
    public:
        const std::string& Name() const { return m_Name; }
        // The blend when the material names no blend factors.
        BlendMode DefaultBlend() const { return m_DefaultBlend; }
        // False for shaders that draw nothing at all.
        bool Renders() const { return m_Renders; }

        // The known shader of that name; null, with a log line, for an unknown name.
        static std::shared_ptr<const Shader> Find(std::string_view name);

        Shader(std::string name, BlendMode blend, bool renders)
            : m_Name(std::move(name)), m_DefaultBlend(blend), m_Renders(renders)
        {
        }

    private:
        std::string m_Name;
        BlendMode m_DefaultBlend = BlendMode::Alpha;
        bool m_Renders = true;
    };
} // namespace Engine::Render
