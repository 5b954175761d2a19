/*
 * Tests the list helpers, and the array helpers that need random numbers, in two ways. List picks
 * receive a scripted source, so exact results and the number and range of draws can be checked.
 * Shuffles that use the shared engine generator are checked by properties instead: sorting the
 * result must restore the input, and elements outside the range must not move. The array tests at
 * the end run on a fixture that seeds that generator first and resets it afterwards.
 */
#include "framework/Extensions/ListExtensions.h"
#include "framework/Extensions/ArrayExtension.h"

#include "engine/core/Random.h"
#include "framework/Testing/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <string>

namespace le = Korvel::Framework::Core::Extensions::ListExtensions;

namespace
{
    using Strings = std::vector<std::string>;

    using Korvel::Framework::Testing::ScriptedRandom;

    // Every scripted draw was taken as an index, no more, and each lay in the range asked.
    void ExpectIndexDraws(const ScriptedRandom& random, const std::deque<int32_t>& script, const char* name = "")
    {
        EXPECT_EQ(random.Draws, static_cast<int>(script.size())) << name;
        // Asserting stops this helper when the counts differ, so the loop never reads past the end
        // of Asked.
        ASSERT_EQ(random.Asked.size(), script.size()) << name;
        for (size_t i = 0; i < script.size(); ++i)
        {
            EXPECT_GE(script[i], random.Asked[i].first) << name << ", draw " << i;
            // The upper bound of a requested range is exclusive, as suits an index below a length.
            EXPECT_LT(script[i], random.Asked[i].second) << name << ", draw " << i;
        }
    }

    // The engine generator is global, so each test starts from a known seed and leaves no state
    // behind for others.
    class ArrayExtensionRandom : public ::testing::Test
    {
    protected:
        void SetUp() override { Engine::Random::InitState(1234); }
        void TearDown() override { Engine::Random::Reset(); }
    };

    // Counts up from 0, so it serves both as input and as the sorted result expected after a
    // shuffle.
    std::vector<int> Sequence(int count)
    {
        std::vector<int> values(static_cast<size_t>(count));
        std::iota(values.begin(), values.end(), 0);
        return values;
    }
} // namespace

TEST(ListExtensions, SinglePicksDrawFromTheGivenSource)
{
    const Strings abc{"a", "b", "c"};
    ScriptedRandom random({2, 0});
    EXPECT_EQ(le::RandomFromList(abc, &random), "c");
    EXPECT_EQ(le::SelectRandom(abc, &random), "a");
    // An empty list must give the default string without drawing; a third draw would break the
    // count checked next.
    EXPECT_EQ(le::RandomFromList(Strings{}, &random), "");
    ExpectIndexDraws(random, {2, 0});
    EXPECT_EQ(abc, (Strings{"a", "b", "c"}));
}

TEST(ListExtensions, DistinctPicks)
{
    const Strings abc{"a", "b", "c"};
    struct Case
    {
        const char* Name;
        Strings List;
        int Number;
        std::deque<int32_t> Draws;
        Strings Expected;
    };
    // In the first case 1 gives b; 1 is used, so 0 gives a; 1 and 0 are used, so 2 gives c; the
    // last two draws hit used positions and the result stays at three.
    const Case cases[] = {
        // Redraws on used positions; once all three are used the next redraw ends it.
        {"more than the list holds", abc, 5, {1, 1, 0, 1, 0, 2, 0, 0}, {"b", "a", "c"}},
        {"fewer", abc, 2, {2, 0}, {"c", "a"}},
        {"equal elements at different positions", {"a", "a"}, 2, {1, 0}, {"a", "a"}},
        {"none asked", abc, 0, {}, {}},
        {"empty list", {}, 3, {}, {}},
    };
    for (const auto& c : cases)
    {
        ScriptedRandom random(c.Draws);
        // Distinct means distinct positions, not values, which is why two equal elements can both
        // be picked.
        EXPECT_EQ(le::RandomFromList(c.List, c.Number, &random), c.Expected) << c.Name;
        ExpectIndexDraws(random, c.Draws, c.Name);
    }
}

TEST(ListExtensions, RepeatsPicksAndRemovals)
{
    const Strings ab{"a", "b"};
    ScriptedRandom repeatDraws({0, 0, 1});
    EXPECT_EQ(le::RandomFromListRepeat(ab, 3, &repeatDraws), (Strings{"a", "a", "b"}));
    EXPECT_TRUE(le::RandomFromListRepeat(Strings{}, 3, &repeatDraws).empty());
    ExpectIndexDraws(repeatDraws, {0, 0, 1});
    // The list is cycled in order until five elements are out, with no random source involved.
    EXPECT_EQ(le::ListRepeat(ab, 5), (Strings{"a", "b", "a", "b", "a"}));
    EXPECT_TRUE(le::ListRepeat(Strings{}, 5).empty());

    // Drawing position 2 removes the first equal element, at position 0.
    Strings aba{"a", "b", "a"};
    ScriptedRandom pick({2});
    EXPECT_EQ(le::PickRandom(aba, &pick), "a");
    EXPECT_EQ(aba, (Strings{"b", "a"}));
    ExpectIndexDraws(pick, {2});

    Strings abc{"a", "b", "c"};
    ScriptedRandom picks({1, 1, 0});
    // Each pick shrinks the list: 1 takes b and leaves a, c; 1 then takes c; 0 takes a. The list
    // is now empty, so picking ends before the five asked for.
    EXPECT_EQ(le::PickRandom(abc, 5, &picks), (Strings{"b", "c", "a"}));
    EXPECT_TRUE(abc.empty());
    ExpectIndexDraws(picks, {1, 1, 0});
}

TEST(ListExtensions, ShuffleByKeysLeavesTheSourceAlone)
{
    const Strings abcd{"a", "b", "c", "d"};
    ScriptedRandom keys({5, 1, 5, 0});
    // The elements are sorted by their keys a=5, b=1, c=5, d=0. A sort that is not stable could
    // swap a and c.
    EXPECT_EQ(le::Shuffle(abcd, &keys), (Strings{"d", "b", "a", "c"})); // equal keys keep their order
    EXPECT_EQ(abcd, (Strings{"a", "b", "c", "d"}));
    // Keys are not list positions, 5 being too large for four elements, so ExpectIndexDraws does
    // not fit here.
    EXPECT_EQ(keys.Draws, 4); // one key per element, all scripted
    EXPECT_TRUE(keys.Ints.empty());

    // With no source given the order is unknown, so only the contents are compared.
    auto unseeded = le::Shuffle(abcd);
    std::sort(unseeded.begin(), unseeded.end());
    EXPECT_EQ(unseeded, abcd);
}

TEST(ListExtensions, InPlaceShufflesArePermutationsAtAnyLength)
{
    for (int count : {0, 1, 2, 10, 255, 256, 1000})
    {
        auto fast = Sequence(count);
        auto quality = Sequence(count);
        le::ShuffleFast(fast);
        le::ShuffleQuality(quality);
        if (count <= 1)
        {
            EXPECT_EQ(fast, Sequence(count));
            EXPECT_EQ(quality, Sequence(count));
        }
        // Short lists can come back in their original order by chance, a list of two about half
        // the time, so a changed order is demanded only from 256 up.
        if (count >= 256)
        {
            EXPECT_NE(quality, Sequence(count)) << count; // 1/256! chance of a false alarm
        }
        // Sorting back to the full sequence shows that nothing was lost or duplicated.
        std::sort(fast.begin(), fast.end());
        std::sort(quality.begin(), quality.end());
        EXPECT_EQ(fast, Sequence(count)) << count;
        EXPECT_EQ(quality, Sequence(count)) << count;
    }
}

TEST(ListExtensions, SwapRemoveAtAndSequenceHelpers)
{
    Strings abc{"a", "b", "c"};
    EXPECT_EQ(&le::Swap(abc, 0, 2), &abc);
    EXPECT_EQ(abc, (Strings{"c", "b", "a"}));
    // Bad positions raise here, while ArrayExtension::Swap ignores them.
    EXPECT_THROW(le::Swap(abc, 0, 3), std::out_of_range);

    const Strings source{"a", "b", "c"};
    EXPECT_EQ(le::RemoveAt(source, 1), (Strings{"a", "c"}));
    // RemoveAt returns a shortened copy, so the source must keep its three elements.
    EXPECT_EQ(source.size(), 3u);
    EXPECT_THROW(le::RemoveAt(source, 3), std::out_of_range);
    EXPECT_THROW(le::RemoveAt(source, -1), std::out_of_range);

    std::vector<std::pair<std::string, int>> seen;
    le::ForEachWithindex(source, [&](const std::string& item, int index) { seen.emplace_back(item, index); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}}));
    EXPECT_EQ(le::IndexOf(source, [](const std::string& s) { return s == "c"; }), 2);
    EXPECT_EQ(le::IndexOf(source, [](const std::string& s) { return s == "z"; }), -1);
}

TEST(ListExtensions, ForAllConvertsLazilyAndChecked)
{
    struct Base
    {
        // A virtual member makes the type polymorphic, which a checked downcast from Base needs.
        virtual ~Base() = default;
    };
    struct Derived : Base
    {
    };
    Derived first, second;
    Base other;
    const std::vector<Base*> list{&first, nullptr, &second, &other};

    // This line stands outside EXPECT_THROW, so converting the whole list up front would fail the
    // test here on the last element.
    auto view = le::ForAll<Derived*>(list); // nothing converted yet
    std::vector<Derived*> reached;
    EXPECT_THROW(
        {
            for (Derived* item : view)
                reached.push_back(item);
        },
        std::bad_cast);
    // A null pointer converts without error. Only the plain Base object fails, after the three
    // before it have been handed out.
    EXPECT_EQ(reached, (std::vector<Derived*>{&first, nullptr, &second}));

    // Each walk starts again from the first element.
    auto again = view.begin();
    EXPECT_EQ(*again, &first);
}

TEST_F(ArrayExtensionRandom, ArrayShufflesTouchOnlyTheirRange)
{
    // A one-element array draws nothing: the global sequence is where it was.
    std::vector<int> one{7};
    ArrayExtension::Shuffle(&one);
    // Had the shuffle drawn anything, this would be the second value of the sequence and differ
    // from the first one taken after reseeding.
    const float afterShuffle = Engine::Random::Value();
    Engine::Random::InitState(1234);
    EXPECT_EQ(afterShuffle, Engine::Random::Value());

    for (int seed = 0; seed < 20; ++seed)
    {
        Engine::Random::InitState(seed);
        auto values = Sequence(10);
        // Both bounds are inclusive: positions 3 to 6 may move, while 0 to 2 and 7 to 9 must stay.
        ArrayExtension::Shuffle(&values, 3, 6);
        EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 3), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(std::vector<int>(values.begin() + 7, values.end()), (std::vector<int>{7, 8, 9}));
        std::sort(values.begin() + 3, values.begin() + 7);
        EXPECT_EQ(values, Sequence(10));
    }

    // Clamped to nothing: unchanged.
    auto values = Sequence(5);
    // Clamping leaves a single position each time, 4 to 4 and then 0 to 0, so there is nothing to
    // exchange.
    ArrayExtension::Shuffle(&values, 4, 99);
    ArrayExtension::Shuffle(&values, -5, 0);
    EXPECT_EQ(values, Sequence(5));

    auto whole = Sequence(50);
    ArrayExtension::Shuffle(&whole);
    EXPECT_NE(whole, Sequence(50));
    std::sort(whole.begin(), whole.end());
    EXPECT_EQ(whole, Sequence(50));

    const std::vector<int> pool{4, 5, 6};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(ArrayExtension::Contains(&pool, ArrayExtension::RandomOrDefault(&pool)));
}

TEST_F(ArrayExtensionRandom, SortAndRandomizeEqualShufflesOnlyWithinRuns)
{
    using Tagged = std::pair<int, char>;
    // Only the number takes part in the comparison; the letter shows which of several equal
    // elements ended up where.
    const auto byKey = [](const Tagged& a, const Tagged& b) { return a.first - b.first; };
    bool orderChanged = false;
    for (int seed = 0; seed < 20; ++seed)
    {
        Engine::Random::InitState(seed);
        std::vector<Tagged> values{{3, 'x'}, {1, 'y'}, {2, 'a'}, {2, 'b'}, {2, 'c'}};
        ArrayExtension::SortAndRandomizeEqual(&values, byKey);
        // Keys 1 and 3 occur once, so their places are fixed; only the three elements with key 2
        // may trade places.
        EXPECT_EQ(values.front(), (Tagged{1, 'y'}));
        EXPECT_EQ(values.back(), (Tagged{3, 'x'}));
        std::string twos{values[1].second, values[2].second, values[3].second};
        // A single seed may leave abc as it was, so a change is required only once over the twenty
        // seeds.
        orderChanged |= twos != "abc";
        std::sort(twos.begin(), twos.end());
        EXPECT_EQ(twos, "abc");
    }
    EXPECT_TRUE(orderChanged);

    // The last run is shuffled too.
    std::vector<Tagged> tail{{1, 'a'}, {1, 'b'}};
    ArrayExtension::SortAndRandomizeEqual(&tail, byKey);
    EXPECT_EQ(tail.size(), 2u);
}
