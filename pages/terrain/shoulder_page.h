// What the frame-only collapses at the slope shoulder share: the slope
// pair ※1, the slope height and length ※2, the collapse height and length
// ※3 with the slip-surface gradient α, the frame-only surcharge and the
// shoulder options. The four shapes add to it:
//  - case 10 (frmTikeiJyobuSyamen): an upper slope β above the shoulder;
//  - case 23 (frmTikeiJyobuSyamenT): β, the wedge's width B1 and depth Hd1;
//  - case 3 (frmTikeiNorikata): the depth L2 behind the shoulder;
//  - case 22 (frmTikeiNorikataT): the wedge's width B and depth Hd.
// Cases 10 and 3 show the collapse depth square to the face and ask before
// it goes beyond 1.5 m; Cancel brings back what was typed before.
#pragma once

#include "pages/terrain/terrain_page.h"
#include "shell/page_contract.h"

class QGroupBox;
class QPushButton;
class UCtrlJyousaiFrame;

class ShoulderPage : public TerrainPage {
 public:
  enum class Shape { UpperSlope, UpperSlopeWedge, Straight, Wedge };

  ui::ImText* imH1;
  ui::ImText* imL1;
  ui::ImText* imAlpha;
  std::array<ui::Label*, 2> LabKome2{};  // ※3 of H1 and of L1
  ui::ImText* imBeta = nullptr;          // the upper-slope pages
  ui::ImText* imL2 = nullptr;            // case 3
  ui::ImText* imB1 = nullptr;            // the wedges
  ui::ImText* imHd1 = nullptr;
  QGroupBox* FrameInput = nullptr;  // the input method, all but case 10
  ui::OptionArray OptInput;
  // The depth square to the face, cases 10 and 3.
  QLabel* LblFukasa = nullptr;
  QPushButton* CmdFukasa = nullptr;
  ui::FlatButton* CmdKaisetu1 = nullptr;
  ui::FlatButton* CmdKaisetu2 = nullptr;  // case 3
  UCtrlJyousaiFrame* JyousaiFrame;

  void OptInput_Click(int index);
  void CmdFukasa_Click();

 protected:
  ShoulderPage(const char* formName, const char* caption, Shape shape, QWidget* parent);

  void Fill(CDataTikei& vData);
  void Take(CDataTikei& vData) { Commit(vData); }
  int16_t Check();

  void DrawPicture() override;

 private:
  bool HasDepthStep() const { return shape_ == Shape::UpperSlope || shape_ == Shape::Straight; }
  bool Wedge() const { return shape_ == Shape::UpperSlopeWedge || shape_ == Shape::Wedge; }
  void Load();

  void LeaveSlope(bool ratio);
  void LeaveSlopeSize(bool height);
  void LeaveCollapse(bool height);
  void LeaveAlpha();
  void LeaveBeta();
  void LeaveShape(ui::ImText& box, const page::BoxFacts& facts, double& stored);

  void RecalcHoukai();
  void RecalcSuberi();
  void RecalcFromAlpha();

  // The depth step after an edit of the slope, the collapse or α; `left`
  // is the box the user left.
  void DepthStep(ui::ImText* left);
  // Shows the depth; true when it is beyond 1.5 m.
  bool UpdateFukasaLabel();
  void SaveUndoValues();
  void RestoreUndoValues();

  Shape shape_;
  bool filling_ = false;
  const page::BoxFacts* facts_B1_ = nullptr;
  const page::BoxFacts* facts_Hd1_ = nullptr;
  struct Undo {
    int16_t senKoubai, senHL1;
    double L1, L2, koubaiHi, thita0, Alpha, H1;
  } undo_{};
};
