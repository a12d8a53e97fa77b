// A millisecond stopwatch (the member-result screens time their Word
// report with it).
#pragma once

#include <chrono>
#include <cstdint>

class TzStopWatch {
 public:
  void StartTime() {
    total_ = 0;
    start_ = Now();
  }
  // Adds the time since the start to the total and returns the total.
  int32_t StopTime() {
    total_ += static_cast<int32_t>(Now() - start_);  // wraps like the tick count
    return total_;
  }
  void ResumeTime() { start_ = Now(); }

 private:
  static uint32_t Now() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  uint32_t start_ = 0;
  int32_t total_ = 0;
};
