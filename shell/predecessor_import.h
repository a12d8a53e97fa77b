// Documents of the predecessor product ("tsi"): one design case of one of
// five kinds, mapped onto the matching case of the working set.
#pragma once

#include <cstdint>
#include <string>

class CDataHaiti;
class CDataNoriwaku;
class CNoriBase;
class RecordIO;

inline constexpr const char* kPredecessorHeader =
    "KELVARO-SI KEISAN PROGRAM VERSION 1.00 (C) 1999 MELKO Development Corp.";

namespace FileModule {

// The body after the predecessor header. Every case back to its defaults,
// then the one case the document holds; the construction method and the
// method lists stay. A file that ends early raises RecordError.
void ImportPredecessorFile(RecordIO& io);
// Fields 2 to 135 into the case's data set, the conversions, and the notes
// the user should check, shown in one message.
void ReadPredecessorFields(RecordIO& io, CNoriBase& nori, int16_t kind);
// The values the predecessor had no field for.
void SetPredecessorDefaults(CNoriBase& nori);
// The span flags of the bolt layout from the pitches and frame spans; -1
// when the layout fits the current layout model, 0 when it does not.
int16_t ConvertPredecessorSpans(CDataHaiti& haiti, const CDataNoriwaku& waku);

}  // namespace FileModule
