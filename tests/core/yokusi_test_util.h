// Every field of the stability data as one list, for the tests that must
// see that nothing changed, that nothing is infinite, or that a copy
// carries every result.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/data_yokusi.h"

// The results of the restraint force and of the reinforcement, in
// declaration order.
template <class Y, class F>
void ForEachYokusiResult(Y& y, F f) {
  for (auto* a : {&y.wt, &y.Wces, &y.Wces_Dash})
    for (auto& v : *a) f(v);
  for (auto* a : {&y.Wc, &y.Wcy, &y.Wcx, &y.We, &y.Ws, &y.Wsk, &y.YukiRitu})
    for (auto& v : *a) f(v);
  for (auto* v : {&y.FsT, &y.Fs_Dash}) f(*v);
  for (auto* a : {&y.TT, &y.nn, &y.ll, &y.TT_Plan, &y.NN_Plan, &y.TT_Dash, &y.NN_Dash})
    for (auto& v : *a) f(v);
  for (auto* v : {&y.TotalT, &y.TotalN, &y.TotalL, &y.TotalT_Dash, &y.TotalN_Dash, &y.Pt, &y.Tm, &y.Pr, &y.beta})
    f(*v);
}

inline std::vector<double> YokusiFields(const CDataYokusi& y) {
  std::vector<double> v{y.PFs,    y.senFs,   y.senCFai,    y.fs,          y.C,         y.Thita,
                        y.Suihei, y.Alpha,   y.Fai,        y.TanFai,      y.TeigenKeisuu, y.myu,
                        y.S1,     y.S2,      y.S3,         y.HokyougoFs,  double(y.Dansuu), double(y.senFai),
                        double(y.senYokusi), double(y.senAnzen), double(y.KentouType)};
  ForEachYokusiResult(y, [&](double r) { v.push_back(r); });
  for (int16_t n : y.WakuNy) v.push_back(n);
  for (int16_t n : y.WakuNx) v.push_back(n);
  return v;
}

// Every result of the restraint force (Pr and the reinforcement's Pt, Tm
// and beta among them) set to `value`, the member counts to 7.
inline void FillYokusiResults(CDataYokusi& y, double value) {
  ForEachYokusiResult(y, [&](double& r) { r = value; });
  y.WakuNy.fill(7);
  y.WakuNx.fill(7);
}
