#include "platform/text/cp932.h"

#include <errno.h>
#include <iconv.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace cp932 {
namespace {

// glibc knows the Windows table as "CP932" ("WINDOWS-31J" and "MS932" are
// aliases of the same module); "SHIFT_JIS" would lose the NEC and IBM rows.
constexpr const char* kCodePage = "CP932";

// One converter per direction and thread: opening one costs more than
// converting a typical line, and an iconv_t must not be shared.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from +
                               " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  iconv_t Reset() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  iconv_t cd_;
};

// Length of the well-formed UTF-8 character at the start of s, or 0 when
// the bytes there are not one (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, cut short).
std::size_t Utf8CharLength(const unsigned char* s, std::size_t n) {
  if (n == 0) return 0;
  const unsigned char b = s[0];
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (n < len || s[1] < lo || s[1] > hi) return 0;
  for (std::size_t i = 2; i < len; ++i) {
    if (s[i] < 0x80 || s[i] > 0xBF) return 0;
  }
  return len;
}

// Runs iconv over the whole input. Where it stops on a sequence it cannot
// take, skip(in, left) says how many bytes to replace by one '?', so the
// loop always moves on.
template <typename Skip>
std::string Convert(Converter& conv, std::string_view input,
                    std::size_t initial_size, Skip skip) {
  iconv_t cd = conv.Reset();
  std::string out(initial_size + 8, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  std::size_t used = 0;

  auto grow = [&out, &used](std::size_t at_least) {
    if (out.size() - used < at_least) out.resize(out.size() * 2 + at_least);
  };

  while (in_left > 0) {
    char* dst = out.data() + used;
    std::size_t dst_left = out.size() - used;
    const std::size_t r = iconv(cd, &in, &in_left, &dst, &dst_left);
    const int err = errno;
    used = out.size() - dst_left;
    if (r != static_cast<std::size_t>(-1)) break;
    if (err == E2BIG) {
      grow(16);
      continue;
    }
    // EILSEQ, EINVAL (cut short at the end) or anything unexpected.
    std::size_t n = skip(reinterpret_cast<const unsigned char*>(in), in_left);
    if (n == 0 || n > in_left) n = 1;
    grow(1);
    out[used++] = '?';
    in += n;
    in_left -= n;
  }
  out.resize(used);
  return out;
}

// The characters of one byte that never begin a pair: ASCII and the
// half-width katakana 0xA1-0xDF. Each is taken once from iconv, so a text
// made only of them converts by table to exactly what iconv gives.
class SingleByteTable {
 public:
  SingleByteTable() {
    Converter toUtf8("UTF-8", kCodePage), fromUtf8(kCodePage, "UTF-8");
    asciiSame_ = true;
    for (int b = 0; b < 256; ++b) {
      if (!IsSingle(static_cast<unsigned char>(b))) continue;
      const char byte = static_cast<char>(b);
      const std::string utf8 = ConvertAll(toUtf8, std::string_view(&byte, 1), 3);
      utf8_[b] = utf8;
      if (b < 0x80 && (utf8 != std::string(1, byte) || ConvertAll(fromUtf8, utf8, 1) != utf8)) asciiSame_ = false;
    }
  }
  static bool IsSingle(unsigned char b) { return b < 0x80 || (b >= 0xA1 && b <= 0xDF); }
  const std::string& Utf8(unsigned char b) const { return utf8_[b]; }
  // Whether iconv takes every ASCII byte to itself both ways.
  bool AsciiSame() const { return asciiSame_; }

 private:
  static std::string ConvertAll(Converter& conv, std::string_view input, std::size_t factor);

  std::string utf8_[256];
  bool asciiSame_ = false;
};

const SingleByteTable& SingleBytes() {
  static const SingleByteTable table;
  return table;
}

bool AllAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string SingleByteTable::ConvertAll(Converter& conv, std::string_view input, std::size_t factor) {
  return Convert(conv, input, input.size() * factor, [](const unsigned char*, std::size_t) { return std::size_t{1}; });
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
  if (AllAscii(utf8) && SingleBytes().AsciiSame()) return std::string(utf8);
  thread_local Converter conv(kCodePage, "UTF-8");
  // A character of n UTF-8 bytes never takes more than n bytes here.
  return Convert(conv, utf8, utf8.size(),
                 [](const unsigned char* s, std::size_t n) {
                   // A whole character code page 932 lacks is one '?';
                   // a malformed byte is one '?' of its own.
                   const std::size_t len = Utf8CharLength(s, n);
                   return len == 0 ? std::size_t{1} : len;
                 });
}

std::string ToUtf8(std::string_view bytes) {
  const SingleByteTable& table = SingleBytes();
  bool single = true;
  for (char c : bytes) {
    if (!SingleByteTable::IsSingle(static_cast<unsigned char>(c))) {
      single = false;
      break;
    }
  }
  if (single) {
    if (AllAscii(bytes) && table.AsciiSame()) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) out += table.Utf8(static_cast<unsigned char>(c));
    return out;
  }
  thread_local Converter conv("UTF-8", kCodePage);
  // At most three UTF-8 bytes per byte (half-width katakana).
  return Convert(conv, bytes, bytes.size() * 3,
                 [](const unsigned char*, std::size_t) { return std::size_t{1}; });
}

std::size_t ByteLength(std::string_view utf8) { return FromUtf8(utf8).size(); }

}  // namespace cp932
