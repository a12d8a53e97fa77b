// The base of every report script: it owns a plain page engine and forwards
// the scaling, the page counters, DrawCorrect and DrawFrm to it, but keeps
// its own origin (Left, Top), which the plain engine cannot store.
// A script implements DrawReport.
#pragma once

#include <memory>

#include "report/print/engine/cprint.h"

class CPrnScript : public CPrint {
 public:
  CPrnScript() : engine_(std::make_unique<CPrint>()) {}

  void DrawFrm(print::PageSurface& ctlVs, report::Form*& frm, int16_t intScLeft, int16_t intScTop) override {
    engine_->DrawFrm(ctlVs, frm, intScLeft, intScTop);
  }
  void DrawCorrect(print::PageSurface& ctlVs) override { engine_->DrawCorrect(ctlVs); }

  double CharRatio() const override { return engine_->CharRatio(); }
  void SetCharRatio(double value) override { engine_->SetCharRatio(value); }
  double WidthRatio() const override { return engine_->WidthRatio(); }
  void SetWidthRatio(double value) override { engine_->SetWidthRatio(value); }
  double HeightRatio() const override { return engine_->HeightRatio(); }
  void SetHeightRatio(double value) override { engine_->SetHeightRatio(value); }
  int16_t CurPage() const override { return engine_->CurPage(); }
  void SetCurPage(double value) override { engine_->SetCurPage(value); }
  int16_t PrintPage() const override { return engine_->PrintPage(); }
  void SetPrintPage(double value) override { engine_->SetPrintPage(value); }

  std::optional<int16_t> Left() const override { return left_; }
  void SetLeft(double value) override { left_ = ToPrintInteger(value); }
  std::optional<int16_t> Top() const override { return top_; }
  void SetTop(double value) override { top_ = ToPrintInteger(value); }

  // The engine the chapter sequencers draw with.
  CPrint& Engine() { return *engine_; }

 private:
  std::unique_ptr<CPrint> engine_;
  int16_t left_ = kNoValueInt16;
  int16_t top_ = kNoValueInt16;
};
