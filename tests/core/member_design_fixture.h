// A plausible design case for the member-design tests: a 300 x 300 frame
// section (d 235, l1 200, bars 40 apart, cover 40), D10 stirrups in two legs,
// the allowable stresses of an 18 N/mm2 mortar and the limit-state factors
// of a 24 N/mm2 concrete. Written by our own code, values by hand.
#pragma once

#include <gtest/gtest.h>

#include "core/design_case.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"

class MemberDesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    IniModule::SetDefaultSettings();  // bar rows: 0 D10, 1 D13, 2 D16, ..., 11 D51
    KouhouType = kKouhouFukituke;
    CurNoriNo = 3;

    CDataNoriwaku& w = nori.DataNoriwaku();
    w.by = w.hy = 300;
    w.dy = 235;
    w.SpanY = 2;
    w.ly = 2.0;
    w.SpanX = 2;
    w.lx = 2.0;
    w.SuiheiAki = 40;
    w.MinKaburi = 40;
    w.l1Type = 1;
    w.l1y = 200;
    w.Hakonuki = 40;

    CDataMmtSdr& f = nori.DataMmtSdr();
    f.TateMmax = f.Mmax = 20;  // kN m
    f.TateSmax = f.Smax = 40;  // kN
    f.YokoMmax = 10;
    f.YokoSmax = 20;

    CDataKyodo& a = nori.DataKyodo();
    a.Kyodo = 18;
    a.Hippari = 180;
    a.Assyuku = 8;
    a.Sendan = 0.39;
    a.futyaku = 1.6;

    CDataStarrap& s = nori.DataStarrap();
    s.IsStarrap = kTrue;
    s.StarrapNo = 0;
    s.Honsuu = 2;
    s.KankakuMin = 100;
    s.KankakuMax = 300;
    s.IsMaxd = kFalse;
    s.Marume = 25;

    CDataSeinouKeisuu& k = nori.DataSeinouKeisuu();
    k.fck = 24;
    k.fyk = 345;
    k.fwyk = 295;
    k.Es = 200;
    k.Ec = 25;
    k.GanmaS = 1.0;
    k.GanmaC = {kNoValue, 1.3, 1.0};
    k.Ganmab = {kNoValue, 1.15, 1.3, 1.1, 1.3, 1.0};
    k.Ganmai = {kNoValue, 1.2, 1.0};
    k.Ganmaf = {kNoValue, 1.0, 1.0};
    k.Ganmaa = {kNoValue, 1.0, 1.0};
  }
  void TearDown() override { ResetSharedState(); }

  // Both designs of the current case, as the result page asks for them.
  void RunBothDesigns() {
    CalcDirtyFlags[CurNoriNo][kDirtyKekkaOuryoku] = -1;
    CalcDirtyFlags[CurNoriNo][kDirtyKekkaSeinou] = -1;
    Kekka().Cal_Kekka(nori.DataNoriwaku(), nori.DataMmtSdr(), nori.DataSeinouKeisuu(), nori.DataStarrap(),
                      nori.DataKyodo(), CurSyousaType);
  }

  CDataKekka& Kekka() { return nori.DataKekka(); }

  CNoriBase nori;
};
