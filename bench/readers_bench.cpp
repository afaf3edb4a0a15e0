// The field and line readers, and the skips that pass over fields and lines in
// bulk, over 100 MB of short comma-separated lines, held in memory so that the
// figure is their own cost.
#include <benchmark/benchmark.h>

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

#include "reader/input_file.h"
#include "reader/readers.h"
#include "reader/scan/skip.h"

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

// The text read in place, as a file is read from the page cache: each read
// copies, nothing else does.
class InPlace : public std::streambuf {
 public:
  explicit InPlace(const std::string& text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }

 protected:
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    char* base = dir == std::ios_base::beg ? eback() : dir == std::ios_base::cur ? gptr() : egptr();
    if (base + off < eback() || base + off > egptr()) return pos_type(off_type(-1));
    setg(eback(), base + off, egptr());
    return pos_type(gptr() - eback());
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

// A file of the 100 MB text.
std::unique_ptr<gamrec::InputFile> textFile(InPlace& buffer) {
  return std::make_unique<gamrec::InputFile>(
      gamrec::ByteStream{std::make_unique<std::istream>(&buffer), shortLines().size()},
      "bench.sum");
}

// Reads the whole text with `read` (the field or the line reader) until the end.
template <void (*read)(gamrec::InputFile&, std::string&)>
void readAll(benchmark::State& state) {
  for (auto _ : state) {
    InPlace text(shortLines());
    auto file = textFile(text);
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

// The fields, none of them wanted, passed over the way the first pass does.
void BM_FieldSkipper(benchmark::State& state) {
  const gamrec::WordSift words(gamrec::Words{"Zz"});  // which no field begins with
  for (auto _ : state) {
    InPlace text(shortLines());
    auto file = textFile(text);
    std::string item;
    do {
      gamrec::readField(*file, item);
      gamrec::skipFieldsNotBeginning(*file, words);
    } while (!file->atEnd());
    benchmark::DoNotOptimize(item);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * shortLines().size()));
}
BENCHMARK(BM_FieldSkipper)->Unit(benchmark::kMillisecond);

// The lines, none of them holding either word, passed over on the way to the chart.
void BM_LineSkipper(benchmark::State& state) {
  const gamrec::WordSift words(gamrec::Words{"Historical", "Press:"});
  for (auto _ : state) {
    InPlace text(shortLines());
    auto file = textFile(text);
    std::string item;
    while (!file->atEnd()) {
      gamrec::skipLinesWithout(*file, words);
      if (!file->atEnd()) gamrec::readLine(*file, item);
    }
    benchmark::DoNotOptimize(item);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * shortLines().size()));
}
BENCHMARK(BM_LineSkipper)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
