#pragma once
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// A sparse list kept in fixed-size chunks; when the chunk limit is reached, the least recently
// used chunk is emptied and reused. A slot never written reads as T's empty value (T{}).
// Recency is a logical counter bumped on every access, so it can't tie or run backwards the
// way a wall clock can.
template <class T>
class KVChunkList {
public:
    KVChunkList(int32_t maxChunks, int32_t chunkSize) : _chunkSize(chunkSize), _maxChunks(maxChunks) {
        if (chunkSize < 1) throw std::invalid_argument("KVChunkList: chunk size must be at least 1");
        if (maxChunks < 1) throw std::invalid_argument("KVChunkList: chunk limit must be at least 1");
    }

    // The value at slot i; a negative index or a chunk not held reads as empty.
    T Get(int32_t i) {
        if (i < 0) return T{};
        auto it = _data.find(i / _chunkSize);
        if (it == _data.end()) return T{};
        it->second._timestamp = ++_clock;
        return it->second._chunk[static_cast<size_t>(i % _chunkSize)];
    }

    // Stores v at slot i; a negative index is ignored.
    void Set(int32_t i, T v) {
        if (i < 0) return;
        int32_t k = i / _chunkSize;
        size_t s = static_cast<size_t>(i % _chunkSize);
        auto it = _data.find(k);
        if (it != _data.end()) {
            it->second._timestamp = ++_clock;
            it->second._chunk[s] = std::move(v);
            return;
        }
        KVChunkData chunk;
        if (static_cast<int32_t>(_data.size()) < _maxChunks) {
            chunk._chunk.assign(static_cast<size_t>(_chunkSize), T{});
        } else {
            auto oldest = _data.begin();
            for (auto c = _data.begin(); c != _data.end(); ++c)
                if (c->second._timestamp < oldest->second._timestamp) oldest = c;
            chunk = std::move(oldest->second);
            _data.erase(oldest);
            chunk._chunk.assign(static_cast<size_t>(_chunkSize), T{});
        }
        chunk._key = k;
        chunk._timestamp = ++_clock;
        chunk._chunk[s] = std::move(v);
        _data.emplace(k, std::move(chunk));
    }

    // The last index of the run of set slots that starts at baseIndex (baseIndex - 1 when empty).
    int32_t GetMaxIndex(int32_t baseIndex) {
        int32_t i = baseIndex;
        while (i < std::numeric_limits<int32_t>::max() && !IsEmpty(Get(i))) ++i;
        return i - 1;
    }

    // The first index of the run of set slots that ends at baseIndex; never below 0.
    int32_t GetMinIndex(int32_t baseIndex) {
        int32_t i = baseIndex;
        while (i >= 0 && !IsEmpty(Get(i))) --i;
        return i + 1;
    }

    size_t ChunkCount() const { return _data.size(); }

private:
    struct KVChunkData {
        int32_t _key = 0;
        uint64_t _timestamp = 0;
        std::vector<T> _chunk;
    };

    static bool IsEmpty(const T& v) { return v == T{}; }

    int32_t _chunkSize;
    std::unordered_map<int32_t, KVChunkData> _data;
    int32_t _maxChunks;
    uint64_t _clock = 0;
};
