#pragma once
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The character sets the counterparty windows' boxes take, applied to typed and
// pasted text alike; a control character never stays (KeyRules::withoutControls).
namespace CharFilter {
// Dropped by the register's text rule, the quick add and the SKB number:
// ! " # $ % ' * + : ; < = > ? @ [ \ ] ^ _ ` ~ and DEL.
QString textDropped();
// Dropped by the exchange and commodity names: codes 33-44, 58-64, 91-96, 123-127.
QString nameDropped();

QString filtered(const QString &text, const QString &dropped, bool upper);
QString onlyAllowed(const QString &text, const QString &allowed);

// A line edit: the dropped characters never arrive, letters become capitals.
void text(QLineEdit *edit, const QString &dropped, int maxLength);
// A line edit that takes only the given characters (digits and the extra ones).
void digits(QLineEdit *edit, const QString &extra, int maxLength);
// A several-line box (address): the text rule, a length limit, and Enter ignored:
// it adds no line and does not move. A pasted line break becomes a blank, as
// the value is stored on one line.
void address(QPlainTextEdit *edit, const QString &dropped, int maxLength);
} // namespace CharFilter
