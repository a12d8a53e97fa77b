// The stability sections as the harness renders them alone.
#include "report/sections/registry.h"
#include "report/stability/conditions_pages.h"
#include "report/stability/planned_slope.h"
#include "report/stability/present_terrain.h"
#include "report/stability/stability_texts.h"

namespace stability {

namespace {

// Each row ties a page name to its printed filler and its Word writer, by position. Every name
// that the page functions of stability_choices can return has a row here, so a new shape or a new
// choice there needs a matching row with exactly the same spelling. The two-stage pages take their
// functions from PrintModule4 and PrintWordModule4, the rest from the modules numbered 2.
// InsAnchorBGanmaNomal and InsAnchorBNenSame carry a null printed filler and have only a Word
// writer, so code that walks the table must test that column before calling it.
const report::PlainSection kEntries[] = {
    // The calculation conditions.
    {"InsAnchorBGanmaTitle", PrintModule2::PrnAnchorBGanmaTitle, PrintWordModule2::WrdAnchorBGanmaTitle},
    {"InsAnchorBGanmaNomal", nullptr, PrintWordModule2::WrdAnchorBGanmaNomal},
    {"InsAnchorBGanmaExcept", PrintModule2::PrnAnchorBGanmaExcept, PrintWordModule2::WrdAnchorBGanmaExcept},
    {"InsAnchorBNenSame", nullptr, PrintWordModule2::WrdAnchorBNenSame},
    {"InsAnchorBNenDiffer", PrintModule2::PrnAnchorBNenDiffer, PrintWordModule2::WrdAnchorBNenDiffer},
    {"InsAnchorBNenOFF", PrintModule2::PrnAnchorBNenOFF, PrintWordModule2::WrdAnchorBNenOFF},
    {"InsAnchorBFs", PrintModule2::PrnAnchorBFs, PrintWordModule2::WrdAnchorBFs},
    {"InsAnchorBPFs", PrintModule2::PrnAnchorBPFs, PrintWordModule2::WrdAnchorBPFs},
    // The present terrain: the slice tables, then Fs or the back-calculation.
    {"InsAnchorSSSAKekka", PrintModule2::PrnAnchorSSSAKekka, PrintWordModule2::WrdAnchorSSSAKekka},
    {"InsAnchorASSAKekka", PrintModule2::PrnAnchorASSAKekka, PrintWordModule2::WrdAnchorASSAKekka},
    {"InsAnchorBSSAKekka", PrintModule2::PrnAnchorBSSAKekka, PrintWordModule2::WrdAnchorBSSAKekka},
    {"InsAnchorJyobuSSAKekka", PrintModule2::PrnAnchorJyobuSSAKekka, PrintWordModule2::WrdAnchorJyobuSSAKekka},
    {"InsAnchor2ASSAKekka", PrintModule4::PrnAnchor2ASSAKekka, PrintWordModule4::WrdAnchor2ASSAKekka},
    {"InsAnchor2BSSAKekka", PrintModule4::PrnAnchor2BSSAKekka, PrintWordModule4::WrdAnchor2BSSAKekka},
    {"InsAnchorBSSAKekkaOFF", PrintModule2::PrnAnchorBSSAKekkaOFF, PrintWordModule2::WrdAnchorBSSAKekkaOFF},
    {"InsAnchorBSSAKekkaON_C", PrintModule2::PrnAnchorBSSAKekkaON_C, PrintWordModule2::WrdAnchorBSSAKekkaON_C},
    {"InsAnchorBSSAKekkaON_Fai1", PrintModule2::PrnAnchorBSSAKekkaON_Fai1, PrintWordModule2::WrdAnchorBSSAKekkaON_Fai1},
    {"InsAnchorBSSAKekkaON_Fai2", PrintModule2::PrnAnchorBSSAKekkaON_Fai2, PrintWordModule2::WrdAnchorBSSAKekkaON_Fai2},
    // The planned slope.
    {"InsAnchorSSSACalc", PrintModule2::PrnAnchorSSSACalc, PrintWordModule2::WrdAnchorSSSACalc},
    {"InsAnchorASSACalc", PrintModule2::PrnAnchorASSACalc, PrintWordModule2::WrdAnchorASSACalc},
    {"InsAnchorBSSACalc", PrintModule2::PrnAnchorBSSACalc, PrintWordModule2::WrdAnchorBSSACalc},
    {"InsAnchorJyobuSSACalc", PrintModule2::PrnAnchorJyobuSSACalc, PrintWordModule2::WrdAnchorJyobuSSACalc},
    {"InsAnchor2ASSACalc", PrintModule4::PrnAnchor2ASSACalc, PrintWordModule4::WrdAnchor2ASSACalc},
    {"InsAnchor2BSSACalc", PrintModule4::PrnAnchor2BSSACalc, PrintWordModule4::WrdAnchor2BSSACalc},
};

}  // namespace

void RegisterSections() {
  // The qualifier separates the registry's function from this one of the same name. No count is
  // passed, so a new row needs no other edit here. The table has static storage and therefore
  // outlives the call, and its entries stay valid for as long as the program's code can use them.
  report::RegisterSections(kEntries);
}

}  // namespace stability
