// Character sources and sinks of the helper library: one UTF-16 code unit
// at a time, over UTF-8 text files as the Windows C library's UTF-8 text
// mode reads and writes them (byte-order mark, CR LF as one LF).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace varrow {

// What a source gives once it is exhausted (and on every call after that).
inline constexpr char16_t kEndOfInput = 0xFFFF;

class IReader {
 public:
  virtual ~IReader() = default;
  virtual bool Open(const std::string& path) = 0;
  virtual char16_t Next() = 0;
};

class IWriter {
 public:
  virtual ~IWriter() = default;
  virtual bool Open(const std::string& path) = 0;
  virtual void Put(char16_t c) = 0;
};

// Reads UTF-8, or UTF-16 when the file starts with its byte-order mark; a
// leading UTF-8 byte-order mark is skipped. Bytes that are not valid UTF-8
// each give U+FFFD; a character beyond the Basic Multilingual Plane gives
// its two surrogates.
class FileReader : public IReader {
 public:
  FileReader() = default;
  ~FileReader() override;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool Open(const std::string& path) override;
  char16_t Next() override;

 private:
  int NextByte();
  void UnreadByte(int byte);
  char16_t DecodeUtf8(int lead);
  char16_t DecodeUtf16();
  char16_t NextUnit();

  std::FILE* file_ = nullptr;
  bool utf16_ = false;
  int unreadByte_ = -1;
  char16_t pendingLow_ = 0;      // the second half of a surrogate pair
  char16_t pendingUnit_ = 0;     // a unit read ahead after a CR
  bool hasPendingUnit_ = false;
  bool ended_ = false;
};

// Writes UTF-8 with a leading byte-order mark; LF is written as CR LF.
class FileWriter : public IWriter {
 public:
  FileWriter() = default;
  ~FileWriter() override;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  bool Open(const std::string& path) override;
  void Put(char16_t c) override;
  void Close();

 private:
  void PutCodePoint(char32_t c);

  std::FILE* file_ = nullptr;
  char16_t pendingHigh_ = 0;
};

// Conversions at the edge of the library; an unpaired surrogate or a byte
// that is not valid UTF-8 becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace varrow
