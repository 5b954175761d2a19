/*
 * Fills a new catalogue with materials and textures made in code, so the visual components find
 * them by resource path without content files. AddBuiltInVisuals runs from the Catalog
 * constructor; AddMaterial and AddTexture wrap each object in its asset type and add it under the
 * address of its path, and LoadMaterial and LoadTexture unwrap it again.
 */
#include "BuiltInVisuals.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/MathCs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace Engine
{
    namespace
    {
        struct Family
        {
            std::string_view Name;
            int Source;
            int Destination;
        };

        // The fast blend families and their blend factors.
        constexpr std::array Families{Family{"NoAlpha", 3, 0}, Family{"Alpha", 5, 10}, Family{"Additive", 5, 1},
                                      Family{"Multiply", 2, 0}, Family{"Overlay", 5, 10}};

        void AddMaterial(Catalog& catalog, std::string_view path, std::string_view shader, const Family& family)
        {
            // A shader that gives no material is skipped: its path gets no entry here and the rest
            // are still added.
            auto material = Render::Material::Create(shader);
            if (!material)
                return;
            material->SetName(std::string(path));
            material->SetInt("MySrcMode", family.Source);
            material->SetInt("MyDstMode", family.Destination);
            catalog.Add(Resources::AddressOf(path), std::make_shared<MaterialAsset>(std::move(material)));
        }

        // 32×8 pixels, white, alpha rising from one side as `alpha(u, v)` says.
        template <typename Alpha> void AddTexture(Catalog& catalog, std::string_view name, Alpha alpha)
        {
            constexpr int Width = 32;
            constexpr int Height = 8;
            auto texture =
                std::make_shared<Render::Texture2D>(Width, Height, Render::Rgba32{0, 0, 0, 0}, std::string(name));
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                {
                    // Sampled at the pixel centre: x runs from 0 to 31, so u runs from 0.5 / 32 =
                    // 0.015625 to 31.5 / 32 = 0.984375 and does not reach 0 or 1.
                    const float u = (static_cast<float>(x) + 0.5f) / Width;
                    const float v = (static_cast<float>(y) + 0.5f) / Height;
                    // The shape functions may leave the range 0 to 1, as Band does away from its
                    // centre, so the value is clamped before it is scaled; 0.5 becomes
                    // round(127.5) = 128.
                    const float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
                    texture->SetPixel(x, y, {255, 255, 255, MathCs::SaturatingCast<uint8_t>(std::round(a * 255.0f))});
                }
            texture->SetWrapMode(Render::TextureWrapMode::Repeat);
            texture->Apply();
            catalog.Add(Resources::AddressOf(name), std::make_shared<TextureAsset>(std::move(texture)));
        }

        // A triangle: 1 at the centre, 0 at a distance of width, negative beyond. With centre 0.5
        // and width 0.2, t = 0.6 gives 0.5 and t = 0.8 gives -0.5, which AddTexture clamps to 0.
        float Band(float t, float centre, float width)
        {
            return 1.0f - std::fabs(t - centre) / width;
        }
    } // namespace

    void AddBuiltInVisuals(Catalog& catalog)
    {
        // Picked by position in Families, so reordering the table changes which family Fill and
        // the mask pair get.
        const Family& alpha = Families[1];
        AddMaterial(catalog, "Materials/Default/Fill", "DynamicMaterial/Default/Fill", alpha);
        for (const Family& family : Families)
        {
            // For "Alpha" the loop adds Materials/Default/Alpha, Materials/Tint/AlphaTint and
            // Materials/Tint/Mask/AlphaMask; the shader names carry no such endings.
            const std::string name(family.Name);
            AddMaterial(catalog, "Materials/Default/" + name, "DynamicMaterial/Default/" + name, family);
            AddMaterial(catalog, "Materials/Tint/" + name + "Tint", "DynamicMaterial/Tint/" + name, family);
            AddMaterial(catalog, "Materials/Tint/Mask/" + name + "Mask", "DynamicMaterial/Tint/Mask/" + name, family);
        }

        // The focus layer's mask pair: with no stencil, the mask draws nothing and the masked
        // fill leaves the opening clear.
        const Family& none = Families[0];
        AddMaterial(catalog, "MaskMaterial", "kv/fast/NonRender", none);
        AddMaterial(catalog, "MaskedMaterial", "kv/fast/NonRender", none);

        // v shifts the band sideways, which slants it: its peak is at u = 0.5 for v = 0 and at u =
        // 0.25 for v = 1.
        AddTexture(catalog, "ShinyClassic", [](float u, float v) { return Band(u + v * 0.25f, 0.5f, 0.2f); });
        AddTexture(catalog, "ShinyLeft", [](float u, float) { return 1.0f - u; });
        AddTexture(catalog, "ShinyTop", [](float, float v) { return v; });
        AddTexture(catalog, "ShinyCenter", [](float u, float) { return Band(u, 0.5f, 0.5f); });
        AddTexture(catalog, "KVGradient", [](float u, float) { return Band(u, 0.5f, 0.25f); });
        AddTexture(catalog, "KVGradient1", [](float u, float) { return u; });
        AddTexture(catalog, "KVGradient2", [](float u, float) { return Band(u, 0.5f, 0.5f); });
        AddTexture(catalog, "KVGradient3", [](float u, float v) { return Band(u + v * 0.5f, 0.5f, 0.3f); });
        // fmod makes a sawtooth: u = 0.25 and v = 0.25 sum to 2.5 and give 0.5, and at each whole
        // sum the value falls back to 0.
        AddTexture(catalog, "DissolveSchema", [](float u, float v) { return std::fmod(u * 7.0f + v * 3.0f, 1.0f); });
        AddTexture(catalog, "DissolveGradient", [](float u, float) { return u; });
        // Flames: bright bands rising up the sheet.
        AddTexture(catalog, "FireSheet",
                   [](float u, float v) { return (1.0f - v) * (0.6f + 0.4f * std::sin(u * 18.849556f)); });
    }

    namespace Resources
    {
        std::shared_ptr<Render::Material> LoadMaterial(std::string_view path)
        {
            auto asset = Load<MaterialAsset>(path);
            return asset ? asset->Material() : nullptr;
        }

        std::shared_ptr<Render::Texture2D> LoadTexture(std::string_view path)
        {
            auto asset = Load<TextureAsset>(path);
            return asset ? asset->Texture() : nullptr;
        }
    } // namespace Resources
} // namespace Engine
