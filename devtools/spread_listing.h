// Every grid of a form, cell by cell, as lines a test or a person can
// compare: `form/grid (col,row) "text"`, header cells by their negative
// rows, ` fore=N` when the text colour is not black, then the hidden rows
// and columns. Grids the form hides are left out. A form with a strip of
// several tabs is listed once per tab, each block headed by
// `form tab N "caption"`.
#pragma once

#include <QStringList>

class QWidget;

QStringList ListSpreads(QWidget& form);
