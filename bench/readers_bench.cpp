// The field and line readers over 100 MB of short comma-separated lines, held
// in memory so that the figure is the readers' own cost.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fakes.h"
#include "textio/readers.h"

namespace {

const std::string& shortLines() {
  static const std::string text = [] {
    const std::string line = "Austria,F1901,Vie,Bud,Tri,3,hold\r\n";
    std::string all;
    all.reserve(100'000'000 + line.size());
    while (all.size() < 100'000'000) all += line;
    return all;
  }();
  return text;
}

// Reads the whole text with `read` (the field or the line reader) until the end.
template <void (*read)(gamrec::InputFile&, std::string&)>
void readAll(benchmark::State& state) {
  for (auto _ : state) {
    auto file = gamrec::memoryFile(shortLines());
    std::string item;
    size_t items = 0;
    while (!file->atEnd()) {
      read(*file, item);
      ++items;
    }
    benchmark::DoNotOptimize(items);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * shortLines().size()));
}

void BM_FieldReader(benchmark::State& state) { readAll<gamrec::readField>(state); }
BENCHMARK(BM_FieldReader)->Unit(benchmark::kMillisecond);

void BM_LineReader(benchmark::State& state) { readAll<gamrec::readLine>(state); }
BENCHMARK(BM_LineReader)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
