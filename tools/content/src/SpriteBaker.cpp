/*
 * Bakes PNG sprites from a JSON art description: icons over optional badges, then terrain tiles
 * with their overlays. RunSpriteBaker turns the command line into three paths for BakeSprites,
 * which reads the art file, resolves the named tints and writes pictures under the output folder.
 * Errors thrown while drawing are caught per sprite, or once for the whole terrain section, and
 * become lines in the report's Problems. Files written before a problem stay written and listed,
 * so one report can hold both.
 */
#include "tools/content/SpriteBaker.h"

#include "tools/content/Picture.h"
#include "tools/content/TerrainTiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

namespace ContentTools
{
    namespace
    {
        using Json = nlohmann::json;

        // Parses with exceptions turned off: malformed text comes back as a discarded value, which
        // is not an object and so fails the same check as a valid file that holds an array. `what`
        // only words the message.
        Json ReadJson(const std::filesystem::path& file, const char* what)
        {
            std::ifstream in(file, std::ios::binary);
            if (!in)
                throw std::runtime_error(std::string("cannot read the ") + what + " '" + file.string() + "'");
            Json json = Json::parse(in, nullptr, false);
            if (!json.is_object())
                throw std::runtime_error(std::string("the ") + what + " '" + file.string() + "' is not a JSON object");
            return json;
        }

        // The icon set: IconifyJSON (bodies drawn on a square of the set's size).
        class IconSet
        {
        public:
            explicit IconSet(const std::filesystem::path& file) : m_Json(ReadJson(file, "icon set"))
            {
                if (!m_Json.contains("icons") || !m_Json["icons"].is_object())
                    throw std::runtime_error("the icon set '" + file.string() + "' has no \"icons\"");
            }

            // The icon as an SVG document in the colour; std::runtime_error when the set has none.
            std::string Svg(const std::string& name, const Paint& color) const
            {
                std::string resolved = name;
                const Json& aliases = m_Json.contains("aliases") ? m_Json["aliases"] : Json::object();
                // Follows alias parents until a real icon is reached, at most four steps, so a
                // chain that loops still ends, in the error below. A name with its own entry is
                // used directly, even if an alias shares it.
                for (int hops = 0; hops < 4 && !m_Json["icons"].contains(resolved) && aliases.contains(resolved);
                     ++hops)
                    resolved = aliases[resolved].value("parent", std::string());
                if (!m_Json["icons"].contains(resolved))
                    throw std::runtime_error("the icon set has no icon '" + name + "'");
                const Json& icon = m_Json["icons"][resolved];
                std::string body = icon.value("body", std::string());
                // The icon's own size wins, then the set's, then 16. The viewBox must match the
                // units the body was drawn in, or the shape would be cropped or shrunk.
                const int width = icon.value("width", m_Json.value("width", 16));
                const int height = icon.value("height", m_Json.value("height", 16));
                // 12 is the length of the word replaced. Each search resumes at the spot just
                // changed instead of at the start of the body.
                for (size_t at = body.find("currentColor"); at != std::string::npos; at = body.find("currentColor", at))
                    body.replace(at, 12, color.Hex());
                return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                       std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                       std::to_string(height) + "\">" + body + "</svg>";
            }

        private:
            Json m_Json;
        };

        // Looks the text up as a tint name first and reads it as hex only when no tint matches. A
        // value that is not a string throws, which costs just the sprite being drawn.
        Paint ColorOf(const Json& value, const std::map<std::string, Paint>& tints)
        {
            const std::string text = value.get<std::string>();
            if (const auto tint = tints.find(text); tint != tints.end())
                return tint->second;
            return Paint::FromHex(text);
        }

        // How far the point lies inside a rounded square inset by `inset`, in pixels (negative outside).
        float InsideRoundedSquare(float x, float y, float size, float inset, float radius)
        {
            // Signed distance to a square with its corners cut round. With size 128, inset 1 and
            // radius 25.6, half is 63 and half - radius is 37.4. At the centre both q values are
            // -37.4, giving 25.6 + 37.4 = 63; at x = 1, y = 64, qx is 25.6, giving 0, exactly on
            // the edge.
            const float half = size / 2 - inset;
            const float qx = std::abs(x - size / 2) - (half - radius);
            const float qy = std::abs(y - size / 2) - (half - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
            return radius - outside;
        }

        // A rounded badge of the tint, lit from above, with a darker rim.
        Picture Badge(const Paint& tint, int size)
        {
            Picture badge(size, size);
            const float s = static_cast<float>(size);
            // The rim grows with the badge, 128 / 36 or about 3.6 pixels at size 128, but stays at
            // least two pixels wide on small ones.
            const float rim = std::max(2.0f, s / 36);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                {
                    const float inside = InsideRoundedSquare(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                                             s, 1.0f, s * 0.2f);
                    // From half a pixel outside, the alpha below would be zero, so the pixel is
                    // left as the new picture has it.
                    if (inside <= -0.5f)
                        continue;
                    // Brightness falls from 1.3 in the top row to nearly 0.7 in the bottom one.
                    const float light = 1.3f - 0.6f * static_cast<float>(y) / s;
                    Paint paint = inside < rim ? tint.Scaled(0.45f) : tint.Scaled(light);
                    // Fades over one pixel across the edge: half covered at distance 0, opaque
                    // from half a pixel inside. This smooths the round corners.
                    paint.a = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                    badge.Set(x, y, paint);
                }
            return badge;
        }

        // The icon's shape grown by `radius` pixels, in the colour: an outline that keeps it
        // legible on any ground.
        Picture Outline(const Picture& icon, int radius, const Paint& color)
        {
            Picture outline(icon.Width(), icon.Height());
            for (int y = 0; y < icon.Height(); ++y)
                for (int x = 0; x < icon.Width(); ++x)
                {
                    float alpha = 0;
                    // Takes the strongest alpha within a disc around the pixel, so soft icon edges
                    // give a soft outline. Neighbours beyond the picture are skipped. The work
                    // grows with the square of the radius, which IconSprite keeps near a fortieth
                    // of the sprite.
                    for (int dy = -radius; dy <= radius; ++dy)
                        for (int dx = -radius; dx <= radius; ++dx)
                            if (dx * dx + dy * dy <= radius * radius && x + dx >= 0 && y + dy >= 0 &&
                                x + dx < icon.Width() && y + dy < icon.Height())
                                alpha = std::max(alpha, icon.At(x + dx, y + dy).a);
                    outline.Set(x, y, {color.r, color.g, color.b, alpha * color.a});
                }
            return outline;
        }

        // Layers one sprite from back to front: badge, shadow, outline, icon. An entry needs a
        // badge or an icon; with neither, the at("icon") lookup throws and BakeSprites reports the
        // entry under its address. The icon colour defaults to white.
        Picture IconSprite(const IconSet& icons, const Json& entry, const std::map<std::string, Paint>& tints, int size)
        {
            Picture sprite(size, size);
            const bool badge = entry.contains("badge");
            if (badge)
                sprite.Draw(Badge(ColorOf(entry["badge"], tints), size), 0, 0);
            // A badge alone: a plain panel or button look.
            if (badge && !entry.contains("icon"))
                return sprite;
            const std::string name = entry.at("icon").get<std::string>();
            const Paint color = entry.contains("color") ? ColorOf(entry["color"], tints) : Paint{1, 1, 1, 1};
            // Room for the outline (and the badge's rim) around the icon.
            const int inner = badge ? size * 3 / 4 : size - size / 8;
            const Picture icon = Picture::FromSvg(icons.Svg(name, color), inner, inner);
            const int at = (size - inner) / 2;
            const int shadow = std::max(1, size / 48);
            // The outline has the icon's dimensions, so both can be drawn at the same offset. The
            // same picture, moved down and right and drawn fainter, serves as the shadow; at size
            // 128 the radius is 3 and the shift 2. Both must come before the icon, or they would
            // cover it.
            const Picture dark = Outline(icon, std::max(1, size / 40), {0.08f, 0.06f, 0.05f, 0.85f});
            sprite.Draw(dark, at + shadow, at + shadow, 0.6f);
            sprite.Draw(dark, at, at);
            sprite.Draw(icon, at, at);
            return sprite;
        }

        // Name and colours are required: a kind that lacks either throws, and since the whole list
        // is read before drawing, no terrain is then written.
        std::vector<TerrainKind> ReadTerrain(const Json& terrain)
        {
            std::vector<TerrainKind> kinds;
            for (const Json& entry : terrain.at("kinds"))
            {
                TerrainKind kind;
                kind.Name = entry.at("name").get<std::string>();
                for (const Json& color : entry.at("colors"))
                    kind.Colors.push_back(Paint::FromHex(color.get<std::string>()));
                // The scale becomes the noise period, which is used as a divisor in a remainder,
                // so it must be at least 1.
                kind.Scale = std::clamp(entry.value("scale", 2), 1, 16);
                // The pattern name is not checked here; TerrainPixel draws a name it does not know
                // like "plain".
                kind.Pattern = entry.value("pattern", std::string("plain"));
                kinds.push_back(std::move(kind));
            }
            return kinds;
        }
    } // namespace

    BakeReport BakeSprites(const std::filesystem::path& artFile, const std::filesystem::path& iconSet,
                           const std::filesystem::path& out)
    {
        BakeReport report;
        Json art;
        try
        {
            art = ReadJson(artFile, "art file");
        }
        catch (const std::exception& error)
        {
            report.Problems.emplace_back(error.what());
            return report;
        }
        std::map<std::string, Paint> tints;
        // Kept in a named variable because items() refers to the JSON it is called on; iterating
        // over the temporary returned by value() would leave that reference dangling. The sprites
        // below are held the same way.
        const Json tintTable = art.value("tints", Json::object());
        for (const auto& [name, value] : tintTable.items())
            tints.emplace(name, Paint::FromHex(value.get<std::string>()));

        // Writes a picture at its address below the output folder. The path is listed only after
        // SavePng returns, so a save that throws leaves no entry in Written.
        const auto write = [&](const Picture& picture, const std::string& address)
        {
            const std::filesystem::path file = out / (address + ".png");
            picture.SavePng(file);
            report.Written.push_back(file);
        };

        if (art.contains("icons"))
        {
            std::unique_ptr<IconSet> icons;
            try
            {
                // Without a usable icon set the bake stops here, so the terrain, which needs no
                // icons, is not drawn either. The set is loaded only when the art file has an
                // icons section.
                icons = std::make_unique<IconSet>(iconSet);
            }
            catch (const std::exception& error)
            {
                report.Problems.emplace_back(error.what());
                return report;
            }
            const Json& section = art["icons"];
            const int size = section.value("size", 128);
            const Json sprites = section.value("sprites", Json::object());
            // The try sits inside the loop so that one bad sprite does not stop the others. An
            // entry's own size overrides the section's.
            for (const auto& [address, entry] : sprites.items())
                try
                {
                    write(IconSprite(*icons, entry, tints, entry.value("size", size)), address);
                }
                catch (const std::exception& error)
                {
                    report.Problems.push_back(address + ": " + error.what());
                }
        }

        if (art.contains("terrain"))
            try
            {
                const Json& terrain = art["terrain"];
                const std::string folder = terrain.value("folder", std::string("sprites/terrain"));
                const int size = terrain.value("size", 64);
                // Reading and drawing share one try, so the first terrain failure ends the
                // section; tiles saved before it remain in the report.
                const std::vector<TerrainKind> kinds = ReadTerrain(terrain);
                for (const TerrainKind& kind : kinds)
                {
                    write(TerrainTile(kind, size), folder + "/" + kind.Name);
                    // Each way the terrain reaches into a neighbouring cell: its sides, and the
                    // corners beside none of them.
                    for (int sides = 0; sides < 16; ++sides)
                        for (int corners = 0; corners < 16; ++corners)
                            if ((sides != 0 || corners != 0) && (corners & ~FreeCorners(sides)) == 0)
                                write(TerrainOverlay(kind, sides, corners, size), folder + "/" + kind.Name + "-over-" +
                                                                                      std::to_string(sides) + "-" +
                                                                                      std::to_string(corners));
                }
            }
            catch (const std::exception& error)
            {
                report.Problems.push_back(std::string("terrain: ") + error.what());
            }
        return report;
    }

    // Returns 0 only when the bake reports no problem, otherwise 1, also for bad usage. All three
    // options are required, in any order; a repeated one takes the last value.
    int RunSpriteBaker(const std::vector<std::string>& arguments)
    {
        std::filesystem::path art;
        std::filesystem::path icons;
        std::filesystem::path out;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            // An option in last place has no value, so it falls through to the usage message
            // instead of reading past the end.
            const bool hasValue = i + 1 < arguments.size();
            if (arguments[i] == "--art" && hasValue)
                art = arguments[++i];
            else if (arguments[i] == "--icons" && hasValue)
                icons = arguments[++i];
            else if (arguments[i] == "--out" && hasValue)
                out = arguments[++i];
            else
            {
                std::cerr << "usage: zelvan-bake-sprites --art FILE --icons FILE --out DIR\n";
                return 1;
            }
        }
        if (art.empty() || icons.empty() || out.empty())
        {
            std::cerr << "usage: zelvan-bake-sprites --art FILE --icons FILE --out DIR\n";
            return 1;
        }
        std::error_code failure;
        // Checked up front so that a missing set gets a message saying how to fetch it. The
        // overload with an error code does not throw; a failed lookup counts as no file.
        if (!std::filesystem::is_regular_file(icons, failure))
        {
            std::cerr << "zelvan-bake-sprites: no icon set at '" << icons.string()
                      << "'; run `make deps` (scripts/fetch-icons.sh) to fetch it\n";
            return 1;
        }
        const BakeReport report = BakeSprites(art, icons, out);
        for (const std::string& problem : report.Problems)
            std::cerr << "zelvan-bake-sprites: " << problem << "\n";
        return report.Problems.empty() ? 0 : 1;
    }
} // namespace ContentTools
