#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ContentTools
{
    // Mono 16-bit samples.
    struct SynthesizedClip
    {
        static constexpr int SampleRate = 44100;
        std::vector<int16_t> Samples;

        float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }
    };

    // The sample clips are made from envelopes, a few oscillators and seeded noise, so every
    // build makes the same bytes. The names are the catalogue's clip names.
    bool HasClipRecipe(const std::string& clipName);
    // Throws std::invalid_argument for a name without a recipe.
    SynthesizedClip SynthesizeClip(const std::string& clipName);

    // A PCM WAV file of the clip.
    std::vector<uint8_t> EncodeWav(const SynthesizedClip& clip);

    // Writes every clip of the catalogue (content/audio/sounds.json) that names a file to
    // <outFolder>/<file>, each file replaced whole. Throws std::runtime_error naming the
    // catalogue entry that cannot be made (no recipe, a bad catalogue, a file not written).
    // The clip files written, in catalogue order.
    std::vector<std::filesystem::path> BakeSoundClips(const std::filesystem::path& catalogue,
                                                      const std::filesystem::path& outFolder);

    // The command line: zelvan-sound-clips --catalogue FILE --out DIR; 0 when every clip was
    // written, 1 when one could not be, 2 for a bad command line.
    int RunSoundClipsTool(const std::vector<std::string>& arguments);
} // namespace ContentTools
