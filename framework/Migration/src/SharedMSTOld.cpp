/*
 * Holds the single set of materials, shaders and textures that the effect classes share. Instance
 * creates the set on first use and fills it again when IsComplete finds something gone, so callers
 * should fetch it through Instance each time. Fill replaces all members at once, which means a
 * refill also changes the pointers of materials that were still good.
 */
#include "framework/Migration/SharedMSTOld.h"

#include "framework/Visuals/TextureHelper.h"

#include "engine/assets/MaterialAsset.h"

#include <stdexcept>

namespace Assets::External_Assets::KVFX::core
{
    namespace
    {
        // A function-local static is built on the first call, so the slot is ready even for
        // callers that run during static initialisation.
        std::unique_ptr<SharedMSTOld>& Slot()
        {
            static std::unique_ptr<SharedMSTOld> instance;
            return instance;
        }

        // A negative source, the default, leaves both blend numbers as the shader has them;
        // destination counts only together with a source. A failed Create is passed on as null.
        SharedMSTOld::MaterialPtr Make(std::string_view shader, int source = -1, int destination = -1)
        {
            auto material = Engine::Render::Material::Create(shader);
            if (material && source >= 0)
            {
                material->SetInt("MySrcMode", source);
                material->SetInt("MyDstMode", destination);
            }
            return material;
        }

        SharedMSTOld::TexturePtr Texture(std::string_view name)
        {
            return Korvel::Framework::Visuals::TextureHelper::LoadRepeatingTexture(name);
        }

        // A non-null pointer is not enough, since the engine object behind it may have been
        // destroyed.
        bool Gone(const SharedMSTOld::MaterialPtr& material)
        {
            return Engine::Render::IsNullOrDestroyed(material.get());
        }
    } // namespace

    SharedMSTOld& SharedMSTOld::Instance()
    {
        auto& slot = Slot();
        if (!slot)
        {
            slot.reset(new SharedMSTOld());
            slot->Fill();
        }
        else if (!slot->IsComplete())
            slot->Fill();
        return *slot;
    }

    // References obtained from Instance dangle after this, but holders of a shared material
    // pointer keep their material. The next Instance call builds a new store.
    void SharedMSTOld::Reset()
    {
        Slot().reset();
    }

    // Tests the sprite, default and colourise materials and the two dissolve textures. While one
    // of them cannot be loaded this stays false, and each Instance call runs Fill again.
    bool SharedMSTOld::IsComplete() const
    {
        return !Gone(MATERIAL_DEFAULT_SPRITE) && !Gone(MATERIAL_DEFAULT_NONE) && !Gone(MATERIAL_DEFAULT_NORMAL) &&
               !Gone(MATERIAL_DEFAULT_ADD) && !Gone(MATERIAL_DEFAULT_COLORIZE_ADD) &&
               !Gone(MATERIAL_DEFAULT_COLORIZE_NONE) && !Gone(MATERIAL_DEFAULT_COLORIZE_NORMAL) &&
               DISSOLVE_EDGE_SCHEMA != nullptr && DISSOLVE_EDGE_GRADIENT != nullptr;
    }

    void SharedMSTOld::Fill()
    {
        SHADER_DYNAMIC = Engine::Render::Shader::Find("kv/dynamic/DynamicShader");
        SHADER_DYNAMIC_VERTEX = Engine::Render::Shader::Find("kv/dynamic/DynamicShaderVertex");
        MATERIAL_BASIC_TINT = Make("kv/fast/Tint");
        MATERIAL_DEFAULT_SPRITE = Make("Sprites/Default");
        MATERIAL_DEFAULT_NONE = Make("kv/fast/SpriteNone");
        MATERIAL_DEFAULT_NORMAL = Make("kv/fast/SpriteAlpha");
        MATERIAL_DEFAULT_ADD = Make("kv/fast/SpriteAdd");
        // One shader serves three blend modes, told apart only by the two numbers. They have to
        // agree with the Blend step in DynamicShaderCoreOld::Refresh, which writes its own pairs
        // into these same materials.
        MATERIAL_DEFAULT_COLORIZE_ADD = Make("kv/dynamic/Colorize", 5, 1);
        MATERIAL_DEFAULT_COLORIZE_NONE = Make("kv/dynamic/Colorize", 3, 0);
        MATERIAL_DEFAULT_COLORIZE_NORMAL = Make("kv/dynamic/Colorize", 5, 10);
        MATERIAL_BASIC_MASK_NORMAL = Make("kv/dynamic/BasicMask", 5, 10);
        MATERIAL_BASIC_MASK_NONE = Make("kv/dynamic/BasicMask", 3, 0);
        // Set once here because the fast path of DynamicShaderCoreOld uses this material without
        // writing any keyword.
        if (MATERIAL_BASIC_MASK_NONE)
            MATERIAL_BASIC_MASK_NONE->EnableKeyword("MASK_ADV");
        MATERIAL_BASIC_MASK_ADD = Make("kv/dynamic/BasicMask", 5, 1);
        MATERIAL_NON_RENDER = Make("kv/fast/NonRender");
        SHINY_GRADIENT = Texture("KVGradient");
        SHINY_GRADIENT_1 = Texture("KVGradient1");
        SHINY_GRADIENT_2 = Texture("KVGradient2");
        SHINY_GRADIENT_3 = Texture("KVGradient3");
        DISSOLVE_EDGE_SCHEMA = Texture("DissolveSchema");
        DISSOLVE_EDGE_GRADIENT = Texture("DissolveGradient");
    }
} // namespace Assets::External_Assets::KVFX::core
