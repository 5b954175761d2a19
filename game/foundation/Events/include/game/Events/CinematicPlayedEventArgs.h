#pragma once

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Events
{
    // Where a cinematic was started from.
    enum class CinematicSource : int32_t
    {
        FirstStartIntroAutoplay = 0,
        MapFirstEntryAutoplay = 1,
        MapObjectInteraction = 2,
        MapInfoPopup = 3,
        CampaignInfoPopup = 4,
    };

    // A cinematic ended, watched to the end or skipped (or failed to play).
    class CinematicPlayedEventArgs
    {
    public:
        std::string VideoName;
        Events::CinematicSource CinematicSource = Events::CinematicSource::FirstStartIntroAutoplay;
        bool CinematicSkipped = false;
        double WatchedSeconds = 0.0;
        double CinematicLengthSeconds = 0.0;
        int64_t WatchedFrames = 0;
        uint64_t CinematicFramesCount = 0;
    };
} // namespace Scripts::Runtime::Events
