#include "AiFakes.h"

#include "game/AI/Brains/ActivationCache.h"

#include <gtest/gtest.h>

namespace AiTests
{
    using Scripts::AI::Brains::ActivationCache;

    // Within one activation a unit's reachable cells are worked out once and shared, until the
    // grid under them or the unit's movement points change; outside one every ask goes to the unit.
    TEST(ActivationCacheTest, AnActivationWorksOutEachUnitsReachOnceUntilTheGridChanges)
    {
        Battle fight;
        FakeUnit& me = fight.Add("me", 0, 2, 2);
        FakeUnit& foe = fight.Add("foe", 1, 6, 2);
        fight.Play(me);
        const auto reach = [&](FakeUnit& unit) { return ActivationCache::Destinations(fight.Context, &unit); };

        ActivationCache cache;
        {
            const ActivationCache::Scope activation(cache, fight.Context);
            EXPECT_EQ(ActivationCache::Of(fight.Context), &cache);
            me.Destinations = {fight.At(3, 2)};
            foe.Destinations = {fight.At(5, 2)};
            EXPECT_EQ(reach(me), CellList{fight.At(3, 2)});
            EXPECT_EQ(reach(foe), CellList{fight.At(5, 2)});
            EXPECT_EQ(ActivationCache::Enemies(fight.Context), (std::vector<IUnit*>{&foe}));

            // Asked again: the answers first worked out.
            me.Destinations = {fight.At(1, 2)};
            foe.Destinations = {fight.At(6, 1)};
            EXPECT_EQ(reach(me), CellList{fight.At(3, 2)});
            EXPECT_EQ(reach(foe), CellList{fight.At(5, 2)});

            // A unit standing elsewhere changes the grid: worked out again.
            foe.StandOn({fight.At(6, 3)});
            EXPECT_EQ(reach(me), CellList{fight.At(1, 2)});
            EXPECT_EQ(reach(foe), CellList{fight.At(6, 1)});

            // So do other movement points.
            me.Destinations = {fight.At(2, 3)};
            EXPECT_EQ(reach(me), CellList{fight.At(1, 2)});
            me.Points = 2;
            EXPECT_EQ(reach(me), CellList{fight.At(2, 3)});
        }
        EXPECT_EQ(ActivationCache::Of(fight.Context), nullptr);
        me.Destinations = {fight.At(4, 2)};
        EXPECT_EQ(reach(me), CellList{fight.At(4, 2)});
    }
} // namespace AiTests
