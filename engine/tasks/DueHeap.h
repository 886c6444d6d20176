#pragma once
// The scheduler's queue of waits: a 4-ary min-heap of (due, key) pairs, laid out so that the four
// children of a node fill one cache line. A pop touches one line per level, and the next level's lines
// are fetched while the current one is compared, so a Tick stays cheap when very many waits are pending.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Tasks::Detail {

class DueHeap {
public:
    struct Entry {
        std::uint64_t due;  // the bits of a non-negative double order as the numbers do
        std::uint64_t key;  // breaks ties: the order the waits were made in
    };

    bool Empty() const { return _size == 0; }
    std::size_t Size() const { return _size; }
    const Entry& Front() const { return At(0); }
    void Push(Entry entry);
    Entry Pop();
    void Clear() {
        _lines.clear();
        _size = 0;
    }

private:
    // Node i lives at slot i + 3, so the children 4i+1 .. 4i+4 are exactly line i + 1.
    struct alignas(64) Line {
        Entry entries[4];
    };
    Entry& At(std::size_t i) { return _lines[(i + 3) / 4].entries[(i + 3) % 4]; }
    const Entry& At(std::size_t i) const { return _lines[(i + 3) / 4].entries[(i + 3) % 4]; }
    // Moves the hole up until the entry fits there.
    void Climb(std::size_t hole, Entry entry);

    std::vector<Line> _lines;
    std::size_t _size = 0;
};

}  // namespace Engine::Tasks::Detail
