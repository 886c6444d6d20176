#include "engine/tasks/DueHeap.h"


namespace Engine::Tasks::Detail {

namespace {

// Compared as one 128-bit number, without branches: equal due times are common (many waits made in one
// frame with one delay), and mispredicted comparisons would cost more than the memory traffic.
using Order = unsigned __int128;

Order OrderOf(const DueHeap::Entry& e) { return (static_cast<Order>(e.due) << 64) | e.key; }

bool Before(const DueHeap::Entry& a, const DueHeap::Entry& b) { return OrderOf(a) < OrderOf(b); }

// Index of the smallest of a full line of children.
std::size_t SmallestOfFour(const DueHeap::Entry (&e)[4]) {
    Order o0 = OrderOf(e[0]), o1 = OrderOf(e[1]), o2 = OrderOf(e[2]), o3 = OrderOf(e[3]);
    std::size_t a = o1 < o0 ? 1 : 0, b = o3 < o2 ? 3 : 2;
    Order ma = o1 < o0 ? o1 : o0, mb = o3 < o2 ? o3 : o2;
    return mb < ma ? b : a;
}

}  // namespace

void DueHeap::Push(Entry entry) {
    std::size_t i = _size++;
    if ((_size + 3 + 3) / 4 > _lines.size()) _lines.emplace_back();
    Climb(i, entry);
}

void DueHeap::Climb(std::size_t hole, Entry entry) {
    while (hole > 0) {
        std::size_t parent = (hole - 1) / 4;
        if (!Before(entry, At(parent))) break;
        At(hole) = At(parent);
        hole = parent;
    }
    At(hole) = entry;
}

DueHeap::Entry DueHeap::Pop() {
    Entry front = At(0);
    Entry last = At(--_size);
    if (_size == 0) return front;
    // Move the hole down along the smaller children to a leaf, then let the last entry climb back up
    // from there: it was pushed late, so it rarely climbs far.
    std::size_t i = 0;
    for (;;) {
        std::size_t first = 4 * i + 1;
        if (first >= _size) break;
        std::size_t grandLines = 4 * i + 2;
        for (std::size_t l = grandLines; l < grandLines + 4 && l < _lines.size(); ++l) __builtin_prefetch(&_lines[l]);
        const Line& children = _lines[i + 1];
        std::size_t best = 0;
        if (_size - first >= 4) {
            best = SmallestOfFour(children.entries);
        } else {
            for (std::size_t c = 1; c < _size - first; ++c)
                if (Before(children.entries[c], children.entries[best])) best = c;
        }
        At(i) = children.entries[best];
        i = first + best;
    }
    Climb(i, last);
    if (_lines.size() > 2 * ((_size + 6) / 4) + 16) _lines.resize((_size + 6) / 4);
    return front;
}

}  // namespace Engine::Tasks::Detail
