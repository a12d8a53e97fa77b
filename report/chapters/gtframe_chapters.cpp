/*
 * Holds the page order of the two GT-frame reports as constant rows for chapters::Walk. A row's
 * position is its place in the report; its flags decide only whether it is drawn. In both arrays
 * the Short rows precede the Full ones, so the full report is the short one with further pages
 * after it.
 */
#include "report/chapters/gtframe_chapters.h"

#include <array>

namespace gtframe_chapters {

namespace {

using namespace chapters;
using C = Chapter;

// PdSyousa4Minus is the only conditional row here.
constexpr std::array kEnko = {
    Short(C::HyouTitle), Short(C::HyouJyouken), Short(C::HyouKekkaList), Short(C::HyouKeijyou),
    Full(C::Sayou1), Full(C::Sayou2), Full(C::Sayou3), Full(C::JyuuryouShape), Full(C::Jyuuryou),
    Full(C::PdSyousa1), Full(C::PdSyousa2), Full(C::PdSyousa3), Full(C::PdSyousa4Minus, kGTMinusNote),
    Full(C::WakuSayouKajyu), Full(C::GTHippari1), Full(C::GTHippari1Shape), Full(C::GTHippari1Model),
    Full(C::GTHippari2), Full(C::GTHippari2Enko), Full(C::GTMasatu),
};

// The span row and the surcharge belong to the shoulder collapse, the
// vertical members' page to the arc.
constexpr std::array kKusabi = {
    Short(C::HyouTitle), Short(C::HyouJyouken), Short(C::HyouYokoWaku, kGTSpanRow), Short(C::HyouKekkaList),
    Short(C::HyouKeijyou), Full(C::Sayou1), Full(C::Sayou2), Full(C::Sayou3), Full(C::Sayou4Jyousai, kGTSurcharge),
    Full(C::JyuuryouShape), Full(C::Jyuuryou), Full(C::PdSyousa1), Full(C::PdSyousa2), Full(C::PdSyousa3),
    Full(C::PdSyousa4Minus, kGTMinusNote), Full(C::WakuSayouKajyu), Full(C::GTHippari1), Full(C::GTHippari1Shape),
    Full(C::GTHippari1Model), Full(C::GTHippari2), Full(C::GTMasatu),
};

}  // namespace

// The span views an array of static storage, so it stays valid after the call.
std::span<const Row> Enko() { return kEnko; }
std::span<const Row> Kusabi() { return kKusabi; }

}  // namespace gtframe_chapters
