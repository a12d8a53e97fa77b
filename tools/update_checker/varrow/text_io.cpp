/*
 * Turns the bytes of text files into UTF-16 code units and back, and converts whole strings
 * between UTF-8 and UTF-16. Reading runs from Next, which folds line ends, through NextUnit, which
 * hands out units held back earlier before it decodes new bytes. Writing runs from Put, which
 * joins surrogate halves, to PutCodePoint, which expands line ends and encodes. Both directions
 * carry state between calls, and a successful Open has to come first: without a file, Next gives
 * kEndOfInput and Put does nothing. Malformed input becomes U+FFFD and does not stop the work.
 */
#include "tools/update_checker/varrow/text_io.h"

namespace varrow {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from a UTF-8 lead byte and the bytes after it. A byte that
// cannot continue the sequence is handed back, so that it starts the next one.
template <typename NextByte, typename UnreadByte>
char32_t DecodeUtf8Sequence(int lead, NextByte&& next, UnreadByte&& unread) {
  if (lead < 0x80) return static_cast<char32_t>(lead);
  int count = 0;
  char32_t value = 0;
  int low = 0x80, high = 0xBF;  // the range of the first continuation byte
  // Leads 0x80 to 0xC1 and those above 0xF4 fall through to the replacement: they are stray
  // continuation bytes, overlong two-byte forms or values past the Unicode range.
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return kReplacement;
  }
  for (int i = 0; i < count; ++i) {
    const int byte = next();
    if (byte < low || byte > high) {
      // End of input (-1) is not handed back, since a negative value means an empty slot to both
      // callers. For E2 41 the result is U+FFFD, then 41 is decoded as "A".
      if (byte >= 0) unread(byte);
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC starts at 0x02, becomes 0x82, then 0x20AC.
    // After the first one the narrowed range no longer applies, so it is widened again.
    value = (value << 6) | static_cast<char32_t>(byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return value;
}

// Expects a code point that is not a surrogate, as there is no check here; the callers replace
// unpaired halves first. U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

FileReader::~FileReader() {
  if (file_) std::fclose(file_);
}

bool FileReader::Open(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "rb");
  // A reader can be opened again, so everything held back from the previous file has to go before
  // the first byte is read.
  utf16_ = false;
  unreadByte_ = -1;
  pendingLow_ = 0;
  hasPendingUnit_ = false;
  ended_ = false;
  if (!file_) return false;

  const int b0 = NextByte();
  if (b0 == 0xEF) {
    const int b1 = NextByte();
    if (b1 == 0xBB) {
      const int b2 = NextByte();
      if (b2 == 0xBF) return true;
      // Not a byte-order mark after all: start again from the first byte.
      std::rewind(file_);
      return true;
    }
    std::rewind(file_);
    return true;
  }
  if (b0 == 0xFF) {
    if (NextByte() == 0xFE) {
      // FF FE marks little-endian units, which is the order DecodeUtf16 assembles them in: 41 00
      // gives 0x0041.
      utf16_ = true;
      return true;
    }
    std::rewind(file_);
    return true;
  }
  if (b0 >= 0) UnreadByte(b0);
  return true;
}

int FileReader::NextByte() {
  if (unreadByte_ >= 0) {
    const int byte = unreadByte_;
    unreadByte_ = -1;
    return byte;
  }
  const int c = std::fgetc(file_);
  return c == EOF ? -1 : c;
}

void FileReader::UnreadByte(int byte) { unreadByte_ = byte; }

char16_t FileReader::DecodeUtf16() {
  const int b0 = NextByte();
  if (b0 < 0) return kEndOfInput;
  const int b1 = NextByte();
  if (b1 < 0) return static_cast<char16_t>(kReplacement);  // half a unit at the end
  return static_cast<char16_t>(b0 | (b1 << 8));
}

char16_t FileReader::DecodeUtf8(int lead) {
  const char32_t c = DecodeUtf8Sequence(lead, [this] { return NextByte(); }, [this](int b) { UnreadByte(b); });
  if (c < 0x10000) return static_cast<char16_t>(c);
  // U+1F600 less 0x10000 is 0xF600: the upper bits give 0xD83D, returned now, and the low ten give
  // 0xDE00, kept for the next call. A low half is never 0, so 0 can mean that none is waiting.
  pendingLow_ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}

char16_t FileReader::NextUnit() {
  // The unit read ahead goes before the low half. When a CR is followed by a surrogate pair, the
  // high half waits in pendingUnit_ and the low half in pendingLow_, and this order keeps them
  // together.
  if (hasPendingUnit_) {
    hasPendingUnit_ = false;
    return pendingUnit_;
  }
  if (pendingLow_) {
    const char16_t low = pendingLow_;
    pendingLow_ = 0;
    return low;
  }
  if (ended_ || !file_) return kEndOfInput;
  if (utf16_) return DecodeUtf16();
  const int lead = NextByte();
  if (lead < 0) return kEndOfInput;
  return DecodeUtf8(lead);
}

char16_t FileReader::Next() {
  if (ended_) return kEndOfInput;
  char16_t c = NextUnit();
  if (c == u'\r') {
    const char16_t after = NextUnit();
    if (after == u'\n') {
      c = u'\n';
    } else {
      // A CR without LF is returned as it is, and the unit after it waits. That unit may be
      // another CR, which gets the same test on the next call, or kEndOfInput.
      pendingUnit_ = after;
      hasPendingUnit_ = true;
    }
  }
  if (c == kEndOfInput && !hasPendingUnit_ && !pendingLow_) ended_ = true;
  return c;
}

FileWriter::~FileWriter() { Close(); }

bool FileWriter::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  std::fputs("\xEF\xBB\xBF", file_);
  return true;
}

void FileWriter::Close() {
  if (!file_) return;
  // A high half still waiting can no longer be completed, so it is written as U+FFFD while the
  // file is open.
  if (pendingHigh_) PutCodePoint(kReplacement);
  pendingHigh_ = 0;
  std::fclose(file_);
  file_ = nullptr;
}

void FileWriter::PutCodePoint(char32_t c) {
  std::string bytes;
  // Callers pass LF alone; a CR put before it would come out as CR CR LF.
  if (c == U'\n') {
    bytes = "\r\n";
  } else {
    AppendUtf8(bytes, c);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
}

void FileWriter::Put(char16_t c) {
  if (!file_) return;
  if (pendingHigh_) {
    const char16_t high = pendingHigh_;
    pendingHigh_ = 0;
    // D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. With anything else the waiting half
    // becomes U+FFFD, and c is then handled on its own, possibly as the next high half.
    if (IsLowSurrogate(c)) {
      PutCodePoint(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (c - 0xDC00));
      return;
    }
    PutCodePoint(kReplacement);
  }
  if (IsHighSurrogate(c)) {
    pendingHigh_ = c;
  } else if (IsLowSurrogate(c)) {
    PutCodePoint(kReplacement);
  } else {
    PutCodePoint(c);
  }
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

// Line ends and a leading byte-order mark are kept, unlike in FileReader: EF BB BF becomes U+FEFF.
std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  int unread = -1;
  auto next = [&]() -> int {
    if (unread >= 0) {
      const int b = unread;
      unread = -1;
      return b;
    }
    // Without the cast, bytes from 0x80 up could turn negative where char is signed and be taken
    // for the end of the text.
    return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : -1;
  };
  for (;;) {
    const int lead = next();
    if (lead < 0) break;
    const char32_t c = DecodeUtf8Sequence(lead, next, [&](int b) { unread = b; });
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace varrow
