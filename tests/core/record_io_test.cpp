/*
 * Fixes the byte layout of RecordIO and its behaviour on bad input. A record is built with
 * ForWriting and the Put calls, taken out with Bytes and handed to ForReading, whose Get calls
 * must come in the same order, because plain fields carry no type or name. Text is a 16-bit byte
 * count followed by code page 932 bytes, and numbers go low byte first. The last test covers the
 * shared TzFileIO object instead.
 */
#include "core/records/record_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/common/no_value.h"

namespace {

// Built from a list because a plain string literal would end at its first zero, and many of these
// layouts contain zeros.
std::string Bytes(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

template <typename Fn>
std::string Written(Fn write) {
  RecordIO io = RecordIO::ForWriting();
  write(io);
  return io.Bytes();
}

TEST(RecordIO, FieldsHaveTheirByteLayout) {
  struct Case {
    const char* name;
    std::function<void(RecordIO&)> write;
    std::string bytes;
  };
  // Multi-byte values start with the low byte: 5030 is 0x13A6, hence A6 13 00 00. Typed text puts
  // a 16-bit type word of 8 ahead of the usual count, so "ab" takes 2 + 2 + 2 = 6 bytes.
  const Case cases[] = {
      {"empty text", [](RecordIO& io) { io.PutString(""); }, Bytes({0x00, 0x00})},
      {"abc", [](RecordIO& io) { io.PutString("abc"); }, Bytes({0x03, 0x00, 'a', 'b', 'c'})},
      {"double-byte text counts bytes", [](RecordIO& io) { io.PutString("入力"); },
       Bytes({0x04, 0x00, 0x93, 0xFC, 0x97, 0xCD})},
      {"16-bit -1", [](RecordIO& io) { io.PutInt16(-1); }, Bytes({0xFF, 0xFF})},
      {"16-bit no-value", [](RecordIO& io) { io.PutInt16(kNoValueInt16); }, Bytes({0x00, 0x80})},
      {"32-bit 5030", [](RecordIO& io) { io.PutInt32(5030); }, Bytes({0xA6, 0x13, 0x00, 0x00})},
      {"32-bit no-value", [](RecordIO& io) { io.PutInt32(kNoValueInt32); }, Bytes({0x00, 0x00, 0x00, 0x80})},
      {"real no-value", [](RecordIO& io) { io.PutDouble(kNoValue); },
       Bytes({0xA0, 0xC8, 0xEB, 0x85, 0xF3, 0xCC, 0xE1, 0xFF})},
      {"real 1.0", [](RecordIO& io) { io.PutDouble(1.0); }, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"typed text", [](RecordIO& io) { io.PutTypedString("ab"); }, Bytes({0x08, 0x00, 0x02, 0x00, 'a', 'b'})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.write), c.bytes);
  }
}

TEST(RecordIO, ReadsBackWhatItWroteFieldByField) {
  RecordIO out = RecordIO::ForWriting();
  out.PutString("のり枠");  // three double-byte characters: count 6
  // -32768 is the very value of kNoValueInt16 (bytes 00 80), so a stored number equal to the
  // marker reads back as no value.
  out.PutInt16(-32768);
  out.PutString("");
  out.PutDouble(kNoValue);
  out.PutInt32(-2147483647 - 1);
  out.PutTypedString("TARVO");
  EXPECT_EQ(out.Bytes().substr(0, 2), Bytes({0x06, 0x00}));

  RecordIO in = RecordIO::ForReading(out.Bytes());
  EXPECT_EQ(in.GetString(), "のり枠");
  EXPECT_EQ(in.Position(), 8u);  // the next field starts right after the sixth byte
  EXPECT_EQ(in.GetInt16(), kNoValueInt16);
  EXPECT_EQ(in.GetString(), "");
  EXPECT_EQ(in.GetDouble(), kNoValue);
  EXPECT_EQ(in.GetInt32(), kNoValueInt32);
  EXPECT_EQ(in.GetTypedString(), "TARVO");
  EXPECT_TRUE(in.AtEnd());
}

TEST(RecordIO, FieldCallsReadOrWriteBySide) {
  int16_t a = 7;
  int32_t b = -9;
  double c = 2.5;
  std::string d = "枠";
  RecordIO out = RecordIO::ForWriting();
  // The flag picks the direction: false writes the variable, true reads into it, so one sequence
  // of field calls can serve both saving and loading.
  out.Int16(false, a), out.Int32(false, b), out.Real(false, c), out.Text(false, d);

  int16_t a2 = 0;
  int32_t b2 = 0;
  double c2 = 0;
  std::string d2;
  RecordIO in = RecordIO::ForReading(out.Bytes());
  in.Int16(true, a2), in.Int32(true, b2), in.Real(true, c2), in.Text(true, d2);
  EXPECT_EQ(a2, a);
  EXPECT_EQ(b2, b);
  EXPECT_EQ(c2, c);
  EXPECT_EQ(d2, d);
}

TEST(RecordIO, ShortOrMalformedInputFailsCleanly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::function<void(RecordIO&)> read;
  };
  // FF FF as a text count is -1, because the count is signed. The typed text has a valid zero
  // count after its type word, so only the type 3 can make it fail.
  const Case cases[] = {
      {"16-bit from one byte", Bytes({0x01}), [](RecordIO& io) { io.GetInt16(); }},
      {"32-bit from three bytes", Bytes({1, 2, 3}), [](RecordIO& io) { io.GetInt32(); }},
      {"real from seven bytes", Bytes({1, 2, 3, 4, 5, 6, 7}), [](RecordIO& io) { io.GetDouble(); }},
      {"text count without bytes", Bytes({0x05, 0x00, 'a', 'b'}), [](RecordIO& io) { io.GetString(); }},
      {"negative text count", Bytes({0xFF, 0xFF, 'a'}), [](RecordIO& io) { io.GetString(); }},
      {"text count cut short", Bytes({0x05}), [](RecordIO& io) { io.GetString(); }},
      {"typed text of another type", Bytes({0x03, 0x00, 0x00, 0x00}), [](RecordIO& io) { io.GetTypedString(); }},
      {"empty file", std::string(), [](RecordIO& io) { io.GetInt16(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordIO io = RecordIO::ForReading(c.bytes);
    EXPECT_THROW(c.read(io), RecordError);
  }
}

TEST(RecordIO, TextTooLongForTheCountFailsBeforeAnyByte) {
  RecordIO io = RecordIO::ForWriting();
  io.PutInt16(1);
  EXPECT_NO_THROW(io.PutString(std::string(32767, 'x')));
  const std::size_t before = io.Bytes().size();
  EXPECT_THROW(io.PutString(std::string(32768, 'x')), RecordError);
  // 16,384 double-byte characters are 32,768 bytes in code page 932.
  std::string wide;
  for (int i = 0; i < 16384; ++i) wide += "枠";
  EXPECT_THROW(io.PutString(wide), RecordError);
  // The size is still 2 + 2 + 32767 = 32771, so neither refused call left a count behind, which
  // would shift the fields written after it.
  EXPECT_EQ(io.Bytes().size(), before);
}

TEST(RecordIO, UnrepresentableCharactersBecomeTheReplacement) {
  RecordIO out = RecordIO::ForWriting();
  out.PutString("a😀b");
  RecordIO in = RecordIO::ForReading(out.Bytes());
  EXPECT_EQ(in.GetString(), "a?b");
}

TEST(TzFileIO, OneInstanceOnly) {
  RecordIO out = RecordIO::ForWriting();
  TzFileIO::Instance().PutFileStr(out, "GT");
  RecordIO in = RecordIO::ForReading(out.Bytes());
  EXPECT_EQ(TzFileIO::Instance().GetFileStr(in), "GT");

  // FAIL records the failure and returns without throwing, so the handler sees only what
  // CreateInstance raised.
  try {
    TzFileIO::CreateInstance();
    FAIL() << "a second instance was created";
  } catch (const TzError& e) {
    EXPECT_EQ(e.Number(), -2147220504);
    EXPECT_EQ(e.Source(), "TzFileIO");
    EXPECT_STREQ(e.what(), "インスタンスを生成することは出来ません。");
  }
}

}  // namespace
