#include "core/data/data_mmtsdr.h"

#include <initializer_list>

void CDataMmtSdr::InitData() {
  for (double* v : {&TateM1, &TateS1, &TateM2, &TateS2, &TateMmax, &TateSmax,          //
                    &YokoM1, &YokoS1, &YokoM2, &YokoS2, &YokoMmax, &YokoSmax,          //
                    &Mmax, &Smax,                                                      //
                    &TateM1_2, &TateS1_2, &TateM2_2, &TateS2_2,                        //
                    &YokoM1_2, &YokoS1_2, &YokoM2_2, &YokoS2_2})
    *v = kNoValue;
}

void CDataMmtSdr::Copy(const CDataMmtSdr& vData) {
  TateM1 = vData.TateM1;
  TateS1 = vData.TateS1;
  TateM2 = vData.TateM2;
  TateS2 = vData.TateS2;
  TateMmax = vData.TateMmax;
  TateSmax = vData.TateSmax;
  YokoM1 = vData.YokoM1;
  YokoS1 = vData.YokoS1;
  YokoM2 = vData.YokoM2;
  YokoS2 = vData.YokoS2;
  YokoMmax = vData.YokoMmax;
  YokoSmax = vData.YokoSmax;
  Mmax = vData.Mmax;
  Smax = vData.Smax;
  TateM1_2 = vData.TateM1_2;
  TateS1_2 = vData.TateS1_2;
  TateM2_2 = vData.TateM2_2;
  TateS2_2 = vData.TateS2_2;
  YokoM1_2 = vData.YokoM1_2;
  YokoS1_2 = vData.YokoS1_2;
  YokoM2_2 = vData.YokoM2_2;
  YokoS2_2 = vData.YokoS2_2;
}
