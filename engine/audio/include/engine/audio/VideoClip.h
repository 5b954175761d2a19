#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

namespace Engine::Audio
{
    // A video clip as the stand-in player knows it: a descriptor file ("$type": "VideoClip")
    // with the clip's picture size, length, frame rate and frame count, and the picture drawn
    // while it plays into an image (a sprite address; a grey card named after the clip when
    // empty). PrepareLatency is the stand-in's knob for a slow decoder: the seconds of real time
    // a prepare takes (0: it completes on the next frame).
    class VideoClip : public DataAssetOf<VideoClip>
    {
    public:
        uint32_t Width = 0;
        uint32_t Height = 0;
        double Length = 0.0;
        double FrameRate = 30.0;
        uint64_t FrameCount = 0;
        std::string Placeholder;
        double PrepareLatency = 0.0;

        // Refuses a negative length or prepare latency, and a frame rate that is not above 0.
        void CheckValues() const;

        // Files the class for "$type" (once).
        static void RegisterType();
    };
} // namespace Engine::Audio

template <> constexpr auto Engine::Reflect::Describe<Engine::Audio::VideoClip>()
{
    using T = Engine::Audio::VideoClip;
    return Record<T>("VideoClip")
        .Field("Width", &T::Width)
        .Field("Height", &T::Height)
        .Field("Length", &T::Length)
        .Field("FrameRate", &T::FrameRate)
        .Field("FrameCount", &T::FrameCount)
        .Field("Placeholder", &T::Placeholder)
        .Field("PrepareLatency", &T::PrepareLatency);
}
