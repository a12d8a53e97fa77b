/*
 * Fills a bolt layout from the frame's dimensions, then derives the stability data's bolt spacing
 * and row count from that layout.
 */
#include "core/data/haiti_from_frame.h"

void SetHaitiFromFrame(const CDataNoriwaku& waku, bool withSecond, FrameBoltRows rows, CDataHaiti& haiti,
                       CDataYokusi& yokusi) {
  // Without withSecond the second layout keeps its earlier values.
  if (withSecond) {
    haiti.lpy2 = waku.ly2;
    haiti.lpx2 = waku.lx2;
    haiti.lpa2 = waku.La2;
    haiti.lpb2 = waku.lb2;
    haiti.lpc2 = waku.lc2;
    haiti.lpd2 = waku.ld2;
    haiti.ny2 = waku.GetNy2();
    haiti.nx2 = waku.GetNx2();
  }
  haiti.lpy = waku.ly;
  haiti.lpx = waku.lx;
  haiti.lpa = waku.la;
  haiti.lpb = waku.lb;
  haiti.lpc = waku.lc;
  haiti.lpd = waku.ld;
  haiti.ny = waku.GetNy();
  haiti.nx = waku.GetNx();

  // Called on haiti, so the copying above has to be finished first.
  yokusi.Suihei = haiti.Cal_Suihei();
  switch (rows) {
    case FrameBoltRows::Members:
      yokusi.Dansuu = haiti.ny;
      break;
    case FrameBoltRows::Layout:
      yokusi.Dansuu = haiti.Cal_Dansuu();
      break;
    case FrameBoltRows::BothLayouts:
      yokusi.Dansuu = haiti.Cal_Dansuu2();
      break;
  }
}
