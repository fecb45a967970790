/*
 * Folds entries added since the last walk into the sorted list.
 */
#include "engine/core/phase_list.hpp"

#include <algorithm>

namespace engine {

void PhaseList::MergePending() {
    if (pending_.empty()) return;
    std::sort(pending_.begin(), pending_.end());
    // An index, not an iterator, because the insert may reallocate.
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), pending_.begin(), pending_.end());
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end());
    pending_.clear();
}

}  // namespace engine
