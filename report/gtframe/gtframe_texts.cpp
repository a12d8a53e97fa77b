/*
 * Fills the GT-frame forms from one table that pairs a form name with the function building its
 * texts. FormTexts looks the name up, gathers references to the current case in a Sources and lets
 * the function return pairs of label and text. Printed forms get them through the fillers that
 * RegisterFormFillers sets, Word pages through WriteFormTexts, and both take their figure from
 * FormFigure. The case is read when a form is filled, not when it is registered, so the wanted
 * case must be current at that moment.
 */
#include "report/gtframe/gtframe_texts.h"

#include <cstdio>
#include <stdexcept>

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/common/number_notation.h"
#include "report/common/print_word_module6.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/print/engine/form.h"
#include "report/print/engine/report_picture.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/registry.h"
#include "report/summary/frame_outline_tables.h"
#include "report/word/frame/word_writer.h"
#include "shell/app_paths.h"

// The values are the calculation's, stored rounded to their display
// formats; the pages only write them. A value without a result is an
// empty text in every notation, also through a picture.

namespace gtframe {

namespace {

constexpr uint32_t kRed = 255;

// What a form reads: the case's GT-frame data and its chosen candidate;
// an empty candidate or collapse stands in for a missing one, so that every
// value reads as no value.
struct Sources {
  // These are references into the current case, so a Sources is built for one use and must not be
  // kept across a change of case.
  const CDataGTFrame& gt;
  const CDataGTFKekkaItem& k;
  const CDataGTFHoukaiInf& h;   // the active collapse
  const CDataGTFHoukaiInf& he;  // the arc's description
  const CDataGTFHoukaiInf& hn;  // the shoulder's description
  const CDataGTFWakuInf& wi;
  const CDataGTFKeisuu& ks;
  const CDataGTFHaiti& ha;
  // Verdict and Colour need this flag: from k alone an empty candidate cannot be told from one
  // that failed its checks.
  bool chosen;  // a candidate is chosen
  bool arc;     // KeijyouType 1
};

Sources Current() {
  // Static, because the returned Sources refers to these objects after the call has ended.
  static const CDataGTFKekkaItem noItem;
  static const CDataGTFHoukaiInf noShape;
  const CDataGTFrame& gt = CurNori().DataGTFrame();
  const CDataGTFKekkaItem* k = gt.GETKekkaItem();
  // The active collapse is asked for here, while he and hn come straight from DataTikei. A page
  // can therefore read a description that is not the active one.
  const CDataGTFHoukaiInf* h = gt.GETHoukaiTikei();
  return {gt,
          k ? *k : noItem,
          h ? *h : noShape,
          gt.DataTikei().EnkoHoukai,
          gt.DataTikei().NorikataHoukai,
          gt.DataWakuInf(),
          gt.DataKeisuu(),
          gt.DataHaiti(),
          k != nullptr,
          gt.DataTikei().KeijyouType == 1};
}

// A length in metres; the no-value of an unset length.
double Metres(const MLength& l) { return l.IsNull() ? kNoValue : l.M(); }

// n.d, width w.
std::string D(double v, int16_t n, int16_t d, int16_t w) { return notation::DecK(v, n, d, w); }
// Counts keep their 16-bit type down to the notation, which then knows their no-value. Through the
// double overload an unset count would print as -32768.
std::string D(int16_t v, int16_t n, int16_t d, int16_t w) { return notation::DecK(v, n, d, w); }
// Picture p.
std::string F(double v, std::string_view picture) { return notation::Fmt(v, picture); }
// A count's plain integer text.
std::string I(int16_t v) { return notation::Str(v); }

// Pictures shared by the F texts. They serve more than their names say: kRadius also prints f and
// the AnzenSyousa values, kAngle also the Zeta values, kGamma also GTKyoudo and Nentyaku. A change
// to one picture changes all of its users.
const char* kLength = "#0.00";
const char* kForce = "0.00";
const char* kAngle = "0.00";
const char* kGamma = "0.0";
const char* kArea = "0.0000";  // A in the formulas, as the calculation takes it
const char* kRadius = "0.000";
const char* kCentral = "0.0000";

// A verdict's text, a dash without a candidate.
std::string Verdict(const Sources& s, bool ok, const char* yes, const char* no) {
  // Without a candidate ok is false for want of a result, so printing the "no" text would claim a
  // failed check.
  if (!s.chosen) return "－";
  return ok ? yes : no;
}
// Red takes both a chosen candidate and a failed check; the dash of a missing candidate stays at
// 0.
uint32_t Colour(const Sources& s, bool ok) { return s.chosen && !ok ? kRed : 0; }
// Pw against Pr, written in that order wherever both stand.
std::string PwAgainstPr(const Sources& s, bool ok) { return Verdict(s, ok, "≧", "＜"); }

// An empty name gives an empty text, not "()".
std::string Bracketed(const std::string& name) { return name.empty() ? std::string() : "(" + name + ")"; }

using Texts = report::SectionTexts;

// For label names only, which are plain ASCII. A Japanese text sent through fromLatin1 would be
// garbled, since the sources' texts are UTF-8.
QString Q(const char* slot) { return QString::fromLatin1(slot); }

// Adds one text to several elements of a label ("L_L(0)", "L_L(1)").
void Each(Texts& t, const char* name, std::initializer_list<int> indices, const std::string& text) {
  for (int i : indices) t.Add(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i), text);
}

// --- the summary pages

Texts Title(const Sources&) {
  // The site data belongs to the case itself, so the title is complete even when no candidate is
  // chosen.
  const CDataGenba& g = CurNori().DataGenba();
  Texts t;
  t.Add(Q("LblTiku"), g.Tikumei).Add(Q("LblGenba"), g.Sokusen).Add(Q("LblBikou"), g.Bikou);
  return t;
}

Texts Jyouken(const Sources& s) {
  Texts t;
  // The test is the one ShowsYokoWaku makes for the span row: where "任意" stands for the horizontal
  // span here, that row lists the actual spans.
  const bool free = ConditionsSpanFree(s.ha.CalcPaternType, s.ha.YokoSpanType);
  // The last argument of D pads the part before the point: with 3 a span of 2.5 m prints as "
  // 2.50". Keijyou below pads to four.
  t.Add(Q("L_lx"), D(Metres(s.k.TateSpan), 4, 2, 3))
      .Add(Q("L_ly"), free ? std::string("任意") : D(Metres(s.k.YokoSpan), 4, 2, 3))
      .Add(Q("L_b"), D(Metres(s.wi.WakuHaba), 4, 2, 3))
      .Add(Q("L_h"), D(Metres(s.wi.WakuTakasa), 4, 2, 3))
      .Add(Q("L_A"), D(s.wi.WakuMenseki, 4, 3, 3))
      .Add(Q("L_d"), D(Metres(s.ks.FukitukeAtu), 4, 2, 3))
      .Add(Q("L_GTFormName"), s.wi.GTName)
      .Add(Q("L_b_GT"), D(Metres(s.wi.GTBuzaihaba), 4, 2, 3))
      .Add(Q("L_T_GT"), D(s.wi.GTKyoudo, 4, 1, 3))
      .Add(Q("L_c_GT"), D(s.wi.Nentyaku, 4, 1, 3))
      .Add(Q("L_Gamma_1"), D(s.ks.SuberiGamma, 4, 1, 3))
      .Add(Q("L_Doshitu"), Bracketed(s.ks.SuberiName))
      .Add(Q("L_Gamma_2"), D(s.ks.WakuGamma, 4, 1, 3))
      .Add(Q("L_NoriWaku"), Bracketed(s.ks.WakuName))
      .Add(Q("L_Gamma_3"), D(s.ks.SyokuseiGamma, 4, 1, 3))
      .Add(Q("L_Gamma_mg"), D(s.ks.Gamma_mg, 4, 1, 3))
      .Add(Q("L_Gamma_ms"), D(s.ks.Gamma_ms, 4, 1, 3))
      .Add(Q("L_Gamma_bg"), D(s.ks.Gamma_bg, 4, 1, 3))
      .Add(Q("L_Gamma_bs"), D(s.ks.Gamma_bs, 4, 1, 3))
      .Add(Q("L_Gamma_a"), D(s.ks.Gamma_a, 4, 1, 3))
      .Add(Q("L_Gamma_f"), D(s.ks.Gamma_f, 4, 1, 3))
      .Add(Q("L_Gamma_i"), D(s.ks.Gamma_i, 4, 1, 3));
  return t;
}

Texts YokoWaku(const Sources&) {
  Texts t;
  // The list is built whether or not the layout is free; ShowsYokoWaku is the choice of whether
  // the row appears.
  t.Add(Q("L_YokoKankaku"), PrintWordModule6::MakeYokoSpanText());
  return t;
}

Texts KekkaList(const Sources& s) {
  const CDataGTFKekkaItem& k = s.k;
  // The partial results are flags compared with kTrue, but the overall Hantei is a code with its
  // own constant, kGTFHanteiOK. The two constants are not interchangeable.
  const bool pOk = k.P_Hantei == kTrue;
  const bool yokoOk = k.HippariYoko.Hantei == kTrue;
  const bool tateOk = k.HippariTate.Hantei == kTrue;
  const bool leOk = k.Le_Hantei == kTrue;
  const bool ok = k.Hantei == kGTFHanteiOK;
  Texts t;
  // ResultSpanFree is wider than the test in Jyouken: with CalcPaternType 1 and YokoSpanType 1
  // this list says "任意" while the conditions table still prints a number.
  t.Add(Q("L_TateSpan"), F(Metres(k.TateSpan), kLength))
      .Add(Q("L_YokoSpan"), ResultSpanFree(s.ha.YokoSpanType) ? std::string("任意") : F(Metres(k.YokoSpan), kLength))
      .Add(Q("L_Nx"), I(k.nx))
      .Add(Q("L_Ny"), I(k.ny))
      .Add(Q("L_Pd"), F(k.Pd, kForce))
      .Add(Q("L_Pw"), F(k.Pw, kForce))
      .Add(Q("L_P_Kigou"), PwAgainstPr(s, pOk))
      .Add(Q("L_Pr"), F(k.Pr, kForce), Colour(s, pOk))
      .Add(Q("L_YokoAnzensei"), F(k.HippariYoko.AnzenSyousa, kRadius), Colour(s, yokoOk))
      .Add(Q("L_HippariYoko"), Verdict(s, yokoOk, "≦ 1.0", "＞ 1.0"));
  // The shoulder collapse loads the horizontal members only.
  if (s.arc)
    t.Add(Q("L_TateAnzensei"), F(k.HippariTate.AnzenSyousa, kRadius), Colour(s, tateOk))
        .Add(Q("L_HippariTate"), Verdict(s, tateOk, "≦ 1.0", "＞ 1.0"));
  else
    t.Add(Q("L_TateAnzensei"), "－").Add(Q("L_HippariTate"), "－");
  // As in the rows above, a failed check turns the number red and leaves the sign beside it at 0.
  // L_Hantei has no number and colours its own text.
  t.Add(Q("L_Le"), F(Metres(k.Le), kLength), Colour(s, leOk))
      .Add(Q("L_Masatu"), Verdict(s, leOk, "≦ 2.0", "＞ 2.0"))
      .Add(Q("L_Hantei"), Verdict(s, ok, "OK", "OUT"), Colour(s, ok));
  return t;
}

struct ShapeRows {
  // Both false is the arc's table. The form table sets jyousai only together with kusabi.
  bool kusabi = false, jyousai = false;
};

Texts Keijyou(const Sources& s, ShapeRows rows) {
  const CDataGTFHoukaiInf& h = s.h;
  Texts t;
  t.Add(Q("L_n"), F(h.NoriKoubaiHi, kAngle)).Add(Q("L_Thita"), F(h.NoriShita, kAngle));
  // L_H1 and L_Alpha are rows of the shoulder's tables, so the arc adds neither.
  if (rows.kusabi) t.Add(Q("L_H1"), D(Metres(h.HoukaiH()), 4, 2, 4));
  t.Add(Q("L_L"), D(Metres(h.SuberiL), 4, 2, 4)).Add(Q("L_Lx"), D(Metres(h.SuberiLx), 4, 2, 4));
  if (rows.kusabi) t.Add(Q("L_Alpha"), D(h.SuberiAlpha(), 4, 2, 4));
  t.Add(Q("L_D"), D(Metres(h.SuberiD), 4, 2, 4));
  if (rows.jyousai) t.Add(Q("L_q"), D(h.JyousaiKajyuu, 4, 2, 4));
  // With no decimals the notation drops the point as well: a count of 3 gives "   3", in line with
  // the integer parts above it.
  t.Add(Q("L_Nx"), D(s.k.nx, 4, 0, 4)).Add(Q("L_Ny"), D(s.k.ny, 4, 0, 4)).Add(Q("L_DeltaFs"), D(s.ks.deltaFs, 4, 2, 4));
  return t;
}

// --- chapter 1: the design conditions

Texts Sayou2(const Sources& s, bool kusabi) {
  const CDataGTFHoukaiInf& h = s.h;
  Texts t;
  t.Add(Q("L_L"), D(Metres(h.SuberiL), 4, 2, 4))
      .Add(Q("L_Lx"), D(Metres(h.SuberiLx), 4, 2, 4))
      .Add(Q("L_D"), D(Metres(h.SuberiD), 4, 2, 4));
  // Width 0 leaves L_Hi without leading blanks: 0.5 gives "0.50". An unset value still gives five
  // blanks, unlike the DecRaw text of the same quantity in PdSyousa1.
  if (kusabi) t.Add(Q("L_Thita"), D(h.NoriShita, 4, 2, 4)).Add(Q("L_Hi"), D(h.NoriKoubaiHi, 1, 2, 0));
  return t;
}

Texts Sayou3(const Sources& s) {
  Texts t;
  // Value blocks show the area with three decimals and formulas with four (kArea): an area of
  // 0.0225 reads 0.023 here and 0.0225 in the formula on the weight page.
  t.Add(Q("L_b"), D(Metres(s.wi.WakuHaba), 4, 2, 4))
      .Add(Q("L_h"), D(Metres(s.wi.WakuTakasa), 4, 2, 4))
      .Add(Q("L_A"), D(s.wi.WakuMenseki, 4, 3, 4))
      .Add(Q("L_d"), D(Metres(s.ks.FukitukeAtu), 4, 2, 4))
      .Add(Q("L_Gamma_1"), D(s.ks.SuberiGamma, 4, 1, 4))
      .Add(Q("L_Gamma_2"), D(s.ks.WakuGamma, 4, 1, 4))
      .Add(Q("L_Gamma_3"), D(s.ks.SyokuseiGamma, 4, 1, 4))
      .Add(Q("L_Nx"), D(s.k.nx, 4, 0, 4))
      .Add(Q("L_Ny"), D(s.k.ny, 4, 0, 4));
  return t;
}

Texts Sayou4(const Sources& s) {
  Texts t;
  t.Add(Q("L_q"), D(s.h.JyousaiKajyuu, 4, 2, 4));
  return t;
}

// --- the weights

Texts JyuuryouEnko(const Sources& s) {
  const CDataGTFHoukaiInf& h = s.h;
  // Length, depth and radius stand in several labels of this form. Each text is made once and
  // reused, so that repeated labels cannot differ.
  const std::string L = F(Metres(h.SuberiL), kLength), Dp = F(Metres(h.SuberiD), kLength), R = F(s.k.R, kRadius);
  Texts t;
  Each(t, "L_D", {0, 1}, Dp);
  t.Add(Q("SL_L"), L).Add(Q("SL_D"), Dp).Add(Q("SL_R"), R);
  Each(t, "L_L", {0, 1}, L);
  Each(t, "L_R", {0, 1, 2}, R);
  // The arc's alpha is the candidate's, with four decimals. The shoulder pages take SuberiAlpha()
  // of a collapse description and print two.
  Each(t, "L_Alpha", {0, 1}, F(s.k.Alpha, kCentral));
  t.Add(Q("L_Lx"), F(Metres(h.SuberiLx), kLength))
      .Add(Q("L_Gamma_1"), F(s.ks.SuberiGamma, kGamma))
      .Add(Q("L_W1"), F(s.k.W1, kForce));
  return t;
}

Texts JyuuryouKusabi(const Sources& s, bool jyousai) {
  const CDataGTFHoukaiInf& h = s.h;
  const std::string Lx = F(Metres(h.SuberiLx), kLength), Dp = F(Metres(h.SuberiD), kLength);
  Texts t;
  t.Add(Q("L_L"), F(Metres(h.SuberiL), kLength));
  // The surcharge form has L_Lx and L_D as arrays of two, the plain form as single labels. The
  // names must follow the form, because "L_Lx(0)" and "L_Lx" are different labels.
  if (jyousai) {
    Each(t, "L_Lx", {0, 1}, Lx);
    Each(t, "L_D", {0, 1}, Dp);
  } else {
    t.Add(Q("L_Lx"), Lx).Add(Q("L_D"), Dp);
  }
  t.Add(Q("L_Thita"), F(h.NoriShita, kAngle)).Add(Q("L_Gamma_1"), F(s.ks.SuberiGamma, kGamma));
  if (jyousai) t.Add(Q("L_q"), F(h.JyousaiKajyuu, kForce));
  t.Add(Q("L_W1"), F(s.k.W1, kForce));
  return t;
}

// b of W2 is the frame width, as the calculation takes it.
Texts Jyuuryou(const Sources& s) {
  const CDataGTFHoukaiInf& h = s.h;
  Texts t;
  Each(t, "L_L", {0, 1}, F(Metres(h.SuberiL), kLength));
  Each(t, "L_Lx", {0, 1}, F(Metres(h.SuberiLx), kLength));
  Each(t, "L_Nx", {0, 1}, I(s.k.nx));
  Each(t, "L_Ny", {0, 1}, I(s.k.ny));
  t.Add(Q("L_b"), F(Metres(s.wi.WakuHaba), kLength))
      .Add(Q("L_A"), F(s.wi.WakuMenseki, kArea))
      .Add(Q("L_Gamma_2"), F(s.ks.WakuGamma, kGamma))
      .Add(Q("L_d"), F(Metres(s.ks.FukitukeAtu), kLength))
      .Add(Q("L_Gamma_3"), F(s.ks.SyokuseiGamma, kGamma))
      .Add(Q("L_W1"), F(s.k.W1, kForce));
  Each(t, "L_W2", {0, 1}, F(s.k.W2, kForce));
  Each(t, "L_W3", {0, 1}, F(s.k.W3, kForce));
  // The total is the candidate's stored W and is not added up here from the three weights printed
  // above.
  t.Add(Q("L_W"), F(s.k.W, kForce));
  return t;
}

// --- the load on the frame and its check

Texts PdSyousa1(const Sources& s, bool kusabi) {
  const CDataGTFHoukaiInf& h = s.h;
  // The arc's value block reads its own description.
  const CDataGTFHoukaiInf& block = kusabi ? s.h : s.he;
  Texts t;
  // Index 0 is the aligned value block and index 1 the formula: a deltaFs of 1.2 becomes "   1.20"
  // in the first and "1.20" in the second.
  t.Add(Q("L_DeltaFs(0)"), D(s.ks.deltaFs, 4, 2, 4));
  if (kusabi)
    t.Add(Q("L_Thita"), D(block.NoriShita, 4, 2, 4)).Add(Q("L_Alpha(0)"), D(h.SuberiAlpha(), 4, 2, 4));
  else
    t.Add(Q("L_Thita(0)"), D(block.NoriShita, 4, 2, 4));
  // The raw notation gives "" for an unset value, where D would give five blanks.
  t.Add(Q("L_Hi"), notation::DecRaw(h.NoriKoubaiHi, 1, 2))
      .Add(Q("L_Gamma_f(0)"), D(s.ks.Gamma_f, 4, 1, 4))
      .Add(Q("L_Nx"), D(s.k.nx, 4, 0, 4));
  // The shoulder forms show nx alone. The same condition guards L_Ny in PdSyousa2 and PdSyousa3.
  if (!kusabi) t.Add(Q("L_Ny"), D(s.k.ny, 4, 0, 4));
  t.Add(Q("L_Gamma_2"), D(s.ks.WakuGamma, 4, 1, 4))
      .Add(Q("L_A"), D(s.wi.WakuMenseki, 4, 3, 4))
      .Add(Q("L_DeltaFs(1)"), F(s.ks.deltaFs, "0.00"));
  // For the arc this reads the active collapse, while L_Thita(0) above reads the arc's own
  // description. The two are sure to agree only while the arc is the active collapse.
  if (kusabi)
    t.Add(Q("L_Alpha(1)"), F(h.SuberiAlpha(), kAngle));
  else
    t.Add(Q("L_Thita(1)"), F(h.NoriShita, kAngle));
  t.Add(Q("L_Gamma_f(1)"), F(s.ks.Gamma_f, kGamma)).Add(Q("L_W"), F(s.k.W, kForce));
  Each(t, "L_P", {0, 1}, F(s.k.p, kForce));
  t.Add(Q("L_Pd"), F(s.k.Pd, kForce));
  return t;
}

Texts PdSyousa2(const Sources& s, bool kusabi) {
  const CDataGTFKekkaItem& k = s.k;
  const bool ok = k.P_Hantei == kTrue;
  Texts t;
  t.Add(Q("L_Pd"), F(k.Pd, kForce));
  // The sources differ by form: the shoulder takes alpha from its own description and Thita from
  // the active collapse, the arc takes alpha from the candidate and, further down, Thita from its
  // own description. Changing one branch does not carry over to the other.
  if (kusabi) {
    t.Add(Q("L_Alpha"), F(s.hn.SuberiAlpha(), kAngle));
    Each(t, "L_Thita", {0, 1}, F(s.h.NoriShita, kAngle));
  } else {
    t.Add(Q("L_Alpha"), F(k.Alpha, kCentral));
  }
  Each(t, "L_Pr", {0, 1}, F(k.Pr, kForce));
  Each(t, "L_Pw", {0, 1}, F(k.Pw, kForce));
  t.Add(Q("L_W2"), F(k.W2, kForce)).Add(Q("L_W3"), F(k.W3, kForce)).Add(Q("L_Nx"), I(k.nx));
  if (!kusabi) t.Add(Q("L_Ny"), I(k.ny));
  t.Add(Q("L_A"), F(s.wi.WakuMenseki, kArea)).Add(Q("L_Gamma_2"), F(s.ks.WakuGamma, kGamma));
  if (!kusabi) t.Add(Q("L_Thita"), F(s.he.NoriShita, kAngle));
  // The sign stays uncoloured; only the verdict turns red on a failed check.
  t.Add(Q("L_Fugou"), PwAgainstPr(s, ok)).Add(Q("L_Hantei"), Verdict(s, ok, "OK", "OUT"), Colour(s, ok));
  return t;
}

Texts PdSyousa3(const Sources& s, bool kusabi) {
  const CDataGTFKekkaItem& k = s.k;
  Texts t;
  // Thita comes from the description that belongs to the requested form, so it depends on kusabi
  // and not on which collapse is active.
  t.Add(Q("L_Pr"), F(k.Pr, kForce))
      .Add(Q("L_Thita"), F((kusabi ? s.hn : s.he).NoriShita, kAngle))
      .Add(Q("L_W2"), F(k.W2, kForce))
      .Add(Q("L_W3"), F(k.W3, kForce))
      .Add(Q("L_Nx"), I(k.nx));
  if (!kusabi) t.Add(Q("L_Ny"), I(k.ny));
  // A negative lw is printed with its sign, for example "-0.50"; ShowsMinusNote is the choice that
  // goes with such a value.
  t.Add(Q("L_A"), F(s.wi.WakuMenseki, kArea))
      .Add(Q("L_Gamma_2"), F(s.ks.WakuGamma, kGamma))
      .Add(Q("L_Lw"), F(Metres(k.lw), kLength));
  return t;
}

// --- the load per frame member

Texts WakuSayou(const Sources& s, bool kusabi) {
  const CDataGTFHoukaiInf& h = s.h;
  const CDataGTFKekkaItem& k = s.k;
  Texts t;
  // The shoulder form shows nx, Pd and Pxd only. The early return keeps the lengths, ny and Pyd
  // off it.
  if (kusabi) {
    t.Add(Q("L_Nx(0)"), D(k.nx, 4, 0, 4)).Add(Q("L_Pd"), F(k.Pd, kForce)).Add(Q("L_Nx(1)"), I(k.nx));
    t.Add(Q("L_Pxd"), F(k.Pxd, kForce));
    return t;
  }
  t.Add(Q("L_L(0)"), D(Metres(h.SuberiL), 4, 2, 4))
      .Add(Q("L_Lx(0)"), D(Metres(h.SuberiLx), 4, 2, 4))
      .Add(Q("L_Nx(0)"), D(k.nx, 4, 0, 4))
      .Add(Q("L_Ny(0)"), D(k.ny, 4, 0, 4));
  // L_Pd has no aligned value block, so its indices start at 0. For L_L, L_Lx, L_Nx and L_Ny index
  // 0 was set above, and starting at 0 again would add a second text for the same label.
  Each(t, "L_Pd", {0, 1}, F(k.Pd, kForce));
  Each(t, "L_L", {1, 2, 3}, F(Metres(h.SuberiL), kLength));
  Each(t, "L_Lx", {1, 2, 3}, F(Metres(h.SuberiLx), kLength));
  Each(t, "L_Nx", {1, 2}, I(k.nx));
  Each(t, "L_Ny", {1, 2}, I(k.ny));
  t.Add(Q("L_Pxd"), F(k.Pxd, kForce)).Add(Q("L_Pyd"), F(k.Pyd, kForce));
  return t;
}

// --- chapter 2: the tension of the GT form and its friction

std::string FormName(const Sources& s) { return "<<" + s.wi.GTName + ">>"; }

// Only the verdict label turns red.
void Judge(Texts& t, const Sources& s, int16_t hantei, const char* sign, const char* verdict) {
  // Anything but kTrue, an unset result included, counts as failed: once a candidate is chosen it
  // prints "＞" and a red "OUT".
  const bool ok = hantei == kTrue;
  t.Add(Q(sign), Verdict(s, ok, "≦", "＞")).Add(Q(verdict), Verdict(s, ok, "OK", "OUT"), Colour(s, ok));
}

Texts GTHippari1(const Sources& s, bool enko) {
  Texts t;
  t.Add(Q("LblGTFormName"), FormName(s))
      .Add(Q("L_bGT"), D(Metres(s.wi.GTBuzaihaba), 4, 2, 4))
      .Add(Q("L_TGT"), D(s.wi.GTKyoudo, 4, 1, 4))
      .Add(Q("L_Gamma_i"), D(s.ks.Gamma_i, 4, 1, 4))
      .Add(Q("L_Gamma_mg"), D(s.ks.Gamma_mg, 4, 1, 4))
      .Add(Q("L_Gamma_bg"), D(s.ks.Gamma_bg, 4, 1, 4))
      .Add(Q("L_Lx"), D(Metres(s.h.SuberiLx), 4, 2, 4))
      .Add(Q("L_Pxd"), D(s.k.Pxd, 4, 2, 4));
  // Only the arc loads the vertical members, so the shoulder form gets no L_Pyd.
  if (enko) t.Add(Q("L_Pyd"), D(s.k.Pyd, 4, 2, 4));
  return t;
}

// The horizontal members.
Texts GTHippari2(const Sources& s) {
  // The values of y hold for this direction alone. Tud and the load Pxd are the candidate's, and
  // GTHippari2Enko prints the same Tud.
  const CDataGTFSyousa& y = s.k.HippariYoko;
  Texts t;
  t.Add(Q("L_TGT"), F(s.wi.GTKyoudo, kGamma))
      .Add(Q("L_bGT"), F(Metres(s.wi.GTBuzaihaba), kLength))
      .Add(Q("L_Gamma_mg"), F(s.ks.Gamma_mg, kGamma))
      .Add(Q("L_Gamma_bg"), F(s.ks.Gamma_bg, kGamma));
  Each(t, "L_Tud", {0, 1}, F(s.k.Tud, kForce));
  Each(t, "L_f", {0, 1}, F(y.f, kRadius));
  Each(t, "L_Zeta", {0, 1}, F(y.Zeta, kAngle));
  t.Add(Q("L_Lx"), F(Metres(s.h.SuberiLx), kLength));
  Each(t, "L_Pud", {0, 1}, F(y.Pud, kForce));
  t.Add(Q("L_Gamma_i"), F(s.ks.Gamma_i, kGamma))
      .Add(Q("L_Pxd"), F(s.k.Pxd, kForce))
      .Add(Q("L_Syousa"), F(y.AnzenSyousa, kRadius));
  Judge(t, s, y.Hantei, "L_Fugou", "L_Hantei");
  return t;
}

// The arc's vertical members.
Texts GTHippari2Enko(const Sources& s) {
  // The layout follows GTHippari2 with HippariTate in place of HippariYoko, but two values, Zeta1
  // and Zeta2, stand where the horizontal check prints f and Zeta, and the load is Pyd.
  const CDataGTFSyousa& v = s.k.HippariTate;
  Texts t;
  t.Add(Q("L_Tud"), F(s.k.Tud, kForce));
  Each(t, "L_Zeta1", {0, 1}, F(v.Zeta1, kAngle));
  Each(t, "L_Zeta2", {0, 1}, F(v.Zeta2, kAngle));
  Each(t, "L_Pud", {0, 1}, F(v.Pud, kForce));
  t.Add(Q("L_Gamma_i"), F(s.ks.Gamma_i, kGamma))
      .Add(Q("L_Pyd"), F(s.k.Pyd, kForce))
      .Add(Q("L_Syousa"), F(v.AnzenSyousa, kRadius));
  Judge(t, s, v.Hantei, "L_Fugou", "L_Hantei");
  return t;
}

}  // namespace

// Decides which length the friction page names: Le when lw does not exceed it, a tie included,
// else lw. With lw 1.2 and Le 1.5 the result is true, with lw 1.8 and Le 1.5 it is false. A
// negative lw also gives Le when Le is zero or more.
bool NamesLe(double lwMetres, double leMetres) {
  // Without both lengths the form keeps its designed Le.
  if (lwMetres == kNoValue || leMetres == kNoValue) return true;
  return lwMetres <= leMetres;
}

namespace {

// The value block and the formula show the same quantity; Word has one
// placeholder for both and takes the first text set, so the formula's
// picture goes first and the block's aligned text after it.
Texts GTMasatu(const Sources& s) {
  const CDataGTFKekkaItem& k = s.k;
  // Both lengths are turned into metres first, because NamesLe compares metres and recognises an
  // unset length by kNoValue.
  const double le = Metres(k.Le), lw = Metres(k.lw);
  const bool namesLe = NamesLe(lw, le);
  Texts t;
  t.Add(Q("L_GTFormName"), FormName(s))
      .Add(Q("L_Tud"), F(k.Tud, kForce))
      .Add(Q("L_Gamma_i(1)"), F(s.ks.Gamma_i, kGamma))
      .Add(Q("L_Gamma_ms(1)"), F(s.ks.Gamma_ms, kGamma))
      .Add(Q("L_Gamma_bs(1)"), F(s.ks.Gamma_bs, kGamma))
      .Add(Q("L_cGT(1)"), F(s.wi.Nentyaku, kGamma))
      .Add(Q("L_bGT(1)"), F(Metres(s.wi.GTBuzaihaba), kLength))
      .Add(Q("L_bGT(0)"), D(Metres(s.wi.GTBuzaihaba), 4, 2, 4))
      .Add(Q("L_cGT(0)"), D(s.wi.Nentyaku, 4, 1, 4))
      .Add(Q("L_Gamma_i(0)"), D(s.ks.Gamma_i, 4, 1, 4))
      .Add(Q("L_Gamma_ms(0)"), D(s.ks.Gamma_ms, 4, 1, 4))
      .Add(Q("L_Gamma_bs(0)"), D(s.ks.Gamma_bs, 4, 1, 4));
  Each(t, "L_Le", {0, 1, 2}, F(le, kLength));
  Judge(t, s, k.Le_Hantei, "L_LeKigou", "L_LeHantei");
  // Letter, index and number of the named length all follow namesLe, so "L" with "e" always goes
  // with le and "l" with "w" with lw. L_LwHantei is a sign only and, like the other signs, gets no
  // colour.
  t.Add(Q("L_Lw"), F(lw, kLength))
      .Add(Q("L_LwHantei"), Verdict(s, k.Lw_Hantei == kTrue, "≦", "＞"))
      .Add(Q("IL_L"), namesLe ? "L" : "l")
      .Add(Q("IL_LSoeji"), namesLe ? "e" : "w")
      .Add(Q("L_TeityakuL"), F(namesLe ? le : lw, kLength));
  return t;
}

// Keeps forms without texts of their own in the table, so that they are registered like the rest.
// Rpt_Sayou1 is one of them and still receives a figure.
Texts None(const Sources&) { return {}; }

// The builder is a plain function pointer, so the lambdas in kForms cannot capture. They only fix
// the flags of a builder that several forms share.
struct Form {
  const char* name;
  Texts (*texts)(const Sources&);
};

// The single list of forms: lookup, ReportForms and both registrations run over it, in this order.
// A new form needs a row here and, if it has a figure, a branch in FormFigure.
const Form kForms[] = {
    {"Rpt_HyouTitle", Title},
    {"Rpt_HyouJyouken", Jyouken},
    {"Rpt_HyouYokoWaku", YokoWaku},
    {"Rpt_HyouKekkaList", KekkaList},
    {"Rpt_HyouKeijyouEnko", [](const Sources& s) { return Keijyou(s, {}); }},
    {"Rpt_HyouKeijyouKusabi", [](const Sources& s) { return Keijyou(s, {true, false}); }},
    {"Rpt_HyouKeijyouKusabiJyousai", [](const Sources& s) { return Keijyou(s, {true, true}); }},
    {"Rpt_Sayou1", None},
    {"Rpt_Sayou2Enko", [](const Sources& s) { return Sayou2(s, false); }},
    {"Rpt_Sayou2Kusabi", [](const Sources& s) { return Sayou2(s, true); }},
    {"Rpt_Sayou3", Sayou3},
    {"Rpt_Sayou4Jyousai", Sayou4},
    {"Rpt_JyuuryouEnko", JyuuryouEnko},
    {"Rpt_JyuuryouKusabi", [](const Sources& s) { return JyuuryouKusabi(s, false); }},
    {"Rpt_JyuuryouKusabiJyousai", [](const Sources& s) { return JyuuryouKusabi(s, true); }},
    {"Rpt_Jyuuryou", Jyuuryou},
    {"Rpt_PdSyousa1Enko", [](const Sources& s) { return PdSyousa1(s, false); }},
    {"Rpt_PdSyousa1Kusabi", [](const Sources& s) { return PdSyousa1(s, true); }},
    {"Rpt_PdSyousa2Enko", [](const Sources& s) { return PdSyousa2(s, false); }},
    {"Rpt_PdSyousa2Kusabi", [](const Sources& s) { return PdSyousa2(s, true); }},
    {"Rpt_PdSyousa3Enko", [](const Sources& s) { return PdSyousa3(s, false); }},
    {"Rpt_PdSyousa3Kusabi", [](const Sources& s) { return PdSyousa3(s, true); }},
    {"Rpt_PdSyousa4Minus", None},
    {"Rpt_WakuSayouKajyuEnko", [](const Sources& s) { return WakuSayou(s, false); }},
    {"Rpt_WakuSayouKajyuKusabi", [](const Sources& s) { return WakuSayou(s, true); }},
    {"Rpt_GTHippari1", None},
    {"Rpt_GTHippari1Enko", [](const Sources& s) { return GTHippari1(s, true); }},
    {"Rpt_GTHippari1Kusabi", [](const Sources& s) { return GTHippari1(s, false); }},
    {"Rpt_GTHippari1Model", None},
    {"Rpt_GTHippari2", GTHippari2},
    {"Rpt_GTHippari2Enko", GTHippari2Enko},
    {"Rpt_GTMasatu", GTMasatu},
};

// The comparison is exact, case included. The result points into the static table and stays valid;
// an unknown name gives null.
const Form* Find(std::string_view name) {
  for (const Form& f : kForms)
    if (name == f.name) return &f;
  return nullptr;
}

// Tells the harness's user that the pages have nothing to show.
void NoteCandidate() {
  // Only a message on stderr: the pages are still produced, with blanks and dashes.
  const std::string problem = CandidateProblem();
  if (!problem.empty()) std::fprintf(stderr, "harness: %s: the GT-frame pages print blanks and dashes\n", problem.c_str());
}

}  // namespace

const std::vector<std::string>& ReportForms() {
  // Built from the table on the first call. Later calls return the same vector, so the reference
  // may be kept.
  static const std::vector<std::string> forms = [] {
    std::vector<std::string> v;
    for (const Form& f : kForms) v.emplace_back(f.name);
    return v;
  }();
  return forms;
}

report::SectionTexts FormTexts(std::string_view form) {
  const Form* f = Find(form);
  // An unknown form yields an empty set without an error, so a misspelt name shows up only as a
  // page without its values. Current() runs anew on each call.
  return f ? f->texts(Current()) : report::SectionTexts();
}

FillFigure FormFigure(std::string_view form) {
  // Without a candidate the counts are no-values and thus outside 1 to 3, so these three forms
  // still name a file, the fallback figure. An empty file name is the mark of a form without a
  // figure.
  const Sources s = Current();
  if (form == "Rpt_Sayou1") return {"ImgKeijyou", "#ImgKeijyou#", SayouFigure(s.gt.DataTikei().KeijyouType != 0, s.k.nx, s.k.ny)};
  if (form == "Rpt_WakuSayouKajyuEnko") return {"ImageWaku", "#ImageWaku#", MemberLoadFigure(true, s.k.nx, s.k.ny)};
  if (form == "Rpt_WakuSayouKajyuKusabi") return {"ImageWaku", "#ImageWaku#", MemberLoadFigure(false, s.k.nx, s.k.ny)};
  return {};
}

std::string CandidateProblem() {
  // An empty result means that a candidate is there. Otherwise the text separates no choice at all
  // from a number that finds no entry: 7 in a list of 5 gives "the chosen candidate 7 is not among
  // the 5 of the list".
  const CDataGTFKekkaList& list = CurNori().DataGTFrame().DataKekkaList();
  if (CurNori().DataGTFrame().GETKekkaItem()) return {};
  if (list.selectNo == kNoValueInt16) return "no candidate is chosen";
  return "the chosen candidate " + std::to_string(list.selectNo) + " is not among the " + std::to_string(list.Count()) +
         " of the list";
}

namespace {

void Fill(report::Form& form, std::string_view name) {
  const FillFigure figure = FormFigure(name);
  if (!figure.file.empty()) {
    const QString path = shell::ProgramFolder() + QStringLiteral("\\Report\\") + QString::fromStdString(figure.file);
    // A picture that cannot be loaded raises std::runtime_error and must not keep the texts below
    // from being filled. Exceptions of other kinds pass on to the caller.
    try {
      form.Item(QString::fromStdString(figure.control)).Picture = report::LoadReportPicture(path);
    } catch (const std::runtime_error&) {
      // The box stays empty; the listing names the picture missing.
    }
  }
  // The qualifier is needed, because this function is itself named Fill.
  report::Fill(form, FormTexts(name));
}

}  // namespace

void WriteFormTexts(docout::WordPrintOut& out, std::string_view form) {
  // Opening comes first, because the texts and the picture go into the document that out then
  // holds. When the template does not open, nothing is written and no error is raised.
  if (!WordWriter::OpenThroughForm(out, report::WordTemplateOf(form))) return;
  report::Write(out, form, FormTexts(form));
  const FillFigure figure = FormFigure(form);
  // The bare file name is passed here, while the printed path in Fill puts the program's Report
  // folder in front of it.
  if (!figure.file.empty()) WordWriter::Picture(out, figure.placeholder, figure.file);
}

void RegisterFormFillers() {
  for (const Form& f : kForms) {
    // The lambda captures its own copy of the name, because it runs long after this loop has
    // ended. It reads no case data until it is called.
    const std::string name = f.name;
    report::RegisterSelfFill(QString::fromStdString(name), [name](report::Form& form) { Fill(form, name); });
  }
}

void RegisterSections() {
  // The fillers are registered from here, so a caller of RegisterSections need not call
  // RegisterFormFillers as well.
  RegisterFormFillers();
  for (const Form& f : kForms) {
    const std::string name = f.name;
    report::WordSectionWriter writer;
    if (name == "Rpt_HyouTitle")
      // The Word report writes its own site block in this place.
      writer = [](docout::WordPrintOut& out, int32_t) {
        NoteCandidate();
        PrintWordModule::WrdHeiyouHyouDai(out);
      };
    else
      writer = [name](docout::WordPrintOut& out, int32_t) {
        NoteCandidate();
        WriteFormTexts(out, name);
      };
    // On the print side the section itself only reports a missing candidate; the values arrive
    // through the filler registered for the form of the same name.
    report::RegisterSection(name, [](int32_t) { NoteCandidate(); }, writer);
  }
}

}  // namespace gtframe

namespace PrintWordModule6 {

// Word entry points by name, each bound to one form. They go straight to WriteFormTexts and so
// skip the NoteCandidate message that the registered sections give. The form name must match the
// table exactly, or the template is left without its values.
void WrdHyouJyouken(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouJyouken"); }
void WrdHyouYokoWaku(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouYokoWaku"); }
void WrdHyouKekkaList(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouKekkaList"); }
void WrdHyouKeijyouEnko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouKeijyouEnko"); }
void WrdHyouKeijyouKusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouKeijyouKusabi"); }
void WrdHyouKeijyouKusabiJyousai(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_HyouKeijyouKusabiJyousai"); }
// This form has no texts in the table; what gets written is its figure.
void WrdSayou1(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Sayou1"); }
void WrdSayou2Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Sayou2Enko"); }
void WrdSayou2Kusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Sayou2Kusabi"); }
void WrdSayou3(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Sayou3"); }
void WrdSayou4Jyousai(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Sayou4Jyousai"); }
void WrdJyuuryouEnko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_JyuuryouEnko"); }
void WrdJyuuryouKusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_JyuuryouKusabi"); }
void WrdJyuuryouKusabiJyousai(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_JyuuryouKusabiJyousai"); }
void WrdJyuuryou(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_Jyuuryou"); }
void WrdPdSyousa1Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa1Enko"); }
void WrdPdSyousa1Kusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa1Kusabi"); }
void WrdPdSyousa2Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa2Enko"); }
void WrdPdSyousa2Kusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa2Kusabi"); }
void WrdPdSyousa3Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa3Enko"); }
void WrdPdSyousa3Kusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa3Kusabi"); }
void WrdPdSyousa4Minus(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_PdSyousa4Minus"); }
// The function spells Kajyuu and the form Kajyu. The shorter spelling is the key in both the form
// table and FormFigure, so it must stay.
void WrdWakuSayouKajyuuEnko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_WakuSayouKajyuEnko"); }
void WrdWakuSayouKajyuuKusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_WakuSayouKajyuKusabi"); }
void WrdGTHippari1(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari1"); }
void WrdGTHippari1Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari1Enko"); }
void WrdGTHippari1Kusabi(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari1Kusabi"); }
void WrdGTHippari1Model(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari1Model"); }
void WrdGTHippari2(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari2"); }
void WrdGTHippari2Enko(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTHippari2Enko"); }
void WrdGTMasatu(docout::WordPrintOut& out) { gtframe::WriteFormTexts(out, "Rpt_GTMasatu"); }

}  // namespace PrintWordModule6
