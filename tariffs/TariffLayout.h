#pragma once
#include "tariffs/NumberBox.h"

#include <QList>
#include <QString>

// What the tariff window shows on each of its seven tabs: the captions with
// the boxes they label, the ladders of the two scales. The rows a box writes
// come from TariffRows; this table holds only what the window adds to them.
namespace TariffLayout {

// A line of a rate table: its number, caption and box (-1: a heading line
// whose sub-lines carry the boxes).
struct Line
{
    QString no;
    QString caption;
    int box = -1;
};

// A layer of a scale: its lower-bound box, upper-bound box (-1 for the fifth
// layer) and rate box.
struct Layer
{
    int lower, upper, rate;
};

struct Tab
{
    int pasal;
    QString caption; // "Pasal &4 (2)"
    QString group;   // "txtPs4"
    QList<Line> lines;
    QList<Layer> ladder;      // Pasal 17 and Pasal 21
    QList<Line> computedBy17; // the list under the Pasal 17 scale
};

const QList<Tab> &tabs(); // tab order: 4, 15, 17, 21, 22, 23, 26
const Tab &tabOf(int pasal);
int tabIndex(int pasal);

// The name of box i of an array: "txtPs4(0)".
QString boxName(const QString &group, int index);
inline const char *Koperasi = "txtKoperasi";

NumberBox::Kind kindOf(int pasal, int box);
// The first bound of a ladder (no check against a box before it).
bool isFirstBound(int pasal, int box);
// Rate boxes shipped at 0 %, which accept 0.
bool acceptsZero(int pasal, int box);
// The article as messages name it ("Pasal 4 ayat (2)", "Pasal 22").
QString articleName(int pasal);
// What a message calls the box: its caption, or the layer and side of a bound.
QString boxCaption(int pasal, int box);

// The bound boxes that LAPISAN_0..9 are read from and shown in: the lower
// bound of each layer; the upper bound of the layer before shows the same.
struct BoundBox
{
    int pasal, lower, upperBefore; // upperBefore -1 for the first layer
};
QList<BoundBox> boundBoxes(); // ten, in column order

} // namespace TariffLayout
