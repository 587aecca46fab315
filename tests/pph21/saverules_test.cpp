// What each certificate form of the family refuses, its record, its window
// (typed into and saved) and the import refuse in the window's words.
#include "tests/support/SaveRules.h"
#include "tests/support/TestRegistry.h"

#include "pph21/Register.h"

class Pph21SaveRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph21Windows(); } // again: a test before may have taken some away
    void refusedAlike_data() { SaveRules::addRows(21); }
    void refusedAlike() { SaveRules::check(21); }
};

ZZ_TEST(Pph21SaveRulesTest)
#include "saverules_test.moc"
