// Code page 932 (Shift_JIS as Windows writes it) <-> UTF-8.
//
// The program keeps every text in UTF-8; files that the design writes in
// code page 932 are converted at the file boundary with these two calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// UTF-8 -> code page 932. A character that code page 932 cannot hold becomes
// one '?'; each byte that is not part of valid UTF-8 becomes a '?' of its own.
// Besides the Windows table, the Unicode look-alikes a Linux input method
// types for the same glyphs are taken: U+301C wave dash -> 0x8160 (as U+FF5E),
// U+2212 minus -> 0x817C, U+2014 em dash -> 0x815C, U+2016 -> 0x8161,
// U+00A5 yen -> 0x5C, U+203E overline -> 0x7E, U+00A2/U+00A3/U+00AC.
std::string FromUtf8(std::string_view utf8);

// Code page 932 -> UTF-8. A byte that does not start a valid code page 932
// character (a lone or cut-short lead byte, 0x80, 0xA0, 0xFD-0xFF, an
// unassigned pair) becomes '?' and reading goes on with the next byte, so
// what cannot be read is visible and never crashes.
std::string ToUtf8(std::string_view bytes);

// Bytes the text takes in code page 932 (the width of a fixed field).
std::size_t ByteLength(std::string_view utf8);

}  // namespace cp932
