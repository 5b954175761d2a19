#pragma once

#include "framework/Core/Randomization/IRandom.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core::Extensions::ListExtensions
{
    using Randomization::IRandom;

    namespace detail
    {
        // An index in [0, count) from the given source, or from the engine's global
        // generator when there is none.
        int32_t DrawIndex(IRandom* random, int32_t count);
        // The shared generator of ShuffleFast: created on first use, never reseeded.
        int32_t SharedBelow(int32_t bound);
        // An index in [0, n) from a cryptographic source, every value equally likely.
        int32_t SecureBelow(int32_t n);

        template <typename T> int32_t Count(const std::vector<T>& list)
        {
            return static_cast<int32_t>(list.size());
        }
    } // namespace detail

    // The element at a random index; the default value for an empty list.
    template <typename T> T RandomFromList(const std::vector<T>& list, IRandom* random = nullptr)
    {
        if (list.empty())
            return T{};
        return list[detail::DrawIndex(random, detail::Count(list))];
    }

    template <typename T> T SelectRandom(const std::vector<T>& list, IRandom* random = nullptr)
    {
        return RandomFromList(list, random);
    }

    // Up to `number` elements from distinct positions, in the order drawn.
    template <typename T>
    std::vector<T> RandomFromList(const std::vector<T>& list, int32_t number, IRandom* random = nullptr)
    {
        std::vector<T> result;
        std::vector<int32_t> used;
        const int32_t count = detail::Count(list);
        if (count == 0 || number < 1)
            return result;
        for (int32_t i = 0; i < number; ++i)
        {
            int32_t index = detail::DrawIndex(random, count);
            while (std::find(used.begin(), used.end(), index) != used.end())
            {
                index = detail::DrawIndex(random, count);
                if (detail::Count(used) >= count)
                    return result;
            }
            result.push_back(list[index]);
            used.push_back(index);
        }
        return result;
    }

    template <typename T>
    std::vector<T> SelectRandom(const std::vector<T>& list, int32_t number, IRandom* random = nullptr)
    {
        return RandomFromList(list, number, random);
    }

    // `number` independent draws; repeats possible.
    template <typename T>
    std::vector<T> RandomFromListRepeat(const std::vector<T>& list, int32_t number, IRandom* random = nullptr)
    {
        std::vector<T> result;
        if (list.empty())
            return result;
        for (int32_t i = 0; i < number; ++i)
            result.push_back(list[detail::DrawIndex(random, detail::Count(list))]);
        return result;
    }

    // Element i of the result is list element i mod count; `random` is not used.
    template <typename T>
    std::vector<T> ListRepeat(const std::vector<T>& list, int32_t number, IRandom* random = nullptr)
    {
        (void)random;
        std::vector<T> result;
        if (list.empty())
            return result;
        for (int32_t i = 0; i < number; ++i)
            result.push_back(list[static_cast<size_t>(i) % list.size()]);
        return result;
    }

    // Draws an element, removes the first element equal to it, and returns it.
    template <typename T> T PickRandom(std::vector<T>& list, IRandom* random = nullptr)
    {
        T picked = RandomFromList(list, random);
        const auto found = std::find(list.begin(), list.end(), picked);
        if (found != list.end())
            list.erase(found);
        return picked;
    }

    template <typename T> std::vector<T> PickRandom(std::vector<T>& list, int32_t number, IRandom* random = nullptr)
    {
        std::vector<T> picked;
        for (int32_t i = 0; i < number; ++i)
            if (!list.empty())
                picked.push_back(PickRandom(list, random));
        return picked;
    }

    // A new list in random order (each element gets a random key, stably sorted); the
    // source is unchanged.
    template <typename T> std::vector<T> Shuffle(const std::vector<T>& list, IRandom* random = nullptr)
    {
        std::vector<std::pair<int32_t, size_t>> keys;
        keys.reserve(list.size());
        if (random != nullptr)
        {
            for (size_t i = 0; i < list.size(); ++i)
                keys.emplace_back(random->Next(), i);
        }
        else
        {
            auto generator = Engine::RandomGenerator::FromEntropy();
            for (size_t i = 0; i < list.size(); ++i)
                keys.emplace_back(generator.Next(), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& [key, index] : keys)
            shuffled.push_back(list[index]);
        return shuffled;
    }

    // In place, with the one shared generator.
    template <typename T> void ShuffleFast(std::vector<T>& list)
    {
        if (list.size() < 2)
            return;
        for (int32_t n = detail::Count(list); n >= 2; --n)
        {
            const int32_t k = detail::SharedBelow(n);
            std::swap(list[k], list[n - 1]);
        }
    }

    // In place, with a cryptographic source and no bias, at any length.
    template <typename T> void ShuffleQuality(std::vector<T>& list)
    {
        int32_t n = detail::Count(list);
        while (n > 1)
        {
            const int32_t k = detail::SecureBelow(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // Exchanges two elements; std::out_of_range for an index outside the list.
    template <typename T> std::vector<T>& Swap(std::vector<T>& list, int32_t indexA, int32_t indexB)
    {
        if (indexA < 0 || indexB < 0 || indexA >= detail::Count(list) || indexB >= detail::Count(list))
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                    "collection.");
        std::swap(list[indexA], list[indexB]);
        return list;
    }

    // A new array without the element at `index`; std::out_of_range outside the array.
    template <typename T> std::vector<T> RemoveAt(const std::vector<T>& source, int32_t index)
    {
        if (index < 0 || index >= detail::Count(source))
            throw std::out_of_range("Index was outside the bounds of the array.");
        std::vector<T> result;
        result.reserve(source.size() - 1);
        result.insert(result.end(), source.begin(), source.begin() + index);
        result.insert(result.end(), source.begin() + index + 1, source.end());
        return result;
    }

    // action(item, index), the index counting from 0.
    template <typename Sequence, typename Action> void ForEachWithindex(const Sequence& sequence, const Action& action)
    {
        int32_t index = 0;
        for (const auto& item : sequence)
            action(item, index++);
    }

    // The position of the first item satisfying the predicate; -1 when none.
    template <typename Sequence, typename Predicate>
    int32_t IndexOf(const Sequence& sequence, const Predicate& predicate)
    {
        int32_t index = 0;
        for (const auto& item : sequence)
        {
            if (predicate(item))
                return index;
            ++index;
        }
        return -1;
    }

    // A lazy view of the list's elements, each converted to I when it is reached: for
    // pointers a checked cast (std::bad_cast for an element that is not an I; a null
    // element stays null), otherwise a plain conversion.
    template <typename I, typename T> class ForAllView
    {
    public:
        explicit ForAllView(const std::vector<T>& list) : m_List(&list) {}

        class iterator
        {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = I;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = I;

            iterator() = default;
            explicit iterator(typename std::vector<T>::const_iterator at) : m_At(at) {}

            I operator*() const
            {
                if constexpr (std::is_pointer_v<T> && std::is_pointer_v<I>)
                {
                    if (*m_At == nullptr)
                        return nullptr;
                    I converted = dynamic_cast<I>(*m_At);
                    if (converted == nullptr)
                        throw std::bad_cast();
                    return converted;
                }
                else
                {
                    return static_cast<I>(*m_At);
                }
            }
            iterator& operator++()
            {
                ++m_At;
                return *this;
            }
            iterator operator++(int)
            {
                iterator before = *this;
                ++m_At;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.m_At == b.m_At; }

        private:
            typename std::vector<T>::const_iterator m_At;
        };

        iterator begin() const { return iterator(m_List->begin()); }
        iterator end() const { return iterator(m_List->end()); }

    private:
        const std::vector<T>* m_List;
    };

    // The list must outlive the view.
    template <typename I, typename T> ForAllView<I, T> ForAll(const std::vector<T>& list)
    {
        return ForAllView<I, T>(list);
    }
} // namespace Korvel::Framework::Core::Extensions::ListExtensions
