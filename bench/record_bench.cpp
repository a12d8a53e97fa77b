// Writing and reading document records field by field.
#include <benchmark/benchmark.h>

#include "core/records/record_io.h"

namespace {

// A record shaped like a case record: reals, flags and a few texts.
void WriteFields(RecordIO& io) {
  for (int i = 0; i < 200; ++i) {
    io.PutDouble(i * 0.25);
    io.PutInt16(static_cast<int16_t>(i));
    io.PutInt32(i * 1000);
    if (i % 20 == 0) io.PutString("のり肩崩壊 [ 直線 ] 地区名");
  }
}

void BM_WriteRecord(benchmark::State& state) {
  for (auto _ : state) {
    RecordIO io = RecordIO::ForWriting();
    WriteFields(io);
    benchmark::DoNotOptimize(io.Bytes().data());
  }
}
BENCHMARK(BM_WriteRecord);

void BM_ReadRecord(benchmark::State& state) {
  RecordIO out = RecordIO::ForWriting();
  WriteFields(out);
  const std::string bytes = out.Bytes();
  for (auto _ : state) {
    RecordIO io = RecordIO::ForReading(bytes);
    double sum = 0;
    for (int i = 0; i < 200; ++i) {
      sum += io.GetDouble() + io.GetInt16() + io.GetInt32();
      if (i % 20 == 0) benchmark::DoNotOptimize(io.GetString());
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadRecord);

}  // namespace
