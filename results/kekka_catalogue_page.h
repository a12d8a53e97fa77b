// What the result pages of the catalogue frames (soil-crete, easy-shelf,
// RT frame) share: the conditions grid, the results grid in its frame, the
// construction example, the information panel with its check box, the
// separator lines and the report buttons, and how they are laid out when
// the page is resized. The page computes nothing; each twin fills its grids.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "results/web_panel.h"

class QGroupBox;
class QPushButton;
class CDataTikei;

namespace ui {
class CheckBox;
class Label;
class Line;
class PictureBox;
class Spread;
}  // namespace ui

class KekkaCataloguePage : public QWidget {
 public:
  static constexpr const char* kNotReady =
      "計算条件が未入力のため、計算結果がありません。条件を見直してください。";

  // Report buttons on or off.
  void PrintKekkaButtonEnabled(bool enabled);
  // Fills the page from the objects it was given.
  void Fill();
  // The page sized in twips: browser and lines follow.
  void ResizeTwips(int widthTwips, int heightTwips);

  void ChkInternet_Click();
  void CmdPreview_Click(int index);
  void CmdWord_Click(int index);
  // The wait window's cancel: the running Word report ends.
  void CancelPrint();
  void objWaitForm_OnCancelButtonClicked();

  ui::Spread* SpdJyouken;
  ui::Spread* SpdKekka;
  QGroupBox* Frame1;
  ui::PictureBox* Picture1;
  ui::Label* LabelSekourei;  // "（施工例）", soil-crete only
  ui::CheckBox* ChkInternet;
  std::unique_ptr<results::WebPanel> WebBrowser;
  ui::Line* Line1;
  ui::Line* Line2;
  std::array<QPushButton*, 2> CmdPreview;
  std::array<QPushButton*, 2> CmdWord;
  // Geometry of the browser in twips (left, top, width, height).
  QRect BrowserTwips() const;

 protected:
  KekkaCataloguePage(QWidget* parent, const char* name, const char* frameCaption, const char* webPath);
  void resizeEvent(QResizeEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  virtual bool HasData() const = 0;
  virtual void SetSpreadJyouken() = 0;
  virtual void SetSpreadKekka() = 0;
  virtual bool IsPrintReady() const = 0;

  // Conditions rows 4 to 7 by the case, from the terrain; returns false
  // for a case the table does not know (the template stays).
  enum class ShapeTable { SoilCrete, RTFrame, EasyShelf };
  bool SetShapeRows(const CDataTikei& tikei, ShapeTable table);

 private:
  bool Ready();
  std::unique_ptr<results::WebInfo> web_;
  QWidget* content_;  // the grids, the picture and the buttons
  QRect browserTwips_;
};
