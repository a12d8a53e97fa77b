// What a report composes, listed as it is composed: the page plan and the
// values of every printed form the page engine draws, and of every Word
// section the document-output library writes. The tools print them, the
// tests compare them with their snapshots; whatever composed the report
// (a tool or the program's own report buttons).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "docout/word_print_out.h"
#include "report/harness/render.h"
#include "report/print/engine/cprint.h"

namespace harness {

// The lines of one section, each with its placeholder, put in the order
// the placeholders stand; lines repeated in a row are listed once.
struct SectionLines {
  std::vector<std::string> order;
  std::vector<std::pair<std::string, std::string>> lines;  // placeholder, line

  void AppendTo(std::vector<std::string>& out) const;
};

// Listens to the page engine while it lives.
class PrintedListing : public DrawFrmObserver {
 public:
  PrintedListing() { CurrentDrawFrmObserver = this; }
  ~PrintedListing() override { CurrentDrawFrmObserver = nullptr; }
  PrintedListing(const PrintedListing&) = delete;
  PrintedListing& operator=(const PrintedListing&) = delete;

  void FormDrawn(const print::PageSurface& ctlVs, const report::Form& frm, int16_t left, int16_t top) override;
  void FormMoved(const print::PageSurface& ctlVs, const report::Form& frm, int16_t from, int16_t to,
                 const QString& below) override;

  std::vector<std::string> plan;
  std::vector<std::string> fields;
  std::vector<RenderResult::Placed> placed;
  int firstPage = 0;  // the page of the first form drawn, from 1
};

// Listens to one Word report as its settings' observer.
class WordListing : public docout::WordOutObserver {
 public:
  void TemplateOpened(const std::string& name, const std::string& text) override;
  void TemplateFailed(const std::string& name) override;
  void TextSet(const std::string& placeholder, const std::string& text, const std::string& color,
               int32_t result) override;
  void PictureSet(const std::string& placeholder, const std::string& file, int32_t result) override;
  void SectionFlushed(const std::string& text) override;
  void Layout(const std::string& what) override { plan.push_back(what); }

  std::vector<std::string> plan;
  std::vector<std::string> fields;
  std::string missing;  // the first template that could not be opened

 private:
  std::string key_;
  SectionLines section_;
  bool open_ = false;
};

}  // namespace harness
