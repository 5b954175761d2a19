// zelvan-sound-clips: synthesizes the sound catalogue's clips into a folder.
//
//     zelvan-sound-clips --catalogue content/audio/sounds.json --out build/baked/audio
#include "tools/content/SoundClipSynthesis.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return ContentTools::RunSoundClipsTool(std::vector<std::string>(argv + 1, argv + argc));
}
