/*
 * Searches, tests, reorders, converts and joins vectors reached through pointers, with int32_t
 * positions and -1 for not found. Two manners of failure run side by side: the plain searches and
 * callback loops answer a null array or missing callback with a neutral result, while explicit
 * ranges, sorting, copying and clearing throw. Short forms lean on fuller ones: Contains and
 * Exists ask IndexOf and FindIndex, a search with only a start index derives its count and passes
 * it on, and SortAndRandomizeEqual combines Sort with the ranged Shuffle. In-place operations
 * overwrite or rearrange elements and leave the vector's size alone.
 */
#pragma once

#include "framework/Extensions/Errors.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core::Extensions::detail
{
    // An integer from `from` to `to` - 1 from the engine's global generator.
    int32_t GlobalRandomRange(int32_t from, int32_t to);
} // namespace Korvel::Framework::Core::Extensions::detail

// Null-tolerant array operations. An array is a std::vector; a missing array is a null
// pointer. The in-place operations return the array they were given, so calls chain.
// Operations without a stated null case raise NullReferenceError on a null array.
namespace ArrayExtension
{
    namespace detail
    {
        namespace ext = Korvel::Framework::Core::Extensions;

        // The cast keeps the true length only up to 2147483647 elements; positions and counts in
        // this header are int32_t as well.
        template <typename T> int32_t Length(const std::vector<T>& array)
        {
            return static_cast<int32_t>(array.size());
        }

        template <typename T> const std::vector<T>& Require(const std::vector<T>* array)
        {
            if (array == nullptr)
                throw ext::NullReferenceError();
            return *array;
        }

        template <typename T> std::vector<T>& Require(std::vector<T>* array)
        {
            if (array == nullptr)
                throw ext::NullReferenceError();
            return *array;
        }

        // Unlike Require, reports null as a bad argument named "array". The ranged searches and
        // FindAll use it, so callers that catch errors see a different type there than from Sort
        // or Reverse.
        template <typename T> const std::vector<T>& RequireArgument(const std::vector<T>* array)
        {
            if (array == nullptr)
                throw ext::ArgumentNullError("array");
            return *array;
        }

        // A forward range [startIndex, startIndex + count) that must lie inside the array. In
        // 64 bits, so a count derived from an extreme index is refused, never overflowed.
        inline void CheckForwardRange(int64_t length, int64_t startIndex, int64_t count)
        {
            // startIndex equal to length is allowed and then only fits a count of 0.
            if (startIndex < 0 || startIndex > length)
                throw ext::ArgumentOutOfRangeError("startIndex");
            // Start and count are never added: with length 5 and start 3, count 2 passes (3 > 3 is
            // false) and count 3 throws (3 > 2).
            if (count < 0 || startIndex > length - count)
                throw ext::ArgumentOutOfRangeError("count");
        }

        // A backward range of `count` elements ending at startIndex; an empty array takes -1.
        inline void CheckBackwardRange(int64_t length, int64_t startIndex, int64_t count)
        {
            // An empty array has no last element to start from, so -1 is its one accepted start
            // and, by the next check, 0 its one accepted count.
            if (length == 0 ? startIndex != -1 : (startIndex < 0 || startIndex >= length))
                throw ext::ArgumentOutOfRangeError("startIndex");
            // The lowest position visited is startIndex - count + 1: from 4 with count 5 that is 0
            // and passes, with count 6 it is -1 and throws.
            if (count < 0 || startIndex - count + 1 < 0)
                throw ext::ArgumentOutOfRangeError("count");
        }

        template <typename F> void RequireCallback(const F& callback, const char* name)
        {
            if (ext::detail::IsMissing(callback))
                throw ext::ArgumentNullError(name);
        }
    } // namespace detail

    template <typename T> int32_t SafeLength(const std::vector<T>* array)
    {
        return array == nullptr ? 0 : detail::Length(*array);
    }

    // Element-wise equality. The same array (two nulls included) is equal to itself; with
    // nullArraysAsZeroLength a null array counts as an empty one, otherwise it is unequal.
    template <typename T>
    bool EqualsTo(const std::vector<T>* array, const std::vector<T>* other, bool nullArraysAsZeroLength = true)
    {
        // Comparing pointers first also means an array equals itself even when its elements do
        // not, such as a float NaN.
        if (array == other)
            return true;
        // Past the first test at most one side can be null, and this mode does not let null match
        // an empty array.
        if (!nullArraysAsZeroLength && (array == nullptr || other == nullptr))
            return false;
        const int32_t length = SafeLength(array);
        if (length != SafeLength(other))
            return false;
        // With length 0 the loop body never runs, which keeps a null array that counts as empty
        // from being dereferenced. Elements need only operator==.
        for (int32_t i = length - 1; i >= 0; --i)
            if (!((*array)[i] == (*other)[i]))
                return false;
        return true;
    }

    template <typename T> int32_t IndexOf(const std::vector<T>* array, const T& item)
    {
        if (array == nullptr)
            return -1;
        for (int32_t i = 0; i < detail::Length(*array); ++i)
            if ((*array)[i] == item)
                return i;
        return -1;
    }

    template <typename T> int32_t LastIndexOf(const std::vector<T>* array, const T& item)
    {
        if (array == nullptr)
            return -1;
        for (int32_t i = detail::Length(*array) - 1; i >= 0; --i)
            if ((*array)[i] == item)
                return i;
        return -1;
    }

    // The result is a position in the whole array, not relative to startIndex: in {5, 8, 5} with
    // start 1 and count 2, item 5 gives 2.
    template <typename T> int32_t IndexOf(const std::vector<T>* array, const T& item, int32_t startIndex, int32_t count)
    {
        const auto& a = detail::RequireArgument(array);
        detail::CheckForwardRange(detail::Length(a), startIndex, count);
        for (int32_t i = startIndex; i < startIndex + count; ++i)
            if (a[i] == item)
                return i;
        return -1;
    }

    template <typename T> int32_t IndexOf(const std::vector<T>* array, const T& item, int32_t startIndex)
    {
        const auto& a = detail::RequireArgument(array);
        // Widened before subtracting, because a startIndex near the int32_t minimum would overflow
        // the difference. The check below then makes the narrowing cast lossless.
        const int64_t count = int64_t{detail::Length(a)} - startIndex;
        detail::CheckForwardRange(detail::Length(a), startIndex, count);
        return IndexOf(array, item, startIndex, static_cast<int32_t>(count));
    }

    template <typename T>
    int32_t LastIndexOf(const std::vector<T>* array, const T& item, int32_t startIndex, int32_t count)
    {
        const auto& a = detail::RequireArgument(array);
        // Comes before the range check, so an empty array gives -1 for any startIndex and count
        // instead of throwing.
        if (a.empty())
            return -1;
        detail::CheckBackwardRange(detail::Length(a), startIndex, count);
        // Start 4 and count 3 test positions 4, 3 and 2.
        for (int32_t i = startIndex; i > startIndex - count; --i)
            if (a[i] == item)
                return i;
        return -1;
    }

    template <typename T> int32_t LastIndexOf(const std::vector<T>* array, const T& item, int32_t startIndex)
    {
        const auto& a = detail::RequireArgument(array);
        if (a.empty())
            return -1;
        // Covers everything from startIndex down to 0, hence one more than the index; in 64 bits
        // so that the int32_t maximum is refused by the check rather than overflowing.
        const int64_t count = int64_t{startIndex} + 1;
        detail::CheckBackwardRange(detail::Length(a), startIndex, count);
        return LastIndexOf(array, item, startIndex, static_cast<int32_t>(count));
    }

    // A missing match finds nothing here, while the ranged overloads throw for it.
    template <typename T, typename Match> int32_t FindIndex(const std::vector<T>* array, const Match& match)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(match))
            return -1;
        for (int32_t i = 0; i < detail::Length(*array); ++i)
            if (match((*array)[i]))
                return i;
        return -1;
    }

    template <typename T, typename Match> int32_t FindLastIndex(const std::vector<T>* array, const Match& match)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(match))
            return -1;
        for (int32_t i = detail::Length(*array) - 1; i >= 0; --i)
            if (match((*array)[i]))
                return i;
        return -1;
    }

    template <typename T, typename Match>
    int32_t FindIndex(const std::vector<T>* array, int32_t startIndex, int32_t count, const Match& match)
    {
        const auto& a = detail::RequireArgument(array);
        detail::CheckForwardRange(detail::Length(a), startIndex, count);
        detail::RequireCallback(match, "match");
        for (int32_t i = startIndex; i < startIndex + count; ++i)
            if (match(a[i]))
                return i;
        return -1;
    }

    template <typename T, typename Match>
    int32_t FindIndex(const std::vector<T>* array, int32_t startIndex, const Match& match)
    {
        const auto& a = detail::RequireArgument(array);
        const int64_t count = int64_t{detail::Length(a)} - startIndex;
        detail::CheckForwardRange(detail::Length(a), startIndex, count);
        return FindIndex(array, startIndex, static_cast<int32_t>(count), match);
    }

    template <typename T, typename Match>
    int32_t FindLastIndex(const std::vector<T>* array, int32_t startIndex, int32_t count, const Match& match)
    {
        const auto& a = detail::RequireArgument(array);
        // Checked before the range, the reverse of FindIndex, which decides the error reported
        // when both are wrong.
        detail::RequireCallback(match, "match");
        detail::CheckBackwardRange(detail::Length(a), startIndex, count);
        for (int32_t i = startIndex; i > startIndex - count; --i)
            if (match(a[i]))
                return i;
        return -1;
    }

    template <typename T, typename Match>
    int32_t FindLastIndex(const std::vector<T>* array, int32_t startIndex, const Match& match)
    {
        const auto& a = detail::RequireArgument(array);
        detail::RequireCallback(match, "match");
        // For an empty array startIndex must be -1: the count becomes 0, the range passes and the
        // search returns -1.
        const int64_t count = int64_t{startIndex} + 1;
        detail::CheckBackwardRange(detail::Length(a), startIndex, count);
        return FindLastIndex(array, startIndex, static_cast<int32_t>(count), match);
    }

    // Returns a copy, or T{} when nothing matches or the array is null. T must be
    // default-constructible, and a found element equal to T{} looks like no match; FindIndex tells
    // the two apart.
    template <typename T, typename Match> T Find(const std::vector<T>* array, const Match& match)
    {
        const int32_t index = FindIndex(array, match);
        return index < 0 ? T{} : (*array)[index];
    }

    template <typename T, typename Match> T FindLast(const std::vector<T>* array, const Match& match)
    {
        const int32_t index = FindLastIndex(array, match);
        return index < 0 ? T{} : (*array)[index];
    }

    // Strict where Find is tolerant: null or a missing match throws, so an empty result means only
    // that nothing matched. Matches are copied in array order.
    template <typename T, typename Match> std::vector<T> FindAll(const std::vector<T>* array, const Match& match)
    {
        const auto& a = detail::RequireArgument(array);
        detail::RequireCallback(match, "match");
        std::vector<T> found;
        for (const auto& item : a)
            if (match(item))
                found.push_back(item);
        return found;
    }

    template <typename T> bool Contains(const std::vector<T>* array, const T& item)
    {
        return IndexOf(array, item) >= 0;
    }

    template <typename T, typename Match> bool Exists(const std::vector<T>* array, const Match& match)
    {
        return FindIndex(array, match) >= 0;
    }

    template <typename T, typename Match> int32_t CountUp(const std::vector<T>* array, const Match& match)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(match))
            return 0;
        int32_t count = 0;
        for (const auto& item : *array)
            if (match(item))
                ++count;
        return count;
    }

    // Null or a missing match gives false, while an empty array gives true because no element
    // fails.
    template <typename T, typename Match> bool TrueForAll(const std::vector<T>* array, const Match& match)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(match))
            return false;
        for (const auto& item : *array)
            if (!match(item))
                return false;
        return true;
    }

    template <typename T> T FirstOrDefault(const std::vector<T>* array)
    {
        return SafeLength(array) == 0 ? T{} : array->front();
    }

    template <typename T> T LastOrDefault(const std::vector<T>* array)
    {
        return SafeLength(array) == 0 ? T{} : array->back();
    }

    template <typename T> T RandomOrDefault(const std::vector<T>* array)
    {
        const int32_t length = SafeLength(array);
        // Returns before the draw, since an empty array leaves no number in the range from 0 to
        // length - 1.
        if (length == 0)
            return T{};
        return (*array)[Korvel::Framework::Core::Extensions::detail::GlobalRandomRange(0, length)];
    }

    // callback(item) or callback(item, index), first to last.
    template <typename T, typename Callback> std::vector<T>* ForEach(std::vector<T>* array, const Callback& callback)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(callback))
            return array;
        // The length is read again on every pass, so a callback that changes the array's size
        // changes how far the loop runs.
        for (int32_t i = 0; i < detail::Length(*array); ++i)
        {
            // Decided at compile time: a callback that accepts an item and an index gets both,
            // even if it could also take the item alone.
            if constexpr (std::is_invocable_v<const Callback&, const T&, int32_t>)
                callback((*array)[i], i);
            else
                callback((*array)[i]);
        }
        return array;
    }

    // The same from the last element to the first; the index is the element's own.
    template <typename T, typename Callback>
    std::vector<T>* ForEachReverse(std::vector<T>* array, const Callback& callback)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(callback))
            return array;
        for (int32_t i = detail::Length(*array) - 1; i >= 0; --i)
        {
            if constexpr (std::is_invocable_v<const Callback&, const T&, int32_t>)
                callback((*array)[i], i);
            else
                callback((*array)[i]);
        }
        return array;
    }

    // Replaces each element by the callback's result for it. The callback must not resize the
    // array, which could invalidate the iterators of this loop.
    template <typename T, typename Callback> std::vector<T>* ModifyAll(std::vector<T>* array, const Callback& callback)
    {
        if (array == nullptr || Korvel::Framework::Core::Extensions::detail::IsMissing(callback))
            return array;
        for (auto& item : *array)
            item = callback(item);
        return array;
    }

    template <typename T> std::vector<T>* Swap(std::vector<T>* array, int32_t index1, int32_t index2)
    {
        const int32_t length = SafeLength(array);
        // Bad positions are ignored rather than thrown, unlike in Move. A null array has length 0,
        // so any non-negative index already fails the test and the swap is never reached with
        // null.
        if (index1 < 0 || index2 < 0 || index1 == index2 || index1 >= length || index2 >= length)
            return array;
        std::swap((*array)[index1], (*array)[index2]);
        return array;
    }

    // Moves one element to idxTo, shifting the ones between by one place.
    template <typename T> std::vector<T>* Move(std::vector<T>* array, int32_t idxFrom, int32_t idxTo)
    {
        // Equal positions return before the range check, so Move(array, 9, 9) does nothing even on
        // a shorter array.
        if (array == nullptr || idxFrom == idxTo)
            return array;
        auto& a = *array;
        const int32_t length = detail::Length(a);
        if (idxFrom < 0 || idxFrom >= length || idxTo < 0 || idxTo >= length)
            throw Korvel::Framework::Core::Extensions::IndexOutOfRangeError();
        // rotate brings its middle element to the front of the span. For {a, b, c, d}, moving 0 to
        // 2 makes b the new front and gives {b, c, a, d}; moving 3 to 1 takes the other branch,
        // makes d the front and gives {a, d, b, c}.
        if (idxFrom < idxTo)
            std::rotate(a.begin() + idxFrom, a.begin() + idxFrom + 1, a.begin() + idxTo + 1);
        else
            std::rotate(a.begin() + idxTo, a.begin() + idxFrom, a.begin() + idxFrom + 1);
        return array;
    }

    // The order among equal elements is not kept (a stable sort serves that too, and stays
    // safe with a comparison that is not consistent).
    template <typename T> std::vector<T>* Sort(std::vector<T>* array)
    {
        auto& a = detail::Require(array);
        std::stable_sort(a.begin(), a.end());
        return array;
    }

    // comparison(a, b) < 0 when a comes first, as a C# Comparison.
    template <typename T, typename Comparison> std::vector<T>* Sort(std::vector<T>* array, const Comparison& comparison)
    {
        auto& a = detail::Require(array);
        detail::RequireCallback(comparison, "comparison");
        // stable_sort wants a yes-or-no "comes before", so only a negative result counts; zero and
        // positive both say no.
        std::stable_sort(a.begin(), a.end(), [&](const T& x, const T& y) { return comparison(x, y) < 0; });
        return array;
    }

    template <typename T> std::vector<T>* Shuffle(std::vector<T>* array)
    {
        if (array == nullptr)
            return nullptr;
        auto& a = *array;
        // Each pass fills the last open slot, n - 1, from the n elements not yet placed. For 3
        // elements the draws are from 0..2, then 0..1; the slot itself is a candidate, so an
        // element can stay where it is.
        for (int32_t n = detail::Length(a); n >= 2; --n)
        {
            const int32_t j = Korvel::Framework::Core::Extensions::detail::GlobalRandomRange(0, n);
            std::swap(a[j], a[n - 1]);
        }
        return array;
    }

    // Shuffles the elements from idxFrom to idxTo (both clamped to the array); the others
    // are never touched.
    template <typename T> std::vector<T>* Shuffle(std::vector<T>* array, int32_t idxFrom, int32_t idxTo)
    {
        if (array == nullptr)
            return nullptr;
        auto& a = *array;
        int32_t lo = std::max(idxFrom, 0);
        // Both ends are inclusive. On 5 elements, -2 to 9 becomes 0 to 4; an empty array gives hi
        // = -1 and a reversed range gives lo > hi, and in both cases the loop does not run.
        int32_t hi = std::min(idxTo, detail::Length(a) - 1);
        while (lo < hi)
        {
            const int32_t j = Korvel::Framework::Core::Extensions::detail::GlobalRandomRange(lo, hi + 1);
            std::swap(a[hi], a[j]);
            --hi;
        }
        return array;
    }

    // Sorts by cmp, then shuffles each run of elements equal (by cmp) to the run's first.
    template <typename T, typename Comparison> void SortAndRandomizeEqual(std::vector<T>* array, const Comparison& cmp)
    {
        // Checked here because Sort would raise NullReferenceError; a missing cmp is left for Sort
        // to refuse.
        if (array == nullptr)
            throw Korvel::Framework::Core::Extensions::ArgumentNullError("array");
        Sort(array, cmp);
        auto& a = *array;
        const int32_t length = detail::Length(a);
        // First position of the current run. For sorted {1, 2, 2, 3}: i = 0 sees a change and
        // moves start to 1, i = 1 sees none, i = 2 shuffles positions 1 to 2 and moves start to 3.
        int32_t start = 0;
        for (int32_t i = 0; i < length - 1; ++i)
        {
            if (cmp(a[start], a[i + 1]) != 0)
            {
                if (i > start)
                    Shuffle(array, start, i);
                start = i + 1;
            }
        }
        // The last run has no differing successor to end it inside the loop: {1, 2, 2} leaves
        // start at 1, and positions 1 to 2 are shuffled here.
        if (length - 1 > start)
            Shuffle(array, start, length - 1);
    }

    // nullopt stands for a null array, which keeps it apart from the empty vector an empty array
    // yields. decay_t stores values even when the converter returns a reference.
    template <typename T, typename Converter>
    auto ConvertAll(const std::vector<T>* array, const Converter& converter)
        -> std::optional<std::vector<std::decay_t<std::invoke_result_t<const Converter&, const T&>>>>
    {
        if (array == nullptr)
            return std::nullopt;
        std::vector<std::decay_t<std::invoke_result_t<const Converter&, const T&>>> converted;
        converted.reserve(array->size());
        for (const auto& item : *array)
            converted.push_back(converter(item));
        return converted;
    }

    // Copies the first min(length, destination length) elements to the destination's start.
    template <typename T> const std::vector<T>* CopyTo(const std::vector<T>* array, std::vector<T>* destinationArray)
    {
        const auto& a = detail::Require(array);
        if (destinationArray == nullptr)
            throw Korvel::Framework::Core::Extensions::ArgumentNullError("destinationArray");
        // The destination is never grown; elements that do not fit are left out, and destination
        // elements past count keep their values.
        const size_t count = std::min(a.size(), destinationArray->size());
        std::copy(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count), destinationArray->begin());
        return array;
    }

    template <typename T>
    const std::vector<T>* CopyTo(const std::vector<T>* array, int32_t sourceIndex, std::vector<T>* destinationArray,
                                 int32_t destinationIndex, int32_t length)
    {
        namespace ext = Korvel::Framework::Core::Extensions;
        const auto& a = detail::Require(array);
        if (destinationArray == nullptr)
            throw ext::ArgumentNullError("destinationArray");
        if (sourceIndex < 0)
            throw ext::ArgumentOutOfRangeError("sourceIndex");
        if (destinationIndex < 0)
            throw ext::ArgumentOutOfRangeError("destinationIndex");
        if (length < 0)
            throw ext::ArgumentOutOfRangeError("length");
        // length is already known to be non-negative, so these subtractions cannot overflow, which
        // sourceIndex + length could. With 5 elements and length 3 the highest valid index is 2.
        if (sourceIndex > detail::Length(a) - length || destinationIndex > detail::Length(*destinationArray) - length)
            throw std::invalid_argument("Destination array was not long enough. Check the destination index, length, "
                                        "and the array's lower bounds.");
        if (array == destinationArray)
        {
            // Same array: copy through a buffer, as an overlapping copy must.
            std::vector<T> buffer(a.begin() + sourceIndex, a.begin() + sourceIndex + length);
            std::copy(buffer.begin(), buffer.end(), destinationArray->begin() + destinationIndex);
        }
        else
        {
            std::copy(a.begin() + sourceIndex, a.begin() + sourceIndex + length,
                      destinationArray->begin() + destinationIndex);
        }
        return array;
    }

    template <typename T> std::vector<T>* Clear(std::vector<T>* array, int32_t index, int32_t length)
    {
        auto& a = detail::Require(array);
        // index equal to the array's length passes with length 0 and clears nothing. Cleared
        // elements become T{} and stay in the vector.
        if (index < 0 || length < 0 || index > detail::Length(a) - length)
            throw Korvel::Framework::Core::Extensions::IndexOutOfRangeError();
        std::fill(a.begin() + index, a.begin() + index + length, T{});
        return array;
    }

    template <typename T> std::vector<T>* Clear(std::vector<T>* array, int32_t index)
    {
        auto& a = detail::Require(array);
        // Refused before the subtraction, which could overflow for an extreme negative index. An
        // index past the end makes the length negative, and the three-argument Clear then throws.
        if (index < 0)
            throw Korvel::Framework::Core::Extensions::IndexOutOfRangeError();
        return Clear(array, index, detail::Length(a) - index);
    }

    template <typename T> std::vector<T>* Clear(std::vector<T>* array)
    {
        auto& a = detail::Require(array);
        return Clear(array, 0, detail::Length(a));
    }

    // x's elements followed by y's. Values here, so "x itself" is x's elements, unchanged.
    template <typename T> std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y)
    {
        if (y.empty())
            return x;
        std::vector<T> joined;
        joined.reserve(x.size() + y.size());
        joined.insert(joined.end(), x.begin(), x.end());
        joined.insert(joined.end(), y.begin(), y.end());
        return joined;
    }

    template <typename T> std::vector<T> ConcatNew(const std::vector<T>& array1, const std::vector<T>& array2)
    {
        std::vector<T> joined;
        joined.reserve(array1.size() + array2.size());
        joined.insert(joined.end(), array1.begin(), array1.end());
        joined.insert(joined.end(), array2.begin(), array2.end());
        return joined;
    }

    template <typename T> std::vector<T> ConcatNew(const std::vector<T>& array1, const T& item)
    {
        std::vector<T> joined;
        joined.reserve(array1.size() + 1);
        joined.insert(joined.end(), array1.begin(), array1.end());
        joined.push_back(item);
        return joined;
    }

    template <typename T> std::vector<T>* Reverse(std::vector<T>* array)
    {
        auto& a = detail::Require(array);
        std::reverse(a.begin(), a.end());
        return array;
    }

    // The separator goes before every element but the first: {"a", "", "b"} with "," gives a,,b,
    // so empty strings keep their place. Null and an empty array both give an empty string.
    inline std::string Join(const std::vector<std::string>* array, const std::string& separator)
    {
        if (array == nullptr)
            return {};
        std::string joined;
        for (size_t i = 0; i < array->size(); ++i)
        {
            if (i > 0)
                joined += separator;
            joined += (*array)[i];
        }
        return joined;
    }
} // namespace ArrayExtension
