// The printed reports of the GT-frame cases: case 20 (circular collapse in
// the middle of the slope) and case 21 (planar collapse from the shoulder).
// Every page is made of self-filling forms, stacked by the heights they
// report; the short report is the summary and the collapse shape.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/gtframe_chapters.h"
#include "report/print/engine/prn_script.h"

struct SeqArgs;

// Both scripts walk their case's page rows
// (report/chapters/gtframe_chapters.h), as the Word classes do.
class CPrnGTFrameBase : public CPrnScript {
 public:
  void DrawReport(print::PageSurface& ctlVs, int16_t InsFlg, int16_t intPage) final;

 protected:
  virtual std::span<const gtframe_chapters::Row> Chapters() const = 0;
  // "Enko" or "Kusabi": the ending of the forms that differ by collapse.
  virtual const char* Shape() const = 0;
};

class CPrnGTFrameEnko final : public CPrnGTFrameBase {
 protected:
  std::span<const gtframe_chapters::Row> Chapters() const override { return gtframe_chapters::Enko(); }
  const char* Shape() const override { return "Enko"; }
};

class CPrnGTFrameKusabi final : public CPrnGTFrameBase {
 protected:
  std::span<const gtframe_chapters::Row> Chapters() const override { return gtframe_chapters::Kusabi(); }
  const char* Shape() const override { return "Kusabi"; }
};
