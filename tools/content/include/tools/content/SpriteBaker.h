#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ContentTools
{
    // What a bake wrote, or why it stopped.
    struct BakeReport
    {
        std::vector<std::filesystem::path> Written;
        std::vector<std::string> Problems;
    };

    // Bakes the sprites the art file (content/art.json) names into PNG files under `out`, each at
    // its address (sprites/cards/knight -> out/sprites/cards/knight.png):
    // - "icons": each sprite an icon of the icon set (an IconifyJSON file, such as the Game Icons
    //   package's icons.json) in its colour, on a badge of its tint when it has one;
    // - "terrain": each terrain's tile drawn from noise in its palette, and the tiles of its
    //   edges blending into each other terrain (TerrainTiles).
    BakeReport BakeSprites(const std::filesystem::path& artFile, const std::filesystem::path& iconSet,
                           const std::filesystem::path& out);

    // The command line: zelvan-bake-sprites --art FILE --icons FILE --out DIR. 0 on success, 1
    // with one line for each problem.
    int RunSpriteBaker(const std::vector<std::string>& arguments);
} // namespace ContentTools
