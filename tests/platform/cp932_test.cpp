#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Bytes from hex ("93fc 97cd"), so expected code page 932 forms read as the
// code tables print them.
std::string Hex(std::string_view hex) {
  std::string out;
  int nibbles = 0, byte = 0;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    byte = byte * 16 + v;
    if (++nibbles == 2) {
      out += static_cast<char>(byte);
      nibbles = byte = 0;
    }
  }
  return out;
}

// Texts the program writes, in both forms: every one must survive the trip.
TEST(Cp932, RoundTripOfProgramTexts) {
  struct Case {
    const char* utf8;
    const char* cp932;
  };
  const Case cases[] = {
      {"", ""},
      {"ABC xyz 0123456789 !\"#$%&'()*+,-./:;<=>?@[]^_`{|}~", nullptr},
      {"入力エラー", "93fc 97cd 8347 8389 815b"},
      {"有効桁数：　小数第2位", "974c 8cf8 8c85 9094 8146 8140 8fac 9094 91e6 32 88ca"},
      {"【吹付枠工】", "8179 9081 9574 9867 8d48 817a"},
      {"《 限界状態設計法 》", "8173 20 8cc0 8a45 8ff3 91d4 90dd 8c76 9640 20 8174"},
      {"鉄筋モルタル", "9353 8bd8 8382 838b 835e 838b"},
      {"のり肩に発生する直線(平面)すべり",
       "82cc 82e8 8ca8 82c9 94ad 90b6 82b7 82e9 92bc 90fc 28 95bd 96ca 29 82b7 82d7 82e8"},
      {"ｱｲｳﾞｰ｡", "b1 b2 b3 de b0 a1"},  // half-width katakana: one byte each
      {"ひらがな カタカナ 漢字", "82d0 82e7 82aa 82c8 20 834a 835e 834a 8369 20 8abf 8e9a"},
      {"σ=12.5N/mm2 γ×α÷β", "83d0 3d 31322e35 4e2f6d6d32 20 83c1 817e 83bf 8180 83c0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string bytes = cp932::FromUtf8(c.utf8);
    const std::string expected = c.cp932 ? Hex(c.cp932) : std::string(c.utf8);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(cp932::ToUtf8(bytes), c.utf8);
  }
}

// The field widths of the document: a double-byte character counts two.
TEST(Cp932, ByteLength) {
  struct Case {
    const char* utf8;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"", 0},
      {"ABC", 3},
      {"入力エ", 6},
      {"入力エラー", 10},
      {"有効桁数：　小数第2位", 21},
      {"【吹付枠工】", 12},
      {"ｱｲｳ", 3},
      {"H=2.5m 法長", 11},
      {"😀", 1},  // one '?'
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp932::ByteLength(c.utf8), c.bytes);
    EXPECT_EQ(cp932::FromUtf8(c.utf8).size(), c.bytes);
  }
}

// Where Windows' table differs from plain Shift_JIS: the symbols of JIS row
// 1 take Microsoft's code points, NEC row 13 is preferred over the IBM rows,
// and the IBM rows (0xFA-0xFC) over the NEC-selected copies (0xED-0xEE).
TEST(Cp932, EncodesWithTheWindowsTable) {
  struct Case {
    const char* utf8;
    const char* cp932;
  };
  const Case cases[] = {
      {"～", "8160"},  // U+FF5E
      {"－", "817c"},  // U+FF0D
      {"∥", "8161"},   // U+2225
      {"￢", "81ca"},  // U+FFE2
      {"―", "815c"},   // U+2015
      {"＼", "815f"},  // U+FF3C
      {"￥", "818f"},  // U+FFE5
      {"￠", "8191"},
      {"￡", "8192"},
      {"①", "8740"},
      {"⑳", "8753"},
      {"Ⅰ", "8754"},
      {"Ⅲ", "8756"},
      {"Ⅹ", "875d"},
      {"№", "8782"},
      {"℡", "8784"},
      {"㈱", "878a"},
      {"∑", "8794"},
      {"≒", "81e0"},  // JIS row 2, not the NEC copy 0x8790
      {"≡", "81df"},
      {"∵", "81e6"},
      {"√", "81e3"},
      {"⊥", "81db"},
      {"∠", "81da"},
      {"∩", "81bf"},
      {"ⅰ", "fa40"},
      {"ⅱ", "fa41"},
      {"纊", "fa5c"},  // not the NEC-selected 0xED40
      {"￤", "fa55"},
      {"髙", "fbfc"},
      {"\\", "5c"},
      {"~", "7e"},
      {"ｱ", "b1"},
      {"ﾟ", "df"},
      {"\xEE\x80\x80", "f040"},  // U+E000: first user-defined character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp932::FromUtf8(c.utf8), Hex(c.cp932));
  }
}

// Look-alikes that Linux input methods type instead of the Windows code
// points are written as the Windows glyph; they read back as that glyph.
// (Windows itself lacks U+301C; it would write '?'.)
TEST(Cp932, EncodesLookAlikesAsTheWindowsGlyph) {
  struct Case {
    const char* utf8;
    const char* cp932;
    const char* read_back;
  };
  const Case cases[] = {
      {"〜", "8160", "～"},  // U+301C wave dash
      {"−", "817c", "－"},   // U+2212 minus sign
      {"—", "815c", "―"},    // U+2014 em dash
      {"‖", "8161", "∥"},    // U+2016
      {"¢", "8191", "￠"},
      {"£", "8192", "￡"},
      {"¬", "81ca", "￢"},
      {"¥", "5c", "\\"},
      {"‾", "7e", "~"},
      {"10〜20", "3130 8160 3230", "10～20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp932::FromUtf8(c.utf8), Hex(c.cp932));
    EXPECT_EQ(cp932::ToUtf8(Hex(c.cp932)), c.read_back);
  }
}

TEST(Cp932, DecodesEveryRow) {
  struct Case {
    const char* cp932;
    const char* utf8;
  };
  const Case cases[] = {
      {"8160", "～"},
      {"817c", "－"},
      {"815c", "―"},
      {"8161", "∥"},
      {"81ca", "￢"},
      {"8140", "　"},
      {"8754", "Ⅰ"},
      {"fa4a", "Ⅰ"},  // IBM copy of the NEC character
      {"ed40", "纊"},  // NEC-selected IBM row
      {"fa5c", "纊"},
      {"eeef", "ⅰ"},
      {"fc4b", "黑"},  // last assigned pair
      {"f040", "\xEE\x80\x80"},
      {"f9fc", "\xEE\x9D\x97"},  // last user-defined: U+E757
      {"a1", "｡"},
      {"df", "ﾟ"},
      {"5c", "\\"},
      {"7e", "~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cp932);
    EXPECT_EQ(cp932::ToUtf8(Hex(c.cp932)), c.utf8);
  }
  EXPECT_EQ(cp932::ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(cp932::FromUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Each character code page 932 lacks is one '?'; each byte of broken UTF-8
// is a '?' of its own; the text around survives.
TEST(Cp932, EncodeReplacesWhatCannotBeWritten) {
  struct Case {
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"😀", "?"},
      {"a😀b", "a?b"},
      {"👍🏻", "??"},
      {"丂", "?"},  // U+4E02, not in JIS X 0208
      {"鷗", "?"},
      {"𠮷野家", "?" + Hex("96ec 89c6")},
      {"é", "?"},
      {"€100", "?100"},
      {"²", "?"},
      {"\x80", "?"},                       // stray continuation byte
      {"\xFF\xFE", "??"},
      {"\xC0\xAF", "??"},                  // overlong '/'
      {"\xED\xA0\x80", "???"},             // surrogate U+D800
      {"\xF4\x90\x80\x80", "????"},        // beyond U+10FFFF
      {"\xE3\x81", "??"},                  // cut short at the end
      {"\xE3\x81" "A", "??A"},             // cut short inside
      {"入\xE5力", Hex("93fc") + "?" + Hex("97cd")},
      {"\xE5\x85" "\xA5", Hex("93fc")},    // the same 入, whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp932::FromUtf8(c.utf8), c.expected);
  }
}

// A byte that does not start a valid character becomes '?' and reading goes
// on with the very next byte.
TEST(Cp932, DecodeReplacesWhatCannotBeRead) {
  struct Case {
    std::string cp932;
    std::string expected;
  };
  const Case cases[] = {
      {Hex("81"), "?"},                 // lead byte cut short at the end
      {"A" + Hex("81"), "A?"},
      {Hex("82a0 82"), "あ?"},
      {Hex("81 20"), "? "},             // invalid trail: it reads on its own
      {Hex("81 7f"), "?\x7f"},
      {Hex("85 40"), "?@"},             // unassigned row
      {Hex("fc 4c"), "?L"},             // past the last pair
      {Hex("80"), "?"},
      {Hex("a0"), "?"},
      {Hex("fd fe ff"), "???"},
      {Hex("81 81 81"), "＝?"},
      {Hex("93fc 8541 97cd"), "入?A力"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cp932));
    EXPECT_EQ(cp932::ToUtf8(c.cp932), c.expected);
  }
}

// Texts of single-byte characters only are read by table: every byte reads
// as it does inside a text with a double-byte character, read by iconv.
TEST(Cp932, SingleByteTextsReadAsInMixedTexts) {
  const std::string a = Hex("82a0");  // あ
  std::string all;
  for (int b = 0; b < 256; ++b) {
    if (b >= 0x80 && (b < 0xA1 || b > 0xDF)) continue;  // ASCII and half-width katakana
    const std::string byte(1, static_cast<char>(b));
    const std::string mixed = cp932::ToUtf8(a + byte + a);
    ASSERT_EQ(cp932::ToUtf8(byte), mixed.substr(3, mixed.size() - 6)) << b;
    all += byte;
  }
  const std::string mixed = cp932::ToUtf8(a + all);
  EXPECT_EQ(cp932::ToUtf8(all), mixed.substr(3));
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(cp932::FromUtf8(ascii), cp932::FromUtf8("あ" + ascii).substr(2));
  EXPECT_EQ(cp932::ToUtf8(ascii), ascii);
}

// No byte value, alone or after a lead byte, can stall or break a read.
TEST(Cp932, EveryBytePairDecodes) {
  for (int lead = 0; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string text = cp932::ToUtf8(bytes);
      ASSERT_FALSE(text.empty()) << lead << ' ' << trail;
      ASSERT_LE(text.size(), 6u) << lead << ' ' << trail;
    }
  }
}

// Long texts cross any buffer size: a whole file is one call.
TEST(Cp932, LongTexts) {
  std::string utf8, expected;
  for (int i = 0; i < 20000; ++i) {
    utf8 += "鉄筋モルタル ｱ 😀\xFF|";
    expected += Hex("9353 8bd8 8382 838b 835e 838b 20 b1 20") + "??|";
  }
  const std::string bytes = cp932::FromUtf8(utf8);
  EXPECT_EQ(bytes, expected);

  std::string kana(60000, '\xB1');  // each byte grows to three
  std::string kana_utf8;
  for (int i = 0; i < 60000; ++i) kana_utf8 += "ｱ";
  EXPECT_EQ(cp932::ToUtf8(kana), kana_utf8);
  EXPECT_EQ(cp932::FromUtf8(kana_utf8), kana);
}

// Each thread converts with its own converter state.
TEST(Cp932, ThreadsConvertIndependently) {
  const std::string text = "《 限界状態設計法 》のり肩 ｱ 😀";
  const std::string bytes = cp932::FromUtf8(text);
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        const std::string b = cp932::FromUtf8(text);
        if (b != bytes || cp932::ToUtf8(b) != "《 限界状態設計法 》のり肩 ｱ ?") ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
