// The frame of every Word chapter writer and the number notation it writes
// its values in. A writer:
//
//   if (!WordWriter::Open(out, "WrdOrkHippari.doc")) return;  // engine too old
//   WordWriter::Set(out, "#L1#", PrintModule::SectionTitle("…"));
//   WordWriter::Set(out, "#L44#", WordWriter::Dec(value, 4, 2));
//   WordWriter::Picture(out, "#ImgKeijyou#", "Keijyou.wmf");
//
// Nothing is caught: a missing template, a cancel or a failure of the
// writer ends the report in the driver.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace docout {
class WordPrintOut;
}

namespace WordWriter {

// --- frame

// Stores the file name in WordFormName and opens program folder +
// "\WORDFORM\" + name. False when the engine is too old (state 3): the
// writer returns at once, before any heading is counted.
bool Open(docout::WordPrintOut& out, std::string_view fileName);
// The same through PrintWordModule6::OpenWordForm ("\WordForm\", the same
// folder on disk).
bool OpenThroughForm(docout::WordPrintOut& out, std::string_view fileName);
// Literal replacement of every occurrence; a placeholder the section does
// not hold (or no longer holds) replaces nothing.
void Set(docout::WordPrintOut& out, std::string_view placeholder, std::string_view text);
// Program folder + "\Report\" + file at the figure's own size. The
// library's result: -1 when the figure cannot be inserted (no file, no
// placeholder), which ends nothing; it is kept in FigureFailures.
int32_t Picture(docout::WordPrintOut& out, std::string_view placeholder, std::string_view file);

// The figures that could not be inserted (through Picture or
// CWrdPrnTools::SetFieldPicture) since the list was last cleared: the
// harness lists them, so that no chapter passes with a figure missing.
struct FigureFailure {
  std::string placeholder;
  std::string path;
};
std::vector<FigureFailure>& FigureFailures();
// SetFieldImage with the failure noted.
int32_t InsertFigure(docout::WordPrintOut& out, const std::string& placeholder, const std::string& path);

// --- number notation
// The real notations take the value with its type: a 16-bit -32768 and a
// 32-bit -2147483648 are no value like -1e308.
// None prints the runtime's machine forms (PrintSankouModule::Shows): NaN
// and infinities print as the no-value, 1e15 and beyond as stars in the
// picture's width ("****" at the least), values below 1e-4 in fixed digits.

// [i.d]: rounded to d decimals, the part before the point at least i wide;
// no value: five blanks.
std::string Dec(double value, int16_t i, int16_t d);
std::string Dec(int16_t value, int16_t i, int16_t d);
std::string Dec(int32_t value, int16_t i, int16_t d);
// [i.d /k]: the same digits, the part before the point padded to k (0: no
// blanks); no value: five blanks.
std::string DecK(double value, int16_t i, int16_t d, int16_t k);
std::string DecK(int16_t value, int16_t i, int16_t d, int16_t k);
std::string DecK(int32_t value, int16_t i, int16_t d, int16_t k);
// [i.d raw]: DigitsText alone; no value: "".
std::string DecRaw(double value, int16_t i, int16_t d);
std::string DecRaw(int16_t value, int16_t i, int16_t d);
std::string DecRaw(int32_t value, int16_t i, int16_t d);
// [int i.d], [long i.d]: the integer notations; no value: five blanks.
std::string IntDec(int16_t value, int16_t i, int16_t d);
std::string LongDec(int32_t value, int16_t i, int16_t d);
// [cut p], [up p]: cut down or rounded up to p decimals; no value: "".
std::string Cut(double value, int16_t p);
std::string Up(double value, int16_t p);
// [AlignTextInt n], [AlignTextDbl n]: the number's own text padded to n
// before the point; no value: five blanks.
std::string AlignInt(int16_t value, int16_t n);
std::string AlignDbl(double value, int16_t n);
// [fmt P]: the picture P ("0.00", "0.0#", ".00", "0"); no value: "".
std::string Fmt(double value, std::string_view picture);
std::string Fmt(int16_t value, std::string_view picture);
std::string Fmt(int32_t value, std::string_view picture);
// [fmt P /k]: [fmt P] padded to k before the point; no value (an empty
// text): five blanks.
std::string FmtK(double value, std::string_view picture, int16_t k);
std::string FmtK(int16_t value, std::string_view picture, int16_t k);
std::string FmtK(int32_t value, std::string_view picture, int16_t k);
// [fmt P /k] of a text a writer puts in the number's place.
std::string FmtK(std::string_view text, int16_t k);
// [str]: the plain decimal text (15 significant digits); no value: "".
std::string Str(double value);
std::string Str(int16_t value);
std::string Str(int32_t value);
// A computed value rounded to d decimals by its text and read back; the
// no-value stays the no-value.
double Rounded(double value, int16_t d);

}  // namespace WordWriter
