// Parse and write of a ~1 MB document shaped like the map file (cells keyed "x_y" with assets).
#include <benchmark/benchmark.h>

#include "platform/json/Json.h"
#include "platform/random/Random.h"

using platform::JsonValue;

namespace {

// The fixed random seed makes the same numbers on each run, so timings compare like with like.
JsonValue MakeDocument(size_t targetBytes) {
    platform::Random random(1);
    JsonValue cells = JsonValue::MakeDict();
    JsonValue doc = JsonValue::MakeDict();
    doc.Set("version", int32_t{3});
    // The loop below fills cells after this line but measures doc, so it can end only when doc
    // shows those later additions.
    doc.Set("Cells", cells);
    // Each check writes out the whole document to learn its size, so it runs once per batch of 50
    // cells. The result may pass targetBytes by up to a batch.
    for (int n = 0; platform::JsonWrite(doc).size() < targetBytes; ++n) {
        // Grow in batches so building stays cheap.
        for (int k = 0; k < 50; ++k, ++n) {
            JsonValue cell = JsonValue::MakeDict();
            cell.Set("type", int64_t{random.RangeInt(0, 12)});
            cell.Set("name", "cell road section " + std::to_string(n));
            cell.Set("height", static_cast<double>(random.Range(-10.0f, 10.0f)));
            JsonValue assets = JsonValue::MakeList();
            for (int a = 0; a < 4; ++a) {
                JsonValue asset = JsonValue::MakeDict();
                asset.Set("id", int64_t{random.RangeInt(0, 500)});
                JsonValue pos = JsonValue::MakeList();
                for (int c = 0; c < 3; ++c) pos.Add(static_cast<double>(random.Range(-54.0f, 54.0f)));
                asset.Set("pos", pos);
                asset.Set("rot", static_cast<double>(random.Range(0.0f, 360.0f)));
                asset.Set("static", random.Value() < 0.5f);
                assets.Add(asset);
            }
            cell.Set("assets", assets);
            // Row and column in a grid 40 wide: n = 85 gives the key "2_5".
            cells.Set(std::to_string(n / 40) + "_" + std::to_string(n % 40), cell);
        }
    }
    return doc;
}

const std::string& DocumentText() {
    // Built on the first call and then shared by both benchmarks, which fetch it before their
    // timed loops.
    static const std::string text = platform::JsonWrite(MakeDocument(1 << 20));
    return text;
}

void BM_JsonParse(benchmark::State& state) {
    const std::string& text = DocumentText();
    for (auto _ : state) {
        auto result = platform::JsonParse(text);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

void BM_JsonWrite(benchmark::State& state) {
    const std::string& text = DocumentText();
    // Parsed once outside the loop, so only writing is timed.
    JsonValue doc = platform::JsonParse(text).value;
    for (auto _ : state) {
        std::string out = platform::JsonWrite(doc);
        benchmark::DoNotOptimize(out);
    }
    // Uses the length of the source text, the same measure as the parse benchmark, so the two
    // rates can be compared.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

}  // namespace
