#pragma once

#include "engine/audio/VideoClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio
{
    // The platform's video player, stood in for: no frames are decoded. A prepared clip plays
    // for its declared length on the unscaled frame clock, drawing the clip's placeholder
    // picture into its image, and reports the end; a clip without a length ends at the first
    // frame of playing. Preparing completes on the next frame.
    class VideoPlayer : public Behaviour<VideoPlayer>
    {
    public:
        // The image the video is drawn into.
        ObjectRef<UI::Image> TargetImage;

        Event<VideoPlayer*> prepareCompleted;
        Event<VideoPlayer*> loopPointReached;

        void SetClip(std::shared_ptr<VideoClip> clip);
        const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
        bool IsLooping() const { return m_Looping; }
        void SetLooping(bool looping) { m_Looping = looping; }

        void Prepare();
        bool IsPrepared() const { return m_Prepared; }
        // Prepares first when needed.
        void Play();
        bool IsPlaying() const { return m_Playing; }
        // Back to the start, unprepared.
        void Stop();

        double Time() const { return m_Time; }
        int64_t Frame() const { return m_Frame; }
        void SetFrame(int64_t frame);
        uint64_t FrameCount() const { return m_Clip ? m_Clip->FrameCount : 0; }
        double Length() const { return m_Clip ? m_Clip->Length : 0.0; }

        void SetDirectAudioMute(uint16_t track, bool mute);
        bool GetDirectAudioMute(uint16_t track) const;

    protected:
        void Update() override;

    private:
        void Draw();

        std::shared_ptr<VideoClip> m_Clip;
        bool m_Looping = false;
        bool m_Preparing = false;
        bool m_Prepared = false;
        bool m_Playing = false;
        int64_t m_PrepareFrame = 0;
        double m_Time = 0.0;
        int64_t m_Frame = 0;
        std::vector<bool> m_MutedTracks;
    };
} // namespace Engine::Audio
