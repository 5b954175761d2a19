// zelvan-bake-sprites: bakes the sprites of content/art.json into the build's content folder.
//
//     zelvan-bake-sprites --art FILE --icons FILE --out DIR
#include "tools/content/SpriteBaker.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return ContentTools::RunSpriteBaker(std::vector<std::string>(argv + 1, argv + argc));
}
