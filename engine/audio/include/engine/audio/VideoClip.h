#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace Engine::Audio
{
    // A video clip as the stand-in player knows it: a descriptor file ("$type": "VideoClip")
    // with the clip's length, frame rate and frame count, and the picture drawn while it plays
    // (a sprite address; a grey card named after the clip when empty).
    class VideoClip : public DataAssetOf<VideoClip>
    {
    public:
        double Length = 0.0;
        double FrameRate = 30.0;
        uint64_t FrameCount = 0;
        std::string Placeholder;

        // Refuses a negative length or frame rate.
        void CheckValues() const;

        // Files the class for "$type" (once).
        static void RegisterType();
    };
} // namespace Engine::Audio

template <> constexpr auto Engine::Reflect::Describe<Engine::Audio::VideoClip>()
{
    using T = Engine::Audio::VideoClip;
    return Record<T>("VideoClip")
        .Field("Length", &T::Length)
        .Field("FrameRate", &T::FrameRate)
        .Field("FrameCount", &T::FrameCount)
        .Field("Placeholder", &T::Placeholder);
}
