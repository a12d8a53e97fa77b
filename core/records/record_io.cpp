/*
 * Moves fixed-size values and length-prefixed texts between memory and a byte buffer. Reads pass
 * through Need, which checks the remaining bytes before pos_ advances, and writes append through
 * Write. Using a record in the wrong direction throws RecordError. TzFileIO puts a single-instance
 * guard beside the same string calls.
 */
#include "core/records/record_io.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/text/cp932.h"

static_assert(std::endian::native == std::endian::little,
              "records are written in the machine's byte order, which must be little-endian");

RecordIO RecordIO::ForReading(std::string bytes) { return RecordIO(std::move(bytes), true); }
RecordIO RecordIO::ForWriting() { return RecordIO(std::string(), false); }

void RecordIO::Write(const void* p, std::size_t n) {
  if (reading_) throw RecordError("record opened for reading was written");
  bytes_.append(static_cast<const char*>(p), n);
}

// Need sends both kinds of failure here, so the direction is tested first. For a text, pos_
// already stands behind the length word.
void RecordIO::NeedFailed(const char* what) const {
  if (!reading_) throw RecordError("record opened for writing was read");
  throw RecordError(std::string("file ends inside a ") + what + " at byte " + std::to_string(pos_));
}

void RecordIO::Read(void* p, std::size_t n, const char* what) {
  Need(n, what);
  std::memcpy(p, bytes_.data() + pos_, n);
  pos_ += n;
}

void RecordIO::PutInt16(int16_t v) { Write(&v, sizeof v); }
void RecordIO::PutInt32(int32_t v) { Write(&v, sizeof v); }
void RecordIO::PutDouble(double v) { Write(&v, sizeof v); }

// The limit applies to the converted bytes, not the UTF-8 size: 20000 hiragana take 40000 bytes in
// code page 932 and are refused, because the signed 16-bit count ends at 32767.
std::string RecordIO::Cp932ForRecord(std::string_view utf8) {
  std::string bytes = cp932::FromUtf8(utf8);
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
    throw RecordError("text of " + std::to_string(bytes.size()) +
                      " bytes is too long for a record (at most 32767)");
  return bytes;
}

void RecordIO::PutString(std::string_view utf8) {
  const std::string bytes = Cp932ForRecord(utf8);  // may fail: nothing written yet
  PutInt16(static_cast<int16_t>(bytes.size()));
  Write(bytes.data(), bytes.size());
}

void RecordIO::PutTypedString(std::string_view utf8) {
  // Converted before the type word goes out, so a failure leaves no half-written field.
  const std::string bytes = Cp932ForRecord(utf8);
  PutInt16(8);
  PutInt16(static_cast<int16_t>(bytes.size()));
  Write(bytes.data(), bytes.size());
}

int16_t RecordIO::GetInt16() {
  int16_t v;
  Read(&v, sizeof v, "16-bit integer");
  return v;
}

int32_t RecordIO::GetInt32() {
  int32_t v;
  Read(&v, sizeof v, "32-bit integer");
  return v;
}

double RecordIO::GetDouble() {
  double v;
  Read(&v, sizeof v, "real number");
  // Every stored value is finite (no value is -1e308): NaN or infinity is
  // a damaged file.
  if (!std::isfinite(v)) throw RecordError("not a finite number at byte " + std::to_string(pos_ - sizeof v));
  return v;
}

std::string RecordIO::GetString() {
  const int16_t n = GetInt16();
  if (n < 0) throw RecordError("negative text length " + std::to_string(n) + " at byte " + std::to_string(pos_ - 2));
  // Must come before the view, which points straight into bytes_: a count of 5 with 3 bytes left
  // would reach past the end.
  Need(static_cast<std::size_t>(n), "text");
  std::string_view raw(bytes_.data() + pos_, static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return cp932::ToUtf8(raw);
}

std::string RecordIO::GetTypedString() {
  const std::size_t at = pos_;
  const int16_t type = GetInt16();
  if (type != 8) throw RecordError("expected a text field at byte " + std::to_string(at));
  return GetString();
}

namespace {
bool g_tzFileIOExists = false;
}

TzFileIO::TzFileIO() {
  // The first construction passes and sets the flag, which is not reset afterwards.
  if (g_tzFileIOExists)
    throw TzError(kErrInstance, "TzFileIO", "インスタンスを生成することは出来ません。");
  g_tzFileIOExists = true;
}

TzFileIO& TzFileIO::Instance() {
  static TzFileIO instance;
  return instance;
}

TzFileIO TzFileIO::CreateInstance() {
  // Makes sure the global instance exists, so the constructor below throws even on the very first
  // use of the class.
  Instance();
  return TzFileIO();
}
