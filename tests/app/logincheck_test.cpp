/*
 * Checks CheckLogin against user rows written straight into the database: the outcome, the name it
 * hands back, the stored password after the call and the rights that come with it. A data table
 * holds the single-call cases, each run with one user budi whose stored password, status and typed
 * input vary. The helpers reach the database through a cDataGateway built without arguments, so
 * every test creates its TestDb before it adds a row. The later tests cover a typed hash, effects
 * over several calls and rights of more than one user.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/LoginCheck.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"

#include <QTest>

// Needed so that an Outcome can be a column type for addColumn and QFETCH. It stands outside the
// unnamed namespace because the macro must be used at global scope.
Q_DECLARE_METATYPE(LoginCheckResult::Outcome)

namespace {
// A stored password: "hash:<pw>" stores the hash of <pw>, "null" no value,
// anything else that very text.
QVariant storedForm(const QString &form)
{
    // The typed null reaches the table as SQL NULL, which is a different case from an empty stored
    // password.
    if (form == QLatin1String("null"))
        return QVariant(QMetaType(QMetaType::QString));
    if (form.startsWith(QLatin1String("hash:")))
        return PasswordHash::hash(form.mid(5));
    return form;
}

// Password and status are QVariant so that a case can store NULL in either column.
void addRow(const QString &name, const QVariant &upwd, const QVariant &aktif)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES (?, ?, ?)"), {name, upwd, aktif});
}

QString storedOf(const QString &name)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT UPWD FROM tUserRArIvad WHERE UNAME = ?"), {name}).toString();
}
} // namespace

class LoginCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("aktif");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<LoginCheckResult::Outcome>("outcome");
        QTest::addColumn<QString>("userName");
        const QVariant A = QStringLiteral("A");
        const QVariant none = QVariant(QMetaType(QMetaType::QString));
        using R = LoginCheckResult;
        QTest::newRow("hash") << "hash:Rahasia1" << A << "budi"
                              << "Rahasia1" << R::Accepted << "budi";
        // Differs from the stored password only in its first letter, so the compare with a hash
        // must heed letter case.
        QTest::newRow("hash, wrong password") << "hash:Rahasia1" << A << "budi"
                                              << "rahasia1" << R::Refused << "budi";
        QTest::newRow("plain") << "Rahasia1" << A << "budi"
                               << "Rahasia1" << R::Accepted << "budi";
        QTest::newRow("plain, wrong case") << "Rahasia1" << A << "budi"
                                           << "RAHASIA1" << R::Refused << "budi";
        QTest::newRow("null password, empty typed") << "null" << A << "budi"
                                                    << "" << R::Refused << "budi";
        // The typed word equals the marker in the first column, but storedForm has turned that
        // marker into NULL, so there is no text to match.
        QTest::newRow("null password, text typed") << "null" << A << "budi"
                                                   << "null" << R::Refused << "budi";
        QTest::newRow("empty stored, empty typed") << "" << A << "budi"
                                                   << "" << R::Accepted << "budi";
        QTest::newRow("hash of empty, blanks typed") << "hash:" << A << "budi"
                                                     << "   " << R::Accepted << "budi";
        // Both inputs are trimmed, yet the name keeps its typed letter case: "  Budi " comes back
        // as "Budi", not as the stored "budi".
        QTest::newRow("blanks around name and password") << "hash:Rahasia1" << A << "  Budi "
                                                         << " Rahasia1  " << R::Accepted << "Budi";
        QTest::newRow("name in other letter case") << "hash:Rahasia1" << A << "BUDI"
                                                   << "Rahasia1" << R::Accepted << "BUDI";
        QTest::newRow("empty name") << "hash:Rahasia1" << A << ""
                                    << "Rahasia1" << R::EmptyName << "";
        QTest::newRow("blank name") << "hash:Rahasia1" << A << "   "
                                    << "Rahasia1" << R::EmptyName << "";
        // The name begins with the stored one; only a match of the whole name counts.
        QTest::newRow("unknown name") << "hash:Rahasia1" << A << "budiman"
                                      << "Rahasia1" << R::Refused << "budiman";
        QTest::newRow("disabled") << "hash:Rahasia1" << QVariant(QStringLiteral("T")) << "budi"
                                  << "Rahasia1" << R::Inactive << "budi";
        QTest::newRow("no status") << "hash:Rahasia1" << none << "budi"
                                   << "Rahasia1" << R::Inactive << "budi";
        // Status X is let in while T and NULL are not, so a check for A alone would break this
        // case.
        QTest::newRow("other status") << "hash:Rahasia1" << QVariant(QStringLiteral("X")) << "budi"
                                      << "Rahasia1" << R::Accepted << "budi";
        // The password is judged before the status: a wrong one gives Refused, not Inactive, so
        // the state of an account is told only to someone who knows its password.
        QTest::newRow("disabled, wrong password") << "hash:Rahasia1" << QVariant(QStringLiteral("T")) << "budi"
                                                  << "salah" << R::Refused << "budi";
    }

    void table()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, aktif);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(LoginCheckResult::Outcome, outcome);
        QFETCH(QString, userName);
        TestDb db;
        addRow(QStringLiteral("budi"), storedForm(stored), aktif);
        const LoginCheckResult r = CheckLogin(name, password);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.name, userName);
    }

    void hashTextIsNoPassword()
    {
        TestDb db;
        const QString h = PasswordHash::hash(QStringLiteral("Rahasia1"));
        addRow(QStringLiteral("budi"), h, QStringLiteral("A"));
        // Typing the stored hash itself must fail. A plain compare of stored and typed text would
        // accept it, so a stored hash has to be checked as a hash only.
        QCOMPARE(CheckLogin(QStringLiteral("budi"), h).outcome, LoginCheckResult::Refused);
    }

    void plainPasswordIsHashedAtItsLogIn()
    {
        TestDb db;
        addRow(QStringLiteral("budi"), QStringLiteral("Rahasia1"), QStringLiteral("A"));
        addRow(QStringLiteral("ani"), QStringLiteral("Rahasia2"), QStringLiteral("T"));
        QCOMPARE(CheckLogin(QStringLiteral("budi"), QStringLiteral("salah")).outcome, LoginCheckResult::Refused);
        QCOMPARE(storedOf(QStringLiteral("budi")), QStringLiteral("Rahasia1"));
        QCOMPARE(CheckLogin(QStringLiteral("budi"), QStringLiteral("Rahasia1")).outcome, LoginCheckResult::Accepted);
        const QString now = storedOf(QStringLiteral("budi"));
        QVERIFY(PasswordHash::isHash(now));
        QVERIFY(!now.contains(QLatin1String("Rahasia1")));
        // The same password keeps working, now against its hash; the hash stays.
        QCOMPARE(CheckLogin(QStringLiteral("BUDI"), QStringLiteral("Rahasia1")).outcome, LoginCheckResult::Accepted);
        QCOMPARE(storedOf(QStringLiteral("budi")), now);
        // A refused log-in of a disabled account changes nothing.
        QCOMPARE(CheckLogin(QStringLiteral("ani"), QStringLiteral("Rahasia2")).outcome, LoginCheckResult::Inactive);
        QCOMPARE(storedOf(QStringLiteral("ani")), QStringLiteral("Rahasia2"));
    }

    void rightsRowsOfTheUserOnly()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("DELETE FROM tMenuRArIvad"));
        gw.ExecSQL(QStringLiteral("INSERT INTO tMenuRArIvad (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC) VALUES"
                                  " (1, NULL, 'mnuPPh21', 'Pasal 21'), (2, 'mnuPPh21', 'mnuBP21', 'Bukti Potong'),"
                                  " (3, NULL, 'mnuCetak', 'Cetak')"));
        addRow(QStringLiteral("budi"), QStringLiteral("x"), QStringLiteral("A"));
        addRow(QStringLiteral("ani"), QStringLiteral("y"), QStringLiteral("A"));
        // The rights rows spell the name budi and BUDI while the log-in below types Budi; both
        // rows must count as that user's. The third row belongs to ani and must not show up.
        gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES ('budi', 2), ('BUDI', 1),"
                                  " ('ani', 3)"));
        LoginCheckResult r = CheckLogin(QStringLiteral("Budi"), QStringLiteral("x"));
        QCOMPARE(r.outcome, LoginCheckResult::Accepted);
        QStringList keys;
        for (r.rights.MoveFirst(); !r.rights.IsEOF(); r.rights.MoveNext())
            keys << r.rights.text(QStringLiteral("MENU_CHILD"));
        // The rights rows were inserted with ids 2 and 1, but the keys are expected in the order
        // 1, 2, so the result must not follow insertion order.
        QCOMPARE(keys, (QStringList{"mnuPPh21", "mnuBP21"}));
        // Without any rights row the log-in still succeeds, with no rights.
        addRow(QStringLiteral("citra"), QStringLiteral("z"), QStringLiteral("A"));
        r = CheckLogin(QStringLiteral("citra"), QStringLiteral("z"));
        QCOMPARE(r.outcome, LoginCheckResult::Accepted);
        QCOMPARE(r.rights.RecordCount(), 0);
    }
};

ZZ_TEST(LoginCheckTest)
#include "logincheck_test.moc"
