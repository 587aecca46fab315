#pragma once
#include "common/ChildWindow.h"

#include <QHash>

class NpwpEdit;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// What the header of a window of typed boxes needs: the child window, the
// classes of the boxes it keeps, and its text boxes kept by their index as the
// window names them (txtFld(3), Txt_Aktivasi(5)).
using IndexedBoxes = QHash<int, QLineEdit *>;
