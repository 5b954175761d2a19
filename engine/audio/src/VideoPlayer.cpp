/*
 * Plays a clip by the clock alone, without decoding: elapsed time becomes a frame number, and a
 * still picture stands for the video. Prepare begins a wait, Update ends it, moves the clock and
 * raises the events, and ShowFrame draws on the target texture when the frame number has changed.
 * Without a texture, Play puts the picture on the target image once. Update has to be called every
 * frame, since nothing else completes preparation or advances time. A shown frame of -1 means that
 * the current one still has to be drawn.
 */
#include "engine/audio/VideoPlayer.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/MathCs.h"
#include "engine/log/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::Audio
{
    namespace
    {
        // What the clip is drawn as: its placeholder picture, or a dark card with its name.
        std::shared_ptr<Render::Sprite> Picture(const VideoClip& clip)
        {
            // An unset or unknown placeholder, an asset of another type and an asset without a
            // sprite all fall through to the card below.
            if (!clip.Placeholder.empty() && Catalog::Current().Contains(clip.Placeholder))
                if (auto asset =
                        std::dynamic_pointer_cast<SpriteAsset>(Catalog::Current().LoadPinned(clip.Placeholder)))
                    if (auto sprite = asset->Sprite())
                        return sprite;
            Render::PlaceholderLook look;
            look.Fill = {24, 24, 30, 255};
            look.Outline = {60, 60, 70, 255};
            return Render::Sprite::CreatePlaceholder(clip.Name(), 160, 90, look);
        }

        // The picture, kept square-ish and centred, over what the target holds.
        void DrawPicture(Render::RenderTexture& target, const Render::Sprite& picture)
        {
            Render::IRenderer* renderer = target.Renderer();
            Render::RenderPipeline* pipeline = Render::RenderPipeline::Current();
            // A placeholder sprite is not drawn, so the texture then keeps just its shaded
            // background.
            if (renderer == nullptr || pipeline == nullptr || picture.IsPlaceholder())
                return;
            Render::Painter& painter = pipeline->GetPainter();
            // Drawing queued so far belongs to the previous target, so it must go out before the
            // target changes.
            painter.Flush();
            const std::optional<Render::RectI> clip = painter.Clip();
            // The old clip rectangle was set for another target and could cut off the picture
            // here; it is put back at the end.
            painter.SetClip(std::nullopt);
            const Render::TextureHandle previous = renderer->Target();
            renderer->SetTarget(target.Handle());
            const auto width = static_cast<float>(target.Width());
            const auto height = static_cast<float>(target.Height());
            const float aspect = picture.Rect().height > 0 ? picture.Rect().width / picture.Rect().height : 1.0f;
            // The picture fits within 80% of both sides. On a 1920 by 1080 target a square one
            // gets min(864, 1536) = 864 in height and width, and starts at 528, 108. The 0.01
            // floor keeps a zero-width picture from dividing by zero.
            const float drawnHeight = std::min(height * 0.8f, width * 0.8f / std::max(aspect, 0.01f));
            const float drawnWidth = drawnHeight * aspect;
            painter.DrawSprite(picture, {(width - drawnWidth) / 2, (height - drawnHeight) / 2, drawnWidth, drawnHeight},
                               {255, 255, 255, 255});
            // Must come before the target is restored, or the picture would land on the previous
            // one.
            painter.Flush();
            renderer->SetTarget(previous);
            painter.SetClip(clip);
        }
    } // namespace

    // Each test is written as a negated comparison so that NaN fails too. FrameRate may not be 0
    // because SetFrame divides by it, while a Length of 0 is allowed.
    void VideoClip::CheckValues() const
    {
        if (!(Length >= 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': Length must not be negative.");
        if (!(PrepareLatency >= 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': PrepareLatency must not be negative.");
        if (!(FrameRate > 0.0))
            throw std::runtime_error("VideoClip '" + Name() + "': FrameRate must be above 0.");
    }

    void VideoClip::RegisterType()
    {
        DataAssetTypes::RegisterOnce<VideoClip>("VideoClip");
    }

    namespace
    {
        std::string ClipName(const std::shared_ptr<VideoClip>& clip)
        {
            return clip ? clip->Name() : std::string("(no clip)");
        }
    } // namespace

    // Setting the same clip again keeps its position and playback. Another clip, or null, stops
    // the player first, so it starts unprepared at frame 0.
    void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip)
    {
        if (clip == m_Clip)
            return;
        Stop();
        m_Clip = std::move(clip);
        Log::Get("Engine.Audio.VideoPlayer").Debug("video: clip '{}' set (stand-in)", ClipName(m_Clip));
    }

    // Works without a clip too, in which case the wait has no latency. Repeated calls do not
    // restart a running wait.
    void VideoPlayer::Prepare()
    {
        if (m_Prepared || m_Preparing)
            return;
        m_Preparing = true;
        // Update waits for a later frame than this one, so even a latency of 0 does not complete
        // preparation within the same frame.
        m_PrepareFrame = Engine::Time::FrameCount();
        m_PrepareStarted = Engine::Time::RealtimeAsDouble();
        Log::Get("Engine.Audio.VideoPlayer").Debug("video: preparing '{}' (stand-in: no decoder)", ClipName(m_Clip));
    }

    // May be called before preparation ends: the playing flag is kept, and Update shows the first
    // frame once the clip is ready.
    void VideoPlayer::Play()
    {
        if (!m_Clip)
            return;
        Prepare();
        m_Playing = true;
        Log::Get("Engine.Audio.VideoPlayer")
            .Debug("video: playing '{}' from frame {} (stand-in)", ClipName(m_Clip), m_Frame);
        // The image gets its picture at once, even before preparation, since that picture does not
        // change with the frames.
        if (TargetTexture == nullptr)
            Draw();
        if (m_Prepared)
            ShowFrame();
    }

    // Also drops preparation, so the next Play has to wait again, and a wait in progress ends
    // without prepareCompleted. The target keeps what was last drawn.
    void VideoPlayer::Stop()
    {
        m_Playing = false;
        m_Preparing = false;
        m_Prepared = false;
        m_Time = 0.0;
        m_Frame = 0;
        m_ShownFrame = -1;
    }

    // Clamps the frame to 0 up to the frame count and sets the clock to match: frame 45 at 30
    // frames a second is 1.5 seconds. Nothing is drawn here, but resetting the shown frame makes
    // the next ShowFrame draw even the same number.
    void VideoPlayer::SetFrame(int64_t frame)
    {
        const int64_t last = static_cast<int64_t>(FrameCount());
        m_Frame = std::clamp<int64_t>(frame, 0, std::max<int64_t>(last, 0));
        m_Time = m_Clip ? static_cast<double>(m_Frame) / m_Clip->FrameRate : 0.0;
        m_ShownFrame = -1;
    }

    // Grows the list on demand, so the setters accept any track number. The getters do not grow it
    // and report an unknown track as unmuted at full volume.
    VideoPlayer::Track& VideoPlayer::TrackAt(uint16_t track)
    {
        if (m_Tracks.size() <= track)
            m_Tracks.resize(track + 1u);
        return m_Tracks[track];
    }

    void VideoPlayer::SetDirectAudioMute(uint16_t track, bool mute)
    {
        TrackAt(track).Muted = mute;
    }

    bool VideoPlayer::GetDirectAudioMute(uint16_t track) const
    {
        return track < m_Tracks.size() && m_Tracks[track].Muted;
    }

    void VideoPlayer::SetDirectAudioVolume(uint16_t track, float volume)
    {
        // NaN needs its own case because clamp would let it through.
        TrackAt(track).Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    }

    float VideoPlayer::GetDirectAudioVolume(uint16_t track) const
    {
        return track < m_Tracks.size() ? m_Tracks[track].Volume : 1.0f;
    }

    void VideoPlayer::Update()
    {
        if (m_Preparing && Engine::Time::FrameCount() > m_PrepareFrame &&
            Engine::Time::RealtimeAsDouble() - m_PrepareStarted >= (m_Clip ? m_Clip->PrepareLatency : 0.0))
        {
            m_Preparing = false;
            m_Prepared = true;
            // The flags are set before the handlers run, so a handler that calls Play gets its
            // frame at once. A handler may also stop the player or change the clip, which is why
            // the state is read again below.
            prepareCompleted.Invoke(this);
            // A play asked for before the clip was prepared starts with its first frame now.
            if (m_Playing && m_Clip && m_ShownFrame < 0)
            {
                ShowFrame();
                // No time is added in this frame, so the starting frame is not skipped.
                return;
            }
        }
        if (!m_Playing || !m_Prepared || !m_Clip)
            return;
        // Unscaled time keeps the video running at its own speed when game time is slowed or
        // stopped.
        m_Time += Engine::Time::UnscaledDeltaTime();
        const double length = m_Clip->Length;
        if (m_Time < length)
        {
            // Rounded down: 1.25 seconds at 30 frames a second gives 37.5, so frame 37. Slow
            // updates skip frames rather than delay the video.
            m_Frame = MathCs::SaturatingCast<int64_t>(std::floor(m_Time * m_Clip->FrameRate));
            ShowFrame();
            return;
        }
        m_Time = length;
        m_Frame = static_cast<int64_t>(m_Clip->FrameCount);
        if (m_Looping)
        {
            // The overshoot is dropped: a 10 second clip that reaches 10.02 starts again at 0, not
            // at 0.02.
            m_Time = 0.0;
            m_Frame = 0;
            ShowFrame();
        }
        else
            m_Playing = false;
        // Raised for looping and single plays alike, and last, so handlers see the settled state
        // and may call Play or Stop.
        loopPointReached.Invoke(this);
    }

    // Needs a clip when a target texture is set. The frame is marked as shown before anything is
    // drawn or raised, so a repeated call for the same number does nothing.
    void VideoPlayer::ShowFrame()
    {
        if (m_Frame == m_ShownFrame)
            return;
        m_ShownFrame = m_Frame;
        if (TargetTexture != nullptr)
        {
            // A dark card whose shade steps with the frame, so a running video is seen to move,
            // with the clip's picture on it, so it is seen what the video shows.
            const auto step = static_cast<uint8_t>(m_Frame % 16);
            // Sixteen shades repeat: frame 37 gives step 5, so the colour is 29, 29, 35.
            TargetTexture->Clear({static_cast<uint8_t>(24 + step), static_cast<uint8_t>(24 + step),
                                  static_cast<uint8_t>(30 + step), 255});
            DrawPicture(*TargetTexture, *Picture(*m_Clip));
        }
        // Raised after drawing, so a handler finds the texture up to date; it is raised without a
        // texture as well.
        if (m_SendFrameReadyEvents)
            frameReady.Invoke(this, m_Frame);
    }

    void VideoPlayer::Draw()
    {
        UI::Image* image = TargetImage.Get();
        if (image == nullptr)
            return;
        image->SetSprite(Picture(*m_Clip));
    }
} // namespace Engine::Audio
