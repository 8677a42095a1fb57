#include "FarmFixture.h"
#include "TestSuites.h"

namespace {
QStringList *heard = nullptr;
QtMessageHandler passOn = nullptr;

void listen(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (heard && type == QtWarningMsg)
        *heard << text;
    passOn(type, context, text);
}

// Qt's warnings while it lives: a binding that reads a dead object warns.
struct Warnings {
    Warnings()
    {
        heard = &said;
        passOn = qInstallMessageHandler(listen);
    }
    ~Warnings()
    {
        qInstallMessageHandler(passOn);
        heard = nullptr;
    }
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;
    QStringList said;
};

enum class Leave { Replaced, Closed, ReplacedThenClosed };

// Screens whose rows bind to objects that the screen owns: the trigger-job
// editor's conditions and devices, and the constraint editors' device slots,
// shown as tabs of their hub.
bool openScreen(FarmFixture &f, const QString &kind)
{
    if (!f.openOnConfig(kind))
        return false;
    if (kind != QLatin1String("ConstraintConfigView"))
        return true;
    for (const char *tab : {"interlock", "weather"})
        if (!f.click(QLatin1String(tab)))
            return false;
    // Both tabs are built; the one not shown stays.
    int built = 0;
    const auto count = [&] {
        built = 0;
        AppFixture::walk(f.view(), [&](QQuickItem *item) {
            built += int(item->inherits("ConstraintRulesView"));
            return true;
        });
        return built == 2;
    };
    return QTest::qWaitFor(count, 2000);
}
} // namespace

// Every screen takes its layout down before its value objects, however it goes.
class TestTeardown : public QObject {
    Q_OBJECT
private slots:
    void layoutGoesFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Leave>("leave");
        for (const QString &kind :
            {QStringLiteral("TriggerJobDetailView"), QStringLiteral("ConstraintConfigView")}) {
            QTest::addRow("%s replaced", qPrintable(kind)) << kind << Leave::Replaced;
            QTest::addRow("%s open at exit", qPrintable(kind)) << kind << Leave::Closed;
            QTest::addRow("%s replaced just before exit", qPrintable(kind))
                << kind << Leave::ReplacedThenClosed;
        }
    }
    void layoutGoesFirst()
    {
        QFETCH(QString, kind);
        QFETCH(Leave, leave);
        FarmFixture f(QStringLiteral("127.0.200"));
        QVERIFY(openScreen(f, kind));
        const QPointer<QQuickItem> screen = f.view();
        {
            Warnings warnings;
            if (leave != Leave::Closed)
                f.app->navigator()->replace(QStringLiteral("AutoMenuView"));
            if (leave == Leave::Replaced)
                QTRY_VERIFY(screen.isNull());
            else
                f.app.reset();
            QVERIFY(screen.isNull());
            QVERIFY2(warnings.said.isEmpty(), qPrintable(warnings.said.join(QLatin1Char('\n'))));
        }
    }
};
TW_TEST_SUITE(TestTeardown);
#include "tst_teardown.moc"
