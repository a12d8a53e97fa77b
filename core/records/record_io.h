// Field-by-field records of the document file.
//
// The file is a plain little-endian byte stream with no tags or padding; a
// field's meaning comes only from its position. A RecordIO either reads a
// byte buffer from its start or appends to an empty one; every data class
// lists its fields once in Serialize(io, isLoad, docver) through the
// Field-style calls, which read when isLoad and write otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A short, malformed or unwritable record. The data being read is left
// partly filled; the caller reports the failure.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordIO {
 public:
  static RecordIO ForReading(std::string bytes);
  static RecordIO ForWriting();

  bool IsReading() const { return reading_; }
  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }
  std::size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }

  void PutInt16(int16_t v);
  void PutInt32(int32_t v);
  void PutDouble(double v);
  // The 16-bit byte count of the code-page-932 form, then those bytes.
  void PutString(std::string_view utf8);
  // The type word 8, the 16-bit count, then the bytes (document header).
  void PutTypedString(std::string_view utf8);

  int16_t GetInt16();
  int32_t GetInt32();
  double GetDouble();
  std::string GetString();
  std::string GetTypedString();

  // Read when isLoad, else write: one line per field in Serialize. The
  // name is the field's own, for the trace that lists a record's fields.
  void Int16(bool isLoad, int16_t& v, const char* name = nullptr) {
    isLoad ? void(v = GetInt16()) : PutInt16(v);
    Traced(name, v);
  }
  void Int32(bool isLoad, int32_t& v, const char* name = nullptr) {
    isLoad ? void(v = GetInt32()) : PutInt32(v);
    Traced(name, v);
  }
  void Real(bool isLoad, double& v, const char* name = nullptr) {
    isLoad ? void(v = GetDouble()) : PutDouble(v);
    Traced(name, v);
  }
  void Text(bool isLoad, std::string& v, const char* name = nullptr) {
    isLoad ? void(v = GetString()) : PutString(v);
    Traced(name, v);
  }

  // Marks where an object's record begins and ends, for the trace.
  void BeginObject(const char* name) {
    if (trace_) trace_->BeginObject(name);
  }
  void EndObject() {
    if (trace_) trace_->EndObject();
  }

  // Sees every named field as it is read or written (the document dump
  // tool lists them); no trace costs one test per field.
  class Trace {
   public:
    virtual ~Trace() = default;
    virtual void BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
    virtual void Field(const char* name, int16_t v) = 0;
    virtual void Field(const char* name, int32_t v) = 0;
    virtual void Field(const char* name, double v) = 0;
    virtual void Field(const char* name, const std::string& v) = 0;
  };
  void SetTrace(Trace* trace) { trace_ = trace; }

 private:
  RecordIO(std::string bytes, bool reading) : bytes_(std::move(bytes)), reading_(reading) {}
  // Inline: every field read checks it.
  void Need(std::size_t n, const char* what) const {
    if (!reading_ || bytes_.size() - pos_ < n) [[unlikely]]
      NeedFailed(what);
  }
  [[noreturn]] void NeedFailed(const char* what) const;
  void Write(const void* p, std::size_t n);
  void Read(void* p, std::size_t n, const char* what);
  static std::string Cp932ForRecord(std::string_view utf8);

  template <typename T>
  void Traced(const char* name, const T& v) {
    if (trace_) trace_->Field(name ? name : "?", v);
  }

  std::string bytes_;
  std::size_t pos_ = 0;
  bool reading_;
  Trace* trace_ = nullptr;
};

// The design's module names for the string records.
namespace FileModule {
inline void WriteFileString(RecordIO& io, std::string_view text) { io.PutString(text); }
inline std::string ReadFileString(RecordIO& io) { return io.GetString(); }
}  // namespace FileModule

// An error raised by a component class: number, source and description.
class TzError : public std::runtime_error {
 public:
  TzError(int32_t number, std::string source, std::string description)
      : std::runtime_error(description), number_(number), source_(std::move(source)) {}
  int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }

 private:
  int32_t number_;
  std::string source_;
};

// The string-record pair used by the GT-frame records. There is one global
// instance; creating another fails with error &H800403E8.
class TzFileIO {
 public:
  static constexpr int32_t kErrInstance = -2147220504;  // &H800403E8

  static TzFileIO& Instance();
  // Creates a further instance: always fails once the global one exists.
  static TzFileIO CreateInstance();

  void PutFileStr(RecordIO& io, std::string_view text) const { io.PutString(text); }
  std::string GetFileStr(RecordIO& io) const { return io.GetString(); }

  TzFileIO(const TzFileIO&) = delete;
  TzFileIO& operator=(const TzFileIO&) = delete;
  TzFileIO(TzFileIO&&) = default;

 private:
  TzFileIO();
};
