#pragma once

#include "engine/audio/VideoClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio
{
    // The platform's video player, stood in for: no frames are decoded. A prepare completes
    // after the clip's PrepareLatency of real time (on the next frame when it has none). A
    // prepared clip plays for its declared length on the unscaled frame clock, shows each frame
    // it reaches (frames are skipped when a frame of the game spans several) and reports the end;
    // a clip without a length ends at the first frame of playing. Shown frames are drawn as a
    // placeholder colour into the target texture, or as the clip's placeholder picture into
    // the target image, and reported while frame-ready reports are on. What a real player would
    // do is logged at debug level.
    class VideoPlayer : public Behaviour<VideoPlayer>
    {
    public:
        // Where the video is drawn: the render texture when set, else the image.
        ObjectRef<UI::Image> TargetImage;
        std::shared_ptr<Render::RenderTexture> TargetTexture;

        Event<VideoPlayer*> prepareCompleted;
        Event<VideoPlayer*> loopPointReached;
        // Each shown frame with its index, while SendFrameReadyEvents is on.
        Event<VideoPlayer*, int64_t> frameReady;

        void SetClip(std::shared_ptr<VideoClip> clip);
        const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
        bool IsLooping() const { return m_Looping; }
        void SetLooping(bool looping) { m_Looping = looping; }
        bool SendFrameReadyEvents() const { return m_SendFrameReadyEvents; }
        void SetSendFrameReadyEvents(bool send) { m_SendFrameReadyEvents = send; }

        void Prepare();
        bool IsPrepared() const { return m_Prepared; }
        // Prepares first when needed.
        void Play();
        bool IsPlaying() const { return m_Playing; }
        // Back to the start, unprepared.
        void Stop();

        double Time() const { return m_Time; }
        int64_t Frame() const { return m_Frame; }
        // The frame is shown again when playing reaches it.
        void SetFrame(int64_t frame);
        uint64_t FrameCount() const { return m_Clip ? m_Clip->FrameCount : 0; }
        double Length() const { return m_Clip ? m_Clip->Length : 0.0; }
        uint32_t Width() const { return m_Clip ? m_Clip->Width : 0; }
        uint32_t Height() const { return m_Clip ? m_Clip->Height : 0; }

        // The clip's own sound, per audio track; unmuted at full volume until set.
        void SetDirectAudioMute(uint16_t track, bool mute);
        bool GetDirectAudioMute(uint16_t track) const;
        // Clamped to [0, 1].
        void SetDirectAudioVolume(uint16_t track, float volume);
        float GetDirectAudioVolume(uint16_t track) const;

    protected:
        void Update() override;

    private:
        struct Track
        {
            bool Muted = false;
            float Volume = 1.0f;
        };

        void Draw();
        // Draws and reports the current frame unless it is the one shown last.
        void ShowFrame();
        Track& TrackAt(uint16_t track);

        std::shared_ptr<VideoClip> m_Clip;
        bool m_Looping = false;
        bool m_SendFrameReadyEvents = false;
        bool m_Preparing = false;
        bool m_Prepared = false;
        bool m_Playing = false;
        int64_t m_PrepareFrame = 0;
        double m_PrepareStarted = 0.0;
        double m_Time = 0.0;
        int64_t m_Frame = 0;
        int64_t m_ShownFrame = -1;
        std::vector<Track> m_Tracks;
    };
} // namespace Engine::Audio
