// The unit weights of four kinds of material (moving soil mass, frame,
// in-frame filling, snow), each in the literature sets of SankouJyuuryo;
// kind 1 of the GT-frame method shows the GT-frame manual's set only.
// Select mode hands back the chosen entry's name, unit weight and remark.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "core/reference/reference_tables.h"
#include "reference/dlg_sankou_base.h"

class QLabel;
namespace ui {
class ComboBox;
}

class DlgSankouJyuuryo : public DlgSankouBase {
 public:
  explicit DlgSankouJyuuryo(QWidget* parent = nullptr);

  // Loads the dialog for a kind (0 to 3) in a mode (-1 edit); kousyu 1 is
  // the GT-frame method.
  void SetSankouMode(int16_t sen, int16_t Mode, int16_t kousyu);
  // Loads and shows it; after OK the chosen name, unit weight and remark
  // are copied out; -1 after OK.
  int16_t ShowForm(int16_t& sen, int16_t& Mode, int16_t& kousyu, double& Jyuryo, std::string& Title,
                   std::string& Bikou);

  // The pages' call: -1 with the chosen entry after OK, else 0 with the
  // arguments untouched.
  static int16_t Select(QWidget* owner, int16_t sen, int16_t kousyu, double& Jyuryo, std::string& Title,
                        std::string& Bikou);
  // The menu's call: the kind edited.
  static void Edit(QWidget* owner, int16_t sen, int16_t kousyu);

  int16_t Sen() const { return sen_; }
  int16_t Kousyu() const { return kousyu_; }
  int16_t ShownSet() const { return shownSet_; }
  bool IsGTFrameSet() const { return kousyu_ == 1 && sen_ == 1; }

  // The chosen entry.
  std::string Title;
  double Jyuryo = kNoValue;
  std::string Bikou;

  ui::Spread* ssJyuuryo;
  QLabel* LblBunken;
  ui::ComboBox* ComboBunken;

 protected:
  bool AcceptOK() override;
  bool CheckLeftCell(int col, int row) override;

 private:
  void ComboBunken_Click();
  void ShowSet();
  void LayOutSnow();

  int16_t sen_ = 0;
  int16_t kousyu_ = 0;
  int16_t shownSet_ = 0;
  // [set][row][column]: name, unit weight, remark as last accepted.
  std::array<std::array<std::array<QString, 3>, kJyuuryoRowCount>, kJyuuryoSourceCount> kept_;
  bool loading_ = false;  // the list filled by the load, not chosen
};
