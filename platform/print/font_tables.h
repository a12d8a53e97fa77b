// Big-endian numbers of a font's tables, as TrueType stores them. Reading
// past a table's end gives 0: a broken font is drawn wrong, never read out
// of bounds.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace print::font_tables {

inline uint16_t U16(const QByteArray& t, qsizetype at) {
  if (at < 0 || at + 2 > t.size()) return 0;
  return static_cast<uint16_t>((static_cast<uint8_t>(t[at]) << 8) | static_cast<uint8_t>(t[at + 1]));
}

inline int16_t S16(const QByteArray& t, qsizetype at) { return static_cast<int16_t>(U16(t, at)); }

inline uint32_t U32(const QByteArray& t, qsizetype at) {
  return (static_cast<uint32_t>(U16(t, at)) << 16) | U16(t, at + 2);
}

}  // namespace print::font_tables
