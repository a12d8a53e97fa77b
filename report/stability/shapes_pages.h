// The entries of the shape pages and the stability summary row, as the
// report scripts and the Word classes call them: no argument besides the
// output object.
#pragma once

namespace docout {
// A forward declaration is enough because the entries take the output by reference only; callers
// that create one need the full type.
class WordPrintOut;
}

namespace PrintModule {
// The printed entries take no case argument: the values come from whatever case is current at the
// moment of the call, so the case must be selected first.
void PrnNoriKeijyou();
void PrnHoukaiEnko();
void PrnHoukaiKusabi();
void PrnHoukaiKusabiW();
void PrnHoukaiKusabiT();
void PrnHoukaiKusabiTW();
void PrnHeiyouNori();
}  // namespace PrintModule

namespace PrintModule2 {
void PrnAnchorSHoukai();
void PrnAnchorSHoukaiW();
void PrnAnchorANorikeijyou();
void PrnAnchorANorikeijyouW();
void PrnAnchorBNorikeijyou();
void PrnAnchorBNorikeijyouW();
void PrnHoukaiHeiyouJyobuSyamen();
void PrnHoukaiHeiyouJyobuSyamenW();
// Not a shape page: it prints the summary row, whose values come from DataYokusi and not from the
// slope geometry.
void PrnAnchorBSSA();
}  // namespace PrintModule2

namespace PrintModule3 {
void PrnHoukaiJyoubu();
void PrnHoukaiJyoubuW();
void PrnHoukaiJyoubuT();
void PrnHoukaiJyoubuTW();
void PrnHoukaiKusabi2();
}  // namespace PrintModule3

namespace PrintModule4 {
// Capitals vary between the type A and type B names, and again in the Word entries below; copy the
// names exactly.
void PrnNoriKeijyouAnchor2A();
void PrnNoriKeijyouAnchor2AW();
void PrnNorikeijyouAnchor2B();
void PrnNorikeijyouAnchor2BW();
}  // namespace PrintModule4

namespace PrintWordModule {
// Each Word entry writes into the output passed in and returns without writing if its template
// cannot be opened; no result reports this to the caller.
void WrdNoriKeijyou(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiEnko(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiKusabi(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiKusabiW(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiKusabiT(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiKusabiTW(docout::WordPrintOut& WordPrnOut);
void WrdHeiyouNori(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule

namespace PrintWordModule2 {
void WrdAnchorSHoukai(docout::WordPrintOut& WordPrnOut);
void WrdAnchorSHoukaiW(docout::WordPrintOut& WordPrnOut);
// Spelled with a capital K, unlike PrnAnchorANorikeijyou, its printed counterpart.
void WrdAnchorANoriKeijyou(docout::WordPrintOut& WordPrnOut);
void WrdAnchorANoriKeijyouW(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBNoriKeijyou(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBNoriKeijyouW(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiHeiyouJyobuSyamen(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiHeiyouJyobuSyamenW(docout::WordPrintOut& WordPrnOut);
void WrdAnchorBSSA(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule2

namespace PrintWordModule3 {
void WrdHoukaiJyoubu(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiJyoubuW(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiJyoubuT(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiJyoubuTW(docout::WordPrintOut& WordPrnOut);
void WrdHoukaiKusabi2(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule3

namespace PrintWordModule4 {
// Spelled with a small k, unlike PrnNoriKeijyouAnchor2A.
void WrdNorikeijyouAnchor2A(docout::WordPrintOut& WordPrnOut);
void WrdNorikeijyouAnchor2AW(docout::WordPrintOut& WordPrnOut);
void WrdNorikeijyouAnchor2B(docout::WordPrintOut& WordPrnOut);
void WrdNorikeijyouAnchor2BW(docout::WordPrintOut& WordPrnOut);
}  // namespace PrintWordModule4
