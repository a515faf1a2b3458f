// Cost of store writes on a real file: the game writes one key every physics step (50 a second)
// and the whole save (about 20 keys) as one group.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 1000;

// A store file of its own, removed with its log when done.
class BenchFile {
public:
    BenchFile() : _path((fs::temp_directory_path() / ("store_writes_" + std::to_string(getpid()) + ".db")).string()) {}
    ~BenchFile() {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(_path + suffix, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

void BM_IntKey1000Writes(benchmark::State& state) {
    BenchFile file;
    platform::SqliteStore store(file.Path());
    int32_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store.SetInt("Fuel", ++n);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_IntKey1000Writes)->Unit(benchmark::kMillisecond);

void BM_FloatKey1000Writes(benchmark::State& state) {
    BenchFile file;
    platform::SqliteStore store(file.Path());
    float v = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) store.SetFloat("Fuel_use", v += 0.25f);
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_FloatKey1000Writes)->Unit(benchmark::kMillisecond);

void BM_String20KB1000Writes(benchmark::State& state) {
    BenchFile file;
    platform::SqliteStore store(file.Path());
    std::string text(20 * 1024, 'a');
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            text[i % text.size()] ^= 1;  // a new value each time, like a changed save
            store.SetString("save", text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
    state.SetBytesProcessed(state.iterations() * kWrites * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_String20KB1000Writes)->Unit(benchmark::kMillisecond);

void BM_GroupOf20Keys(benchmark::State& state) {
    BenchFile file;
    platform::SqliteStore store(file.Path());
    std::string keys[20];
    for (int k = 0; k < 20; ++k) keys[k] = "key" + std::to_string(k);
    int32_t n = 0;
    for (auto _ : state) {
        platform::KeyValueStore::Group group(store);
        ++n;
        for (int k = 0; k < 20; ++k) {
            if (k % 2) {
                store.SetInt(keys[k], n);
            } else {
                store.SetString(keys[k], "value " + std::to_string(n));
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GroupOf20Keys)->Unit(benchmark::kMicrosecond);

// Save() after a group: the checkpoint that makes the commits safe from a power cut.
void BM_GroupOf20KeysThenSave(benchmark::State& state) {
    BenchFile file;
    platform::SqliteStore store(file.Path());
    int32_t n = 0;
    for (auto _ : state) {
        {
            platform::KeyValueStore::Group group(store);
            ++n;
            for (int k = 0; k < 20; ++k) store.SetInt("key" + std::to_string(k), n);
        }
        store.Save();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GroupOf20KeysThenSave)->Unit(benchmark::kMicrosecond);

}  // namespace
