/*
 * Recolours textures and sprites the way a material asks and switches the painter's blend mode
 * while a MaterialDraw object lives. MaterialLook::Of reads the blend and the colour values from
 * the shader, the properties and the keywords. AdjustedTexture and AdjustedSprite then bake the
 * colour values into new images through a ColorMap. The results sit in one static cache keyed by
 * source address, version and rounded adjustment, so a repeated draw costs a lookup. The
 * constructor installs the blend override and the destructor puts the earlier one back, so nested
 * objects must end in reverse order of creation.
 */
#include "engine/render/MaterialDraw.h"

#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Render
{
    namespace
    {
        // Grid for the adjustment values. A coarser step lets more materials share a variant, a
        // finer one makes animated values bake more of them.
        constexpr float Step = 0.01f;
        // Variants kept before the cache is swept.
        constexpr size_t MaxVariants = 256;

        // Snaps to the grid, so 0.126 becomes 12.6 steps, then 13, then 0.13. Infinity and NaN
        // become 0, which also keeps NaN out of the cache keys, where it would break the ordering
        // of the map.
        float RoundToStep(float value)
        {
            return std::isfinite(value) ? std::round(value / Step) * Step : 0.0f;
        }

        bool AnyKeyword(const Material& material, std::initializer_list<std::string_view> keywords)
        {
            return std::any_of(keywords.begin(), keywords.end(),
                               [&](std::string_view keyword) { return material.IsKeywordEnabled(keyword); });
        }

        // A value of the material when it is set and one of its switches is on.
        std::optional<float> Gated(const Material& material, std::string_view property,
                                   std::initializer_list<std::string_view> keywords)
        {
            // The property alone is not enough: a material may carry a value whose switch is off,
            // and that value must not change the look.
            if (!material.HasFloat(property) || !AnyKeyword(material, keywords))
                return std::nullopt;
            return material.GetFloat(property);
        }

        // Maps a pair of factors to a blend mode. Both numbers must match, so (5, 10) gives Alpha,
        // while a pair outside the four, such as (5, 5), keeps the fallback.
        BlendMode FromFactors(int source, int destination, BlendMode fallback)
        {
            if (source == 5 && destination == 10)
                return BlendMode::Alpha;
            if (source == 5 && destination == 1)
                return BlendMode::Additive;
            if (source == 2 && destination == 0)
                return BlendMode::Multiply;
            if (source == 3 && destination == 0)
                return BlendMode::None;
            return fallback;
        }

        using Key = std::tuple<const void*, uint64_t, float, float, float, float, float>;

        // One cache entry. AdjustedTexture fills Image and AdjustedSprite fills Picture; the other
        // pointer stays null, and the two cannot mix because the key holds the address of the
        // source.
        struct Variant
        {
            // Weak, so the cache never keeps a source alive, and an expired pointer marks the
            // entry as one to sweep.
            std::weak_ptr<void> Source;
            std::shared_ptr<Texture2D> Image;
            std::shared_ptr<Render::Sprite> Picture;
        };

        std::map<Key, Variant>& Cache()
        {
            static std::map<Key, Variant> cache;
            return cache;
        }

        // Expects an adjustment that is already rounded, since the floats are compared exactly.
        // The version is part of the key, so a source whose pixels changed misses its old variant
        // and gets a new one.
        Key MakeKey(const void* source, uint64_t version, const ColorAdjust& adjust)
        {
            return {source, version, adjust.Hue, adjust.Desaturate, adjust.Contrast, adjust.Multiply, adjust.Add};
        }

        // Returns null on a miss. The pointer is good only until the cache next changes, so
        // callers copy the shared pointer out at once.
        Variant* Find(const Key& key, const std::shared_ptr<void>& source)
        {
            auto& cache = Cache();
            const auto found = cache.find(key);
            if (found == cache.end())
                return nullptr;
            // The address may have been reused by a newer object.
            if (found->second.Source.lock() != source)
            {
                cache.erase(found);
                return nullptr;
            }
            return &found->second;
        }

        // Makes room before inserting. At 256 entries the ones with dead sources go first; if all
        // sources are still alive the whole cache is dropped and refills on demand. Images already
        // handed out survive that, because their holders share ownership. The returned reference
        // is for immediate use, like the pointer from Find.
        Variant& Store(const Key& key, Variant variant)
        {
            auto& cache = Cache();
            if (cache.size() >= MaxVariants)
            {
                std::erase_if(cache, [](const auto& item) { return item.second.Source.expired(); });
                if (cache.size() >= MaxVariants)
                    cache.clear();
            }
            return cache[key] = std::move(variant);
        }

    } // namespace

    // Exact comparison works because callers that cache round first: a contrast of 1.003 becomes 1
    // and counts as neutral. Contrast and Multiply are factors, so their neutral value is 1 and
    // not 0.
    bool ColorAdjust::IsNeutral() const
    {
        return Hue == 0 && Desaturate == 0 && Contrast == 1 && Multiply == 1 && Add == 0;
    }

    ColorAdjust ColorAdjust::Rounded() const
    {
        return {RoundToStep(Hue), RoundToStep(Desaturate), RoundToStep(Contrast), RoundToStep(Multiply),
                RoundToStep(Add)};
    }

    namespace
    {
        // Every step of an adjustment is affine in (r, g, b), so one 3×4 map does them all:
        // out = m · (r, g, b) + t, on channels in 0..255.
        struct ColorMap
        {
            float m[3][3];
            float t[3];

            // Folds the steps in a fixed order: hue, desaturation, contrast, multiply, add. The
            // order matters, because contrast pivots on middle grey before the brightness moves
            // it.
            explicit ColorMap(const ColorAdjust& adjust)
            {
                float h[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
                if (adjust.Hue != 0)
                {
                    // A rotation about the grey axis.
                    const float c = std::cos(adjust.Hue);
                    const float s = std::sin(adjust.Hue);
                    // Each row of the rotation sums to d + p + q = c + 3 * third = 1, so greys
                    // keep their value. Hue is in radians: at a third of a turn c is -0.5 and both
                    // third and root are 0.5, giving d = 0, p = 0, q = 1, which moves red into
                    // green, green into blue and blue into red.
                    const float third = (1.0f - c) / 3.0f;
                    const float root = std::sqrt(1.0f / 3.0f) * s;
                    const float d = c + third;
                    const float p = third - root;
                    const float q = third + root;
                    const float rotation[3][3] = {{d, p, q}, {q, d, p}, {p, q, d}};
                    std::copy(&rotation[0][0], &rotation[0][0] + 9, &h[0][0]);
                }
                // Desaturation towards the luminance.
                constexpr float Weights[3] = {0.299f, 0.587f, 0.114f};
                // Blends the identity with rows of luminance weights. With k = 0 the colour passes
                // unchanged, with k = 1 all three channels get the same luminance. The weights sum
                // to 1, so greys stay as they are for any k.
                const float k = adjust.Desaturate;
                float g[3][3];
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 3; ++col)
                        g[row][col] = (row == col ? 1.0f - k : 0.0f) + k * Weights[col];
                // Then contrast around the middle grey, a factor and an addition.
                const float scale = adjust.Contrast * adjust.Multiply;
                // The parameters work on 0..1, the channels on 0..255, hence the factor 255. With
                // contrast 2, multiply 1 and add 0 the scale is 2 and the shift -127.5, so a grey
                // of 100 becomes 72.5, stored as 73, while 127.5 would stay put.
                const float shift = ((0.5f - 0.5f * adjust.Contrast) * adjust.Multiply + adjust.Add) * 255.0f;
                for (int row = 0; row < 3; ++row)
                {
                    for (int col = 0; col < 3; ++col)
                    {
                        float sum = 0;
                        for (int i = 0; i < 3; ++i)
                            sum += g[row][i] * h[i][col];
                        // Multiplying g by h in this order applies the hue rotation first and the
                        // desaturation second.
                        m[row][col] = sum * scale;
                    }
                    t[row] = shift;
                }
            }

            Rgba32 operator()(Rgba32 color) const
            {
                const float r = color.r;
                const float g = color.g;
                const float b = color.b;
                auto channel = [&](int row)
                {
                    const float value = m[row][0] * r + m[row][1] * g + m[row][2] * b + t[row];
                    // NaN lands on 0.
                    if (!(value > 0.0f))
                        return uint8_t{0};
                    // Clamps before the cast, since a float outside the range of uint8_t has no
                    // defined conversion. Adding 0.5 rounds to nearest: 72.4 gives 72 and 72.5
                    // gives 73.
                    return static_cast<uint8_t>(value >= 255.0f ? 255 : static_cast<int>(value + 0.5f));
                };
                return {channel(0), channel(1), channel(2), color.a};
            }
        };
    } // namespace

    // Builds a map for this one colour, which suits the few colours of a placeholder.
    // AdjustedTexture builds its map once and reuses it for all pixels.
    Rgba32 ColorAdjust::Apply(Rgba32 color) const
    {
        if (IsNeutral())
            return color;
        return ColorMap(*this)(color);
    }

    // Later sources win: the fallback, then the shader's default blend, then the material's own
    // factors. A null or destroyed material keeps the fallback and the default adjustment.
    MaterialLook MaterialLook::Of(const Material* material, BlendMode fallback)
    {
        MaterialLook look;
        look.Blend = fallback;
        if (IsNullOrDestroyed(material))
            return look;
        if (const auto& shader = material->GetShader())
        {
            look.Blend = shader->DefaultBlend();
            look.Renders = shader->Renders();
        }
        // Both factors must be set. A pair that FromFactors does not know leaves the blend found
        // so far.
        if (material->HasInt("MySrcMode") && material->HasInt("MyDstMode"))
            look.Blend = FromFactors(material->GetInt("MySrcMode"), material->GetInt("MyDstMode"), look.Blend);

        ColorAdjust& adjust = look.Adjust;
        // The second property counts only when the first is missing or switched off, so a material
        // with both set is not desaturated twice. The brightness pairs below follow the same rule.
        if (auto value = Gated(*material, "_Saturation", {"SATURATION", "ADVANCED"}))
            adjust.Desaturate = *value;
        else if (auto grey = Gated(*material, "_Grey", {"GREY"}))
            adjust.Desaturate = *grey;
        if (auto value = Gated(*material, "_Hue", {"HUE", "ADVANCED"}))
            adjust.Hue = *value;
        if (auto value = Gated(*material, "_Contrast", {"CONTRAST", "ADVANCED"}))
            adjust.Contrast = *value;
        if (auto value = Gated(*material, "_BrightnessMultiply", {"BRIGHTNESS_MULTIPLY", "BASIC"}))
            adjust.Multiply = *value;
        else if (auto legacy = Gated(*material, "_BrightnessM", {"BRIGHTNESS_MULTUPLY"}))
            adjust.Multiply = *legacy;
        if (auto value = Gated(*material, "_BrightnessAdditive", {"BRIGHTNESS_ADDITIVE", "BASIC"}))
            adjust.Add = *value;
        else if (auto legacy = Gated(*material, "_Brightness", {"BRIGHTNESS"}))
            adjust.Add = *legacy;
        // Rounding here lets looks that differ by less than a step compare equal and share cached
        // variants.
        adjust = adjust.Rounded();
        return look;
    }

    // Returns the source itself when there is nothing to change, so callers must not write to the
    // result. Otherwise the pixels are recoloured once and served from the cache until the
    // texture's version moves.
    std::shared_ptr<Texture2D> AdjustedTexture(const std::shared_ptr<Texture2D>& texture, const ColorAdjust& adjustIn)
    {
        const ColorAdjust adjust = adjustIn.Rounded();
        if (!texture || adjust.IsNeutral())
            return texture;
        const Key key = MakeKey(texture.get(), texture->Version(), adjust);
        if (Variant* found = Find(key, texture))
            return found->Image;
        const ColorMap map(adjust);
        PixelImage pixels = texture->Pixels();
        uint8_t* data = pixels.Data();
        const size_t count = static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height());
        for (size_t i = 0; i < count; ++i)
        {
            // Four bytes per pixel. The fourth, alpha, is read but not written back, as the map
            // leaves it unchanged.
            uint8_t* at = data + i * 4;
            const Rgba32 out = map({at[0], at[1], at[2], at[3]});
            at[0] = out.r;
            at[1] = out.g;
            at[2] = out.b;
        }
        auto made = std::make_shared<Texture2D>(std::move(pixels), texture->Name());
        // The new texture starts with its own wrap mode; without this line a repeating texture
        // could tile differently once recoloured.
        made->SetWrapMode(texture->GetWrapMode());
        return Store(key, {texture, made, nullptr}).Image;
    }

    // A placeholder has its two colours adjusted, a textured sprite gets a recoloured texture.
    // Going through AdjustedTexture lets sprites cut from one texture share a single recoloured
    // copy.
    std::shared_ptr<Sprite> AdjustedSprite(const std::shared_ptr<Sprite>& sprite, const ColorAdjust& adjustIn)
    {
        const ColorAdjust adjust = adjustIn.Rounded();
        if (!sprite || adjust.IsNeutral())
            return sprite;
        // A change to the texture's pixels has to invalidate the sprite as well. Without a texture
        // the version is a constant 0.
        const uint64_t version = sprite->Texture() ? sprite->Texture()->Version() : 0;
        const Key key = MakeKey(sprite.get(), version, adjust);
        if (Variant* found = Find(key, sprite))
            return found->Picture;
        std::shared_ptr<Sprite> made;
        if (sprite->IsPlaceholder())
        {
            PlaceholderLook look = sprite->Look();
            look.Fill = adjust.Apply(look.Fill);
            look.Outline = adjust.Apply(look.Outline);
            if (look.Label.empty())
                look.Label = sprite->Name();
            made = Sprite::CreatePlaceholder(sprite->Name(), sprite->Rect().width, sprite->Rect().height, look,
                                             sprite->Border(), sprite->PixelsPerUnit());
        }
        else
        {
            made = Sprite::Create(AdjustedTexture(sprite->Texture(), adjust), sprite->Rect(), sprite->Pivot(),
                                  sprite->PixelsPerUnit(), sprite->Border(), sprite->Name());
            made->SetPacked(sprite->IsPacked());
        }
        // Looked up again by key here, since the nested AdjustedTexture call may have swept the
        // cache in the meantime.
        return Store(key, {sprite, nullptr, made}).Picture;
    }

    // Counts entries whose source has died too, until a sweep or a lookup removes them.
    int AdjustedVariantCount()
    {
        return static_cast<int>(Cache().size());
    }

    void ResetAdjustedVariants()
    {
        Cache().clear();
    }

    // Without a usable material the painter is left alone. Otherwise the old override is saved
    // before the new one is set, for the destructor to restore. Painter and material are kept by
    // reference and raw pointer, so both must outlive this object.
    MaterialDraw::MaterialDraw(Painter& painter, const Material* material, BlendMode fallback) : m_Painter(painter)
    {
        if (IsNullOrDestroyed(material))
            return;
        m_Look = MaterialLook::Of(material, fallback);
        m_Previous = painter.BlendOverride();
        painter.SetBlendOverride(m_Look.Blend);
        m_Active = true;
        m_Material = material;
        m_ShowsGlobal = material->ShaderName() == "UI/GlobalTexture";
    }

    // The material's own texture under its first texture name wins over the pipeline's global one
    // of that name. Null means a different shader, no texture names, no current pipeline or no
    // such global.
    std::shared_ptr<Texture2D> MaterialDraw::GlobalTexture() const
    {
        if (!m_ShowsGlobal)
            return nullptr;
        const std::vector<std::string> names = m_Material->TextureNames();
        if (names.empty())
            return nullptr;
        if (auto own = m_Material->GetTexture(names.front()))
            return own;
        RenderPipeline* pipeline = RenderPipeline::Current();
        return pipeline != nullptr ? pipeline->GetGlobalTexture(names.front()) : nullptr;
    }

    MaterialDraw::~MaterialDraw()
    {
        if (m_Active)
            m_Painter.SetBlendOverride(m_Previous);
    }

    std::shared_ptr<Sprite> MaterialDraw::Adjusted(const std::shared_ptr<Sprite>& sprite) const
    {
        return m_Active ? AdjustedSprite(sprite, m_Look.Adjust) : sprite;
    }

    std::shared_ptr<Texture2D> MaterialDraw::Adjusted(const std::shared_ptr<Texture2D>& texture) const
    {
        return m_Active ? AdjustedTexture(texture, m_Look.Adjust) : texture;
    }
} // namespace Engine::Render
