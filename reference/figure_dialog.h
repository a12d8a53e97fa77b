// What the two small dialogs beside a terrain figure share (the slip angle
// and the layer thickness put into a page): a read-only value box, the
// figure, and OK / Cancel below the values with the figure on the right.
#pragma once

#include <QString>
#include <initializer_list>

class QDialog;
class QPushButton;
class QWidget;
namespace ui {
class ImText;
class PictureBox;
}  // namespace ui

namespace reference {

// A computed value shown read-only: pale grey, right-aligned, 70 px wide.
ui::ImText* MakeValueBox(const QString& name, QWidget* parent);
// The terrain figure: 360 × 260 px with a border.
ui::PictureBox* MakeFigure(const QString& name, QWidget* parent);
// Makes OK and Cancel (Cancel rejects) and lays the dialog out at a fixed
// size: `left` top-down, the buttons below, the figure on the right.
void LayOutBesideFigure(QDialog& dialog, std::initializer_list<QWidget*> left, QPushButton*& ok,
                        QPushButton*& cancel, QWidget* figure);

}  // namespace reference
