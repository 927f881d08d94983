/*
 * Offers small templates for walking, joining and drawing from containers. The random draws build
 * on one another: the draw without repeats refills a working list that the caller owns, then has
 * PickRandom take one element out of it. An empty list is logged as an error and answered with a
 * default-constructed element, so the element type needs a default constructor.
 */
#pragma once

#include <deque>
#include <limits>

#include "engine/Engine.h"

/// Picks from lists, and loops over lists and queues.
namespace Utilities::Extensions {

/// Over the elements that the list had at the start.
template <class T, class Callback>
void DoForAll(const std::vector<T>& list, Callback callback) {
    // The saved count leaves out elements that the callback appends, and the live size keeps the
    // index in range if it removes some. An index also survives the reallocation that would
    // invalidate an iterator.
    for (std::size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) callback(list[i]);
}

template <class T, class Sequence>
void AddRange(std::deque<T>& queue, const Sequence& sequence) {
    queue.insert(queue.end(), std::begin(sequence), std::end(sequence));
}

template <class T>
void PutFront(std::deque<T>& queue, const std::vector<T>& sequence) {
    // Keeps the sequence's own order: [1, 2] put before [3, 4] gives [1, 2, 3, 4].
    queue.insert(queue.begin(), sequence.begin(), sequence.end());
}

template <class T>
void PutFront(std::deque<T>& queue, const T& item) {
    queue.push_front(item);
}

/// That many, or all there are, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> sequence, int elementsCount) {
    // Works on the by-value copy, so the caller's list keeps its order.
    Chance().Shuffle(sequence);
    // Asking for 5 out of 3 gives 3, and a negative count gives none.
    sequence.erase(sequence.begin() + std::clamp(elementsCount, 0, int(sequence.size())), sequence.end());
    return sequence;
}

/// The first element with the smallest score.
template <class T, class Score>
T Min(const std::vector<T>& list, Score filterFunction) {
    if (list.empty()) Log::Error("Min --> There is no item in the list!");
    T best{};
    float lowest = std::numeric_limits<float>::max();
    for (const T& element : list) {
        const float score = filterFunction(element);
        // Written as a negation so that a NaN score is skipped too. A tie is skipped as well,
        // which keeps the earlier element.
        if (!(score < lowest)) continue;
        lowest = score;
        best = element;
    }
    return best;
}

/// Uniform, or weighted by the function.
template <class T>
T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
             const std::type_identity_t<std::function<float(const T&)>>& probabilityGetterFunction = {}) {
    if (list.empty()) {
        Log::Error("PickRandom() --> There is no item in the list!");
        return {};
    }
    float total = 0;
    for (const T& element : list) total += probabilityGetterFunction ? probabilityGetterFunction(element) : 0;

    auto picked = list.begin();
    // Without a weight function the total stays 0, so the branch below may call the function
    // unchecked. Weights that are all zero also give a uniform pick.
    if (total == 0) {
        picked += Chance().Below(int(list.size()));
    } else {
        // Walks the running sum up to the goal. With weights 1 and 3, a draw of 0.2 gives goal 0.8
        // and the first element; a draw of 0.5 gives goal 2 and the second. Stopping at the last
        // element guards against rounding in the sum.
        const float goal = total * Chance().Value();
        for (float sum = 0; picked + 1 != list.end() && (sum += probabilityGetterFunction(*picked)) < goal;) ++picked;
    }
    // Copied before the erase, which invalidates the iterator.
    T element = *picked;
    if (shouldItemBeRemoved) list.erase(picked);
    return element;
}

template <class T>
void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& originalList, std::vector<T>& tempList,
                                        const std::vector<T>& excludedItemsForRefill = {}) {
    if (!tempList.empty()) return;
    tempList = originalList;
    for (const T& excluded : excludedItemsForRefill) {
        // Removes one match per excluded entry, so an element listed twice in the original keeps
        // one copy.
        const auto place = std::find(tempList.begin(), tempList.end(), excluded);
        if (place != tempList.end()) tempList.erase(place);
    }
}

/// Every element comes once before any repeats, as long as the caller keeps `tempList`.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                     const std::vector<T>& excludedItemsForRefill = {}) {
    RefillNoneRepeatingListIfItIsEmpty(originalList, tempList, excludedItemsForRefill);
    // Taking the element out is what prevents a repeat. If the exclusions emptied the refilled
    // list, this logs the error and returns a default element.
    return PickRandom(tempList, true);
}

inline void ResetLocalTransform(SceneObject& object) { object.SetPose({}); }

}  // namespace Utilities::Extensions
