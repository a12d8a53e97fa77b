// A fresh document whose placeholder pages (tests/support) record every page call into
// one log, as text ("frmGanma.SetData(Jyuuryo, none, Noriwaku)"); each test file
// adds its stages to the same log with a recording stage runner.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <map>
#include <string>
#include <vector>

#include "cases/case_factory.h"
#include "cases/stage_runner.h"
#include "core/noribase_list.h"
#include "core/shared_state.h"
#include "core/working_set.h"
#include "shell/document_file.h"
#include "shell/pages.h"
#include "shell/shell_helpers.h"
#include "tests/support/placeholder_page.h"

namespace steptest {

using Log = std::vector<std::string>;

// Puts each stage's name into the log while it is the controllers' runner.
class RecordingStages : public StageRunner {
 public:
  using Namer = std::string (*)(Stage stage, int16_t syousaType);
  RecordingStages(Log& log, Namer name) : log_(log), name_(name) { SetStageRunner(this); }
  ~RecordingStages() override { SetStageRunner(nullptr); }
  void Run(Stage stage, CNoriBase&, int16_t syousaType) override { log_.push_back(name_(stage, syousaType)); }

 private:
  Log& log_;
  Namer name_;
};

// The twins of the rock-bolt and ground-anchor cases.
inline int16_t TwinOf(int16_t caseNo) {
  static const std::map<int16_t, int16_t> twins = {{4, 5},   {5, 4},   {6, 7},   {7, 6},   {8, 9},
                                                   {9, 8},   {11, 12}, {12, 11}, {13, 14}, {14, 13},
                                                   {15, 16}, {16, 15}, {18, 19}, {19, 18}};
  auto it = twins.find(caseNo);
  return it == twins.end() ? int16_t{-1} : it->second;
}

class StepFixture : public testing::Test {
 protected:
  void SetUp() override {
    testpages::UsePlaceholderPages();
    ResetSharedState();
    MainModule2::CreateDesignCases();
    FileModule::NewDocument();
    pages_.listener = [this](const shell::PageCall& c) { Record(c); };
    pages_.checkAnswer = [](const std::string&) { return int16_t{0}; };
  }
  void TearDown() override {
    MainModule2::UnloadSubForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainModule2::ReleaseDesignCases();
    for (auto& list : KouhouLists) list.reset();
    ResetSharedState();
  }

  void Record(const shell::PageCall& c) {
    calls_.push_back(c);
    log_.push_back(Text(c));
  }
  void Clear() {
    log_.clear();
    calls_.clear();
  }
  // Case n current under a method; the log starts empty.
  CNoriBase& Use(int16_t caseNo, int16_t method) {
    CurNoriNo = caseNo;
    KouhouType = method;
    Clear();
    return *NoriArray[static_cast<std::size_t>(caseNo)];
  }
  // Goes to a step from no page and forgets what that did.
  void OpenStep(CNoriBase& nori, int16_t step, int16_t st = 0) {
    nori.ShowForm(-1, step, st, st, -1);
    Clear();
  }
  // The first recorded SetData of a form.
  const shell::PageCall* SetDataOf(const std::string& form) const {
    for (const shell::PageCall& c : calls_)
      if (c.form == form && c.op == "SetData") return &c;
    return nullptr;
  }

  // The current case's objects by name; "Twin" is its twin's terrain.
  std::string Name(const void* p) const {
    if (!p) return "none";
    const CNoriBase& n = CurNori();
    const std::map<const void*, std::string> names = {
        {&n.DataGenba(), "Genba"},         {&n.DataTikei(), "Tikei"},       {&n.DataNoriwaku(), "Noriwaku"},
        {&n.DataJyuuryo(), "Jyuuryo"},     {&n.DataHaiti(), "Haiti"},       {&n.DataYokusi(), "Yokusi"},
        {&n.DataKajyu(), "Kajyu"},         {&n.DataRockbolt(), "Rockbolt"}, {&n.DataAnchor(), "Anchor"},
        {&n.DataTeityaku(), "Teityaku"},   {&n.DataSyousa(), "Syousa"},     {&n.DataMmtSdr(), "MmtSdr"},
        {&n.DataKyodo(), "Kyodo"},         {&n.DataAncBar(), "AncBar"},     {&n.DataPlate(), "Plate"},
        {&n.DataKekka(), "Kekka"},         {&n.DataStarrap(), "Starrap"},   {&n.DataSeinouKeisuu(), "Seinou"},
        {&n.DataKekka().KekkaKaniFukituke, "KaniFukituke"},
        {&n.DataKentou(), "Kentou"},       {&n.DataGTFrame().DataKeisuu(), "GTFKeisuu"},
        {&n.DataGTFrame().DataHaiti(), "GTFHaiti"},
        {&n.DataGTFrame().DataTikei().EnkoHoukai, "EnkoHoukai"},
        {&n.DataGTFrame().DataTikei().NorikataHoukai, "NorikataHoukai"}};
    // DataGTFrame shares its address with its terrain, DataWakuInf with the
    // width: tests of those compare the objects themselves.
    auto it = names.find(p);
    if (it != names.end()) return it->second;
    const int16_t twin = TwinOf(CurNoriNo);
    if (twin >= 0 && p == &NoriArray[static_cast<std::size_t>(twin)]->DataTikei()) return "Twin";
    return "?";
  }
  std::string Text(const shell::PageCall& c) const {
    if (c.op == "SetData" || c.op == "GetData") {
      std::string s = c.form + "." + c.op + "(";
      for (int f : c.flags) s += std::to_string(f) + ", ";
      for (std::size_t i = 0; i < c.objects.size(); ++i) s += (i ? ", " : "") + Name(c.objects[i]);
      return s + ")";
    }
    if (c.op == "Focus") return "Focus " + c.form + "." + c.control;
    return c.op + (c.form.empty() ? "" : " " + c.form);
  }

  Log log_;
  std::vector<shell::PageCall> calls_;
  shell::PageRecorder pages_;
};

}  // namespace steptest
