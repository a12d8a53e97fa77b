// The whole reports of a case through the harness, both renderings side by
// side: the printed forms with their pages and heights, the Word templates
// and breaks, each as the run of the other's twins, and the forms that
// overlap on a page.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "report/harness/case_run.h"
#include "report/sections/section_texts.h"
#include "report/harness/render.h"
#include "report/sections/compiled_forms.h"
#include "report/sections/compiler/section_layout.h"

namespace report_test {

// The harness composes on A4: its WidthRatio.
inline const double kA4Ratio = 11906 / report::kTemplatePageWidth * 0.985;

inline harness::Crafting Set(std::vector<std::pair<std::string, std::string>> before) { return {std::move(before), {}, -1}; }

struct WholeReport {
  harness::RenderResult printed, word;
  // "page P FORM" and the y of each printed form.
  std::vector<std::string> pages;
  std::vector<int> ys;
  // The forms of pages (their index) that went on to a new sheet past the
  // body: Word flows on there and breaks not.
  std::vector<std::size_t> movedOn;
  // The Word templates and breaks: "WrdX.doc", "page break".
  std::vector<std::string> steps;
};

inline WholeReport RenderWhole(const QTemporaryDir& dir, const std::string& document, int16_t caseNo, int16_t design,
                               int32_t flag, const harness::Crafting& crafting = {}) {
  WholeReport r;
  for (const harness::Rendering rendering : {harness::Rendering::Printed, harness::Rendering::Word}) {
    harness::RenderRequest q;
    q.rendering = rendering;
    q.document = document;
    q.caseNo = caseNo;
    q.design = design;
    q.flag = flag;
    q.crafting = crafting;
    q.out = QDir(dir.path()).filePath(rendering == harness::Rendering::Word ? "r.docx" : "r.pdf").toStdString();
    q.programFolder = TARVO_PROGRAM_DIR;
    (rendering == harness::Rendering::Word ? r.word : r.printed) = harness::Render(q);
  }
  bool pastTheBody = false;
  for (const std::string& l : r.printed.plan) {
    if (l.rfind("moved ", 0) == 0 && l.find(" past the body ") != std::string::npos) pastTheBody = true;
    if (l.rfind("page ", 0) != 0) continue;
    if (pastTheBody) r.movedOn.push_back(r.pages.size());
    pastTheBody = false;
    r.pages.push_back(l.substr(0, l.find(" at ")));
    r.ys.push_back(std::stoi(l.substr(l.rfind(", ") + 2)));
  }
  for (const std::string& l : r.word.plan) {
    if (l.rfind("template ", 0) == 0) r.steps.push_back(l.substr(9));
    else if (l == "page break") r.steps.push_back(l);
  }
  return r;
}

// A printed form's name as its Word template is spelt; the design-load
// titles are Word's heading.
inline std::string WordTwin(std::string form) {
  form = form.substr(form.rfind(' ') + 1);
  static const std::map<std::string, std::string> spelt = {
      {"InsAnchorANorikeijyou", "WrdAnchorANoriKeijyou.doc"},
      {"InsAnchorBNorikeijyou", "WrdAnchorBNoriKeijyou.doc"},
      {"InsNoriKeijyouAnchor2A", "WrdNorikeijyouAnchor2A.doc"},
      {"InsAnchorBWakuJyuuryouTotal", "WrdAnchorBWakuJyuuryoTotal.doc"},
      {"InsHyouAnzenTitle", "WrdHyouAnzenKeisuuTitle.doc"},
      {"InsPrnNoriJyuryoY", "WrdPrnNoriJyuuryoY.doc"},
      {"InsYokoYukiNasi", "WrdYokoiYukiNasi.doc"},
      {"InsPlate", "WrdPrate.doc"},
      {"InsOrkSendanX", "WrdOrkSendanx.doc"},
      {"InsSekkeiAncFaiTitle", "WrdMidashi1.doc"},
      {"InsSekkeiAncTanTitle", "WrdMidashi1.doc"},
      {"InsSekkeiRockTitle", "WrdMidashi1.doc"},
      {"InsRHiki_Sime_Tan_PFsNo", "WrdRHiki_Sime_Tan_PFsNO.doc"}};
  if (const auto s = spelt.find(form); s != spelt.end()) return s->second;
  // A self-filling form by the template its section names (the limit-state
  // soil pages are spelt "Genki" in Word).
  if (form.rfind("Rpt_", 0) == 0) {
    const std::string named = report::WordTemplateOf(form);
    return named.empty() ? "Wrd" + form.substr(4) + ".doc" : named;
  }
  // The shapes with a surcharge, spelt as their plain twins.
  if (form.ends_with("W"))
    if (const auto s = spelt.find(form.substr(0, form.size() - 1)); s != spelt.end())
      return s->second.substr(0, s->second.size() - 4) + "W.doc";
  return "Wrd" + form.substr(3) + ".doc";
}

// The printed twins with a break at every page start but where a form went
// on past the body.
inline std::vector<std::string> PrintedRun(const WholeReport& r) {
  std::vector<std::string> run;
  std::string page;
  for (std::size_t i = 0; i < r.pages.size(); ++i) {
    const std::string& p = r.pages[i];
    const std::string number = p.substr(0, p.rfind(' '));
    const bool moved = std::find(r.movedOn.begin(), r.movedOn.end(), i) != r.movedOn.end();
    if (!page.empty() && number != page && !moved) run.push_back("page break");
    page = number;
    run.push_back(WordTwin(p));
  }
  return run;
}

// Word's steps, a break requested twice one break; the uniform-load
// heading and the note below a shear stress over its limit have no printed
// form of their own.
inline std::vector<std::string> WordRun(const WholeReport& r) {
  std::vector<std::string> run;
  for (const std::string& s : r.steps) {
    if (s == "WrdToubunpuKajyuu.doc" || s == "WrdOrkSendanComment.doc") continue;
    if (s == "page break" && (run.empty() || run.back() == "page break")) continue;
    run.push_back(s);
  }
  return run;
}

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The designed height of every form, in template twips.
inline const std::map<std::string, int>& FormHeights() {
  static const std::map<std::string, int> heights = [] {
    std::map<std::string, int> h;
    for (const sections::PrintModel& m : sections::ReadModelText(report::CompiledModelText())) {
      int bottom = 0;
      for (const sections::ModelControl& c : m.controls)
        bottom = std::max(bottom, c.kind == sections::ModelControl::Kind::Line ? std::max(c.top, c.height) : c.top + c.height);
      h[m.name.toStdString()] = bottom;
    }
    return h;
  }();
  return heights;
}

// On the pages holding a form `own` names: what overlaps the form above it
// or runs off the sheet, "page P FORM" for each.
template <typename Own>
std::vector<std::string> Overlaps(const WholeReport& r, Own own) {
  std::map<std::string, std::vector<std::tuple<int, int, std::string>>> pages;
  std::map<std::string, bool> owned;
  for (std::size_t i = 0; i < r.pages.size(); ++i) {
    const std::string page = r.pages[i].substr(0, r.pages[i].rfind(' '));
    const std::string form = r.pages[i].substr(r.pages[i].rfind(' ') + 1);
    const auto h = FormHeights().find(form);
    if (h == FormHeights().end()) return {"no height for " + form};
    pages[page].push_back({r.ys[i], r.ys[i] + static_cast<int>(std::lround(h->second * kA4Ratio)), form});
    owned[page] = owned[page] || own(form);
  }
  std::vector<std::string> found;
  for (auto& [page, spans] : pages) {
    if (!owned[page]) continue;
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
      if (std::get<1>(spans[i - 1]) > std::get<0>(spans[i])) found.push_back(page + " " + std::get<2>(spans[i]));
    if (std::get<1>(spans.back()) > 16838) found.push_back(page + " " + std::get<2>(spans.back()) + " runs off the sheet");
  }
  return found;
}

}  // namespace report_test
