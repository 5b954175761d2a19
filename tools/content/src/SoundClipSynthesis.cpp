/*
 * Makes sound clips by arithmetic and writes them as WAV files. A recipe adds voices, each a
 * function of its own time built from an envelope and an oscillator or filtered noise, into a
 * floating-point mix. The mix is then faded, scaled to a common peak and turned into 16-bit
 * samples, which are encoded and written beside the target before being renamed. Baking walks the
 * catalogue in order and stops at the first entry it cannot make. Noise has a state that moves on
 * with each sample, so the order in which voices draw from it is part of the result.
 */
#include "tools/content/SoundClipSynthesis.h"

#include "engine/core/MathCs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace ContentTools
{
    namespace
    {
        constexpr double Rate = SynthesizedClip::SampleRate;
        constexpr double Tau = 2.0 * std::numbers::pi;

        // A clip being mixed, in floating point until it is written.
        struct Mix
        {
            std::vector<double> Samples;

            // Starts silent, with the length cut to whole samples: 0.08 seconds are 3528 samples.
            explicit Mix(double seconds) : Samples(static_cast<size_t>(seconds * Rate), 0.0) {}

            // Adds a voice from `start` seconds on for `length` seconds; the voice gets the
            // time since its start and gives a sample.
            void Add(double start, double length, const std::function<double(double)>& voice)
            {
                const auto first = static_cast<size_t>(start * Rate);
                const auto count = static_cast<size_t>(length * Rate);
                // The mix never grows; the part of a voice that lies past its end is dropped.
                for (size_t i = 0; i < count && first + i < Samples.size(); ++i)
                    Samples[first + i] += voice(static_cast<double>(i) / Rate);
            }
        };

        // Seeded noise: the same sequence on every machine.
        class Noise
        {
        public:
            // A state of zero would stay zero through every shift and exclusive-or and give a
            // constant, so seed 0 becomes 1.
            explicit Noise(uint32_t seed) : m_State(seed != 0 ? seed : 1) {}
            double Next()
            {
                // The shifts work on 32 unsigned bits and drop what runs over, so a wider type
                // would change the sequence and with it the clips.
                m_State ^= m_State << 13;
                m_State ^= m_State >> 17;
                m_State ^= m_State << 5;
                // Maps the state, which is never zero, from 1..4294967295 to just above -1 up to
                // 1.
                return static_cast<double>(m_State) / 4294967295.0 * 2.0 - 1.0;
            }
            // One-pole low-passed noise; smoothing near 1 is darker.
            std::function<double(double)> Filtered(double smoothing)
            {
                // The function keeps a pointer to this Noise, which must outlive it. It ignores
                // the time it is given and moves on one step per call, so it has to be called once
                // for each sample, in order. With smoothing 0.2 a sample is a fifth of the last
                // one and four fifths new noise.
                return [this, smoothing, last = 0.0](double) mutable
                { return last = last * smoothing + Next() * (1.0 - smoothing); };
            }

        private:
            uint32_t m_State;
        };

        // A quick rise and an exponential fall: the shape of a struck sound.
        double Strike(double t, double attack, double decay)
        {
            // The rise ends where the fall begins at exp(0) = 1, so there is no jump between them.
            // The level is down to about 0.37 `decay` seconds after the attack.
            if (t < attack)
                return t / attack;
            return std::exp(-(t - attack) / decay);
        }

        // A sine whose pitch glides exponentially from `from` to `to` over `glide` seconds; the
        // phase is the integral of the frequency, so the glide has no clicks.
        double Glide(double t, double from, double to, double glide)
        {
            // Both frequencies must be positive and must differ, since `k` is a divisor below.
            // From 1900 to 1100 Hz in 0.03 seconds `k` is about -18.2, and the glide runs through
            // (1100 - 1900) / k, about 44 cycles.
            const double k = std::log(to / from) / glide;
            // Past the glide the phase goes on from the value reached there at the steady final
            // frequency, so the wave joins without a jump.
            const double phase = t < glide ? from * (std::exp(k * t) - 1.0) / k
                                           : from * (std::exp(k * glide) - 1.0) / k + to * (t - glide);
            return std::sin(Tau * phase);
        }

        double Triangle(double t, double frequency)
        {
            // The place within the cycle, from 0 up to 1. The wave starts at 1, crosses 0 at a
            // quarter and reaches -1 at the half.
            const double x = t * frequency - std::floor(t * frequency);
            return 4.0 * std::abs(x - 0.5) - 1.0;
        }

        // A soft square: a few odd harmonics, less harsh than a real one.
        double SoftSquare(double t, double frequency)
        {
            // Odd harmonics weighted by one over their number, as in a square wave's series,
            // stopped after the fifth.
            return std::sin(Tau * frequency * t) + std::sin(3 * Tau * frequency * t) / 3.0 +
                   std::sin(5 * Tau * frequency * t) / 5.0;
        }

        double Note(int semitonesFromA4)
        {
            // Twelve semitones double the frequency: 12 gives 880 Hz and 3 gives about 523 Hz. The
            // divisor is 12.0 because whole-number division would lose the steps between octaves.
            return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
        }

        Mix Click()
        {
            // A tone falling from 1900 to 1100 Hz makes the body, and 10 ms of bright noise
            // sharpens its start. Add runs a voice before it returns, so the lambdas here and in
            // the other recipes can refer to locals.
            Mix mix(0.08);
            Noise noise(7);
            auto tick = noise.Filtered(0.2);
            mix.Add(0, 0.08, [&](double t) { return Strike(t, 0.001, 0.012) * Glide(t, 1900, 1100, 0.03); });
            mix.Add(0, 0.01, [&](double t) { return 0.4 * Strike(t, 0.0005, 0.002) * tick(t); });
            return mix;
        }

        // `body` is the starting pitch in hertz of the thud, which falls to 60 % of it: 110
        // becomes 66 within 0.08 seconds. The seed changes the scuff, so two footsteps differ in
        // both parts.
        Mix Footstep(uint32_t seed, double body)
        {
            Mix mix(0.18);
            Noise noise(seed);
            auto scuff = noise.Filtered(0.85);
            mix.Add(0, 0.18, [&](double t) { return 1.6 * Strike(t, 0.004, 0.035) * scuff(t); });
            mix.Add(0, 0.12, [&](double t) { return 0.6 * Strike(t, 0.002, 0.03) * Glide(t, body, body * 0.6, 0.08); });
            return mix;
        }

        Mix Hit()
        {
            Mix mix(0.3);
            Noise noise(31);
            auto crack = noise.Filtered(0.45);
            mix.Add(0, 0.3, [&](double t) { return Strike(t, 0.002, 0.05) * crack(t); });
            // The low thump decays more slowly than the noise, 0.08 against 0.05 seconds, so it is
            // what remains at the end of the hit.
            mix.Add(0, 0.3, [&](double t) { return 0.9 * Strike(t, 0.003, 0.08) * Glide(t, 160, 55, 0.2); });
            return mix;
        }

        Mix Death()
        {
            Mix mix(0.9);
            Noise noise(53);
            auto breath = noise.Filtered(0.9);
            mix.Add(0, 0.9,
                    [&](double t)
                    {
                        const double vibrato = 1.0 + 0.03 * std::sin(Tau * 7 * t);
                        return 0.7 * Strike(t, 0.02, 0.3) * Triangle(t, (380.0 - 300.0 * t / 0.9) * vibrato);
                    });
            // The noise takes 50 ms to reach its peak where the tone takes 20, so it comes in
            // behind the tone.
            mix.Add(0, 0.9, [&](double t) { return 0.8 * Strike(t, 0.05, 0.25) * breath(t); });
            return mix;
        }

        Mix Spell()
        {
            Mix mix(0.8);
            Noise noise(97);
            auto sparkle = noise.Filtered(0.05);
            for (int voice = 0; voice < 3; ++voice)
            {
                // The voices start at 520, 780 and 1040 Hz, and each rises to 2.2 times its start
                // over the whole clip, so the intervals between them stay the same.
                const double from = 520.0 * (1 + voice * 0.5);
                mix.Add(0, 0.8,
                        [&, from](double t)
                        {
                            // Half a sine across the clip: silent at both ends and loudest at 0.4
                            // seconds, so the voice needs no separate fade.
                            const double swell = std::sin(std::numbers::pi * t / 0.8);
                            // Moves between 0.5 and 1 eleven times a second, so the voice never
                            // drops out completely.
                            const double tremolo = 0.75 + 0.25 * std::sin(Tau * 11 * t);
                            return 0.3 * swell * tremolo * Glide(t, from, from * 2.2, 0.8);
                        });
            }
            // Starts at 0.2 and lasts 0.6 seconds, ending with the clip. Its swell is measured
            // over its own length, so a change to that length must be made in both places.
            mix.Add(0.2, 0.6, [&](double t) { return 0.12 * std::sin(std::numbers::pi * t / 0.6) * sparkle(t); });
            return mix;
        }

        // Notes one after another, each struck and ringing out.
        Mix Melody(const std::vector<int>& notes, double step, double ring, double (*wave)(double, double))
        {
            // One step for each note but the last, plus the ring of the last: four notes at 0.14
            // with a ring of 0.9 make 1.32 seconds. There must be at least one note, as the size
            // is unsigned and one is taken from it.
            Mix mix(step * static_cast<double>(notes.size() - 1) + ring);
            for (size_t i = 0; i < notes.size(); ++i)
            {
                const double frequency = Note(notes[i]);
                // Each earlier note lasts half a step into the next, so the line sounds joined;
                // the last one gets the full ring.
                const double length = i + 1 == notes.size() ? ring : step * 1.5;
                mix.Add(step * static_cast<double>(i), length,
                        [&, frequency, length](double t)
                        {
                            // Falls in a straight line from 1 to 0 over the last 20 ms, so the end
                            // of a note inside the melody makes no click.
                            const double tail = std::min(1.0, (length - t) / 0.02);
                            // The decay follows the length, so short and long notes both end at
                            // about a twentieth of their peak, exp(-3), before the tail is
                            // applied.
                            return 0.5 * Strike(t, 0.005, length / 3) * tail * wave(t, frequency);
                        });
            }
            return mix;
        }

        Mix Victory()
        {
            // C5 E5 G5 C6, the last held.
            return Melody({3, 7, 10, 15}, 0.14, 0.9, SoftSquare);
        }

        Mix Defeat()
        {
            // G4 Eb4 C4 B3, slow and low.
            return Melody({-2, -6, -9, -10}, 0.3, 0.9, Triangle);
        }

        // Two bars at 120 beats a minute (four seconds), a bass on the beats and a plucked
        // line over it; every note ends inside the loop, so it repeats without a seam.
        Mix MusicLoop()
        {
            constexpr double Beat = 0.5;
            Mix mix(8 * Beat);
            // One entry for each beat, in semitones from A4: -21 is about 131 Hz. A change in the
            // number of beats has to be made here, in the mix length and in the loop.
            const int bass[] = {-21, -21, -16, -16, -19, -19, -14, -17};
            for (int i = 0; i < 8; ++i)
            {
                const double frequency = Note(bass[i]);
                mix.Add(i * Beat, Beat,
                        [&, frequency](double t)
                        {
                            // Reaches zero where the beat ends, so the last bass note is silent at
                            // the point where the loop starts over.
                            const double tail = std::min(1.0, (Beat - t) / 0.03);
                            return 0.35 * Strike(t, 0.01, 0.25) * tail * Triangle(t, frequency);
                        });
            }
            // Two notes to a beat, each a quarter of a second: the sixth, at index 5, starts at
            // 1.25 seconds. Sixteen of them fill the same four seconds as the eight bass notes.
            const int line[] = {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 14, 12, 10, 7, 5};
            for (int i = 0; i < 16; ++i)
            {
                const double frequency = Note(line[i]);
                mix.Add(i * Beat / 2, Beat / 2,
                        [&, frequency](double t)
                        {
                            const double tail = std::min(1.0, (Beat / 2 - t) / 0.02);
                            // The short decay of 0.08 seconds makes the pluck, and the gain of
                            // about half the bass keeps the line above it light.
                            return 0.18 * Strike(t, 0.003, 0.08) * tail * std::sin(Tau * frequency * t);
                        });
            }
            return mix;
        }

        const std::map<std::string, std::function<Mix()>>& Recipes()
        {
            // Built on the first call and kept. The entries are functions, so looking up a name
            // synthesises nothing, and a new clip needs a recipe and a line here.
            static const std::map<std::string, std::function<Mix()>> recipes = {
                {"ui_click", Click},
                {"footstep_1", [] { return Footstep(11, 110); }},
                {"footstep_2", [] { return Footstep(23, 90); }},
                {"hit", Hit},
                {"death", Death},
                {"spell", Spell},
                {"victory", Victory},
                {"defeat", Defeat},
                {"music_loop", MusicLoop},
            };
            return recipes;
        }

        // Peaks at 80 % of full scale, so clips played together rarely clip, and ends in a 5 ms
        // fade, so a tail cut short never clicks.
        SynthesizedClip Normalised(Mix mix)
        {
            // 220 samples, or the whole clip when it is shorter. An empty mix gives 0, and the
            // loop below then does not touch it.
            const size_t fade = std::min(mix.Samples.size(), static_cast<size_t>(0.005 * Rate));
            for (size_t i = 0; i < fade; ++i)
                mix.Samples[mix.Samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
            // Measured after the fade, so the loudest sample that is really written sets the
            // scale.
            double peak = 0;
            for (double sample : mix.Samples)
                peak = std::max(peak, std::abs(sample));
            // A silent mix gets a gain of 0 instead of a division by zero. With a peak of 0.5 the
            // gain is 52427.2, and that peak becomes 26214.
            const double gain = peak > 0 ? 0.8 * 32767.0 / peak : 0;
            SynthesizedClip clip;
            clip.Samples.reserve(mix.Samples.size());
            for (double sample : mix.Samples)
                clip.Samples.push_back(Engine::MathCs::SaturatingCast<int16_t>(std::round(sample * gain)));
            return clip;
        }

        // Appends the lowest `size` bytes, lowest first, whatever the byte order of the machine:
        // 44100 in four bytes is 44 AC 00 00 in hex.
        void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size)
        {
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }

        // Byte by byte: GCC 12 at -O2 takes a four-byte range insert into a fresh vector for an
        // overflow.
        void PutTag(std::vector<uint8_t>& bytes, const char* tag)
        {
            // Exactly four characters, without the terminator, so a shorter tag needs padding, as
            // "fmt " has.
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(tag[i]));
        }

        // Written beside the target and renamed over it, so a broken build never leaves half
        // a clip.
        void WriteWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes)
        {
            std::filesystem::create_directories(file.parent_path());
            const std::filesystem::path partial = file.string() + ".partial";
            {
                // The inner block closes the stream before the rename, since Windows may refuse to
                // rename a file that is still open.
                std::ofstream out(partial, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                if (!out)
                    throw std::runtime_error("'" + partial.string() + "' cannot be written");
            }
            std::filesystem::rename(partial, file);
        }
    } // namespace

    bool HasClipRecipe(const std::string& clipName)
    {
        return Recipes().count(clipName) != 0;
    }

    SynthesizedClip SynthesizeClip(const std::string& clipName)
    {
        const auto found = Recipes().find(clipName);
        if (found == Recipes().end())
            throw std::invalid_argument("no recipe makes the clip \"" + clipName + "\"");
        // The recipe runs afresh on each call and seeds its own noise, so asking twice for a clip
        // gives the same samples.
        return Normalised(found->second());
    }

    std::vector<uint8_t> EncodeWav(const SynthesizedClip& clip)
    {
        // Two bytes a sample: the 3528 samples of ui_click are 7056 bytes, which with the 44 bytes
        // of header make a file of 7100.
        const auto dataBytes = static_cast<uint32_t>(clip.Samples.size() * sizeof(int16_t));
        std::vector<uint8_t> bytes;
        bytes.reserve(44 + dataBytes);
        PutTag(bytes, "RIFF");
        // The size of everything after this field, which is the 44 header bytes less the first 8,
        // plus the samples.
        PutLittleEndian(bytes, 36 + dataBytes, 4);
        PutTag(bytes, "WAVE");
        PutTag(bytes, "fmt ");
        // The length of the format fields that follow, up to the data tag.
        PutLittleEndian(bytes, 16, 4);
        PutLittleEndian(bytes, 1, 2); // PCM
        PutLittleEndian(bytes, 1, 2); // mono
        PutLittleEndian(bytes, SynthesizedClip::SampleRate, 4);
        // Bytes per second, then bytes per sample frame, then bits per sample. They all follow
        // from mono 16-bit samples, so they have to change together with the sample format.
        PutLittleEndian(bytes, SynthesizedClip::SampleRate * 2, 4);
        PutLittleEndian(bytes, 2, 2);
        PutLittleEndian(bytes, 16, 2);
        PutTag(bytes, "data");
        PutLittleEndian(bytes, dataBytes, 4);
        // Made unsigned first, so a negative sample keeps its two's complement bits: -2 is written
        // as FE FF.
        for (int16_t sample : clip.Samples)
            PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
        return bytes;
    }

    std::vector<std::filesystem::path> BakeSoundClips(const std::filesystem::path& catalogue,
                                                      const std::filesystem::path& outFolder)
    {
        std::ifstream in(catalogue);
        if (!in)
            throw std::runtime_error("the catalogue '" + catalogue.string() + "' cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // Parsed without exceptions, so malformed text ends in the message below, which names the
        // catalogue.
        const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("clips") || !json.at("clips").is_array())
            throw std::runtime_error("the catalogue '" + catalogue.string() +
                                     "' is not a JSON object with a clip list");
        std::vector<std::filesystem::path> written;
        for (const auto& entry : json.at("clips"))
        {
            // The object test has to come first, because value() throws on anything else. A
            // missing name gives null, which is not a string, and so is refused as well.
            if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string())
                throw std::runtime_error("a clip of '" + catalogue.string() + "' has no name");
            const std::string name = entry.at("name").get<std::string>();
            // Skipped before the recipe is looked for, so an entry that names no file needs no
            // recipe.
            if (!entry.contains("file"))
                continue;
            if (!entry.at("file").is_string())
                throw std::runtime_error("the clip \"" + name + "\" has a file that is not a text");
            const std::filesystem::path file(entry.at("file").get<std::string>());
            // Normalised before the test, so a/../../b is seen as ../b and refused. Only the
            // leading characters are compared, so a name that merely begins with two dots is
            // refused too.
            if (file.empty() || file.is_absolute() || file.lexically_normal().string().starts_with(".."))
                throw std::runtime_error("the clip \"" + name + "\" names a file outside the clip folder");
            // SynthesizeClip would throw for this as well; testing here lets the message name the
            // file that asked for the clip.
            if (!HasClipRecipe(name))
                throw std::runtime_error("no recipe makes the clip \"" + name + "\" (" + file.string() + ")");
            const std::filesystem::path target = outFolder / file;
            // Each clip is finished before the next entry is read, so when a later entry fails the
            // earlier files are already in place.
            WriteWhole(target, EncodeWav(SynthesizeClip(name)));
            written.push_back(target);
        }
        return written;
    }

    int RunSoundClipsTool(const std::vector<std::string>& arguments)
    {
        std::filesystem::path catalogue;
        std::filesystem::path out;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            const bool hasValue = i + 1 < arguments.size();
            // An option that comes last without its value falls through to the usage message. One
            // given twice keeps its last value.
            if (arguments[i] == "--catalogue" && hasValue)
                catalogue = arguments[++i];
            else if (arguments[i] == "--out" && hasValue)
                out = arguments[++i];
            else
            {
                std::fprintf(stderr, "usage: zelvan-sound-clips --catalogue FILE --out DIR\n");
                return 2;
            }
        }
        // Neither path has a default, so leaving one out is a bad command line and not a failed
        // bake.
        if (catalogue.empty() || out.empty())
        {
            std::fprintf(stderr, "usage: zelvan-sound-clips --catalogue FILE --out DIR\n");
            return 2;
        }
        // File system errors from writing a clip derive from std::exception too, so they also end
        // in one line and exit code 1.
        try
        {
            const auto written = BakeSoundClips(catalogue, out);
            std::printf("zelvan-sound-clips: %zu clips in %s\n", written.size(), out.string().c_str());
            return 0;
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "zelvan-sound-clips: %s\n", error.what());
            return 1;
        }
    }
} // namespace ContentTools
