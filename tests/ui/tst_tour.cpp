#include "CommonInformation.h"
#include "FarmFixture.h"
#include "TestSuites.h"

#include "Communication.h"

#include <QDir>

namespace {
QStringList *warningSink = nullptr;
void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && warningSink)
        warningSink->append(message);
}
// Kinds that send nothing when they open.
const QStringList kQuiet = {QStringLiteral("GreenHouseLoginView"), QStringLiteral("OrvelLoginRoomView"),
    QStringLiteral("ChangePasswordView"), QStringLiteral("OrvelChangePasswordView"),
    QStringLiteral("OrvelUserView"), QStringLiteral("RoomListWinView"),
    QStringLiteral("OrvelRoomConstraintView")};
// Kinds that belong to the cloud account rather than to the signed-in house.
const QStringList kCloud = {QStringLiteral("OrvelRoomListView"), QStringLiteral("OrvelChangePasswordView"),
    QStringLiteral("OrvelUserView"), QStringLiteral("RoomListWinView"),
    QStringLiteral("OrvelRoomConstraintView")};

struct HouseState {
    QString address;
    qint64 port;
    QString usercode, usertype;
};

// Points the client at the cloud under the demo cloud supervisor, or back at the house.
void prepare(const QString &kind, const HouseState &house)
{
    auto &ci = CommonInformation::get();
    if (kCloud.contains(kind)) {
        HostConnection::setServerip(ci.orvelAddr());
        HostConnection::setPort(ci.orvelPort);
        ci.usercode = QStringLiteral("farmadmin");
        ci.passwd = QStringLiteral("yun2024");
        ci.usertype = QStringLiteral("1");
        ci.m_port = QStringLiteral("3550");
        ci.setSerial(QStringLiteral("1"));
    } else {
        HostConnection::setServerip(house.address);
        HostConnection::setPort(house.port);
        ci.usercode = house.usercode;
        ci.usertype = house.usertype;
    }
}
} // namespace

// Opens every view kind with the stand-in's demo data, fails on any QML
// warning and keeps a screenshot of each in build/screens/.
class TestTour : public QObject {
    Q_OBJECT
private slots:
    void everyViewKind()
    {
        QStringList warnings;
        warningSink = &warnings;
        const auto previous = qInstallMessageHandler(collect);
        {
            FarmFixture f(QStringLiteral("127.0.33"));
            QVERIFY(f.started);
            f.start();
            const QString folder = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
                + QStringLiteral("/screens");
            QDir().mkpath(folder);
            QVERIFY(f.screenshot().save(folder + QStringLiteral("/GreenHouseLoginView.png")));
            QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
            auto &ci = CommonInformation::get();
            ci.roomListSelectedIndex = 0;
            const HouseState house{
                HostConnection::getServerAddr(), HostConnection::getPort(), ci.usercode, ci.usertype};
            for (const QString &kind : f.app->navigator()->kinds()) {
                prepare(kind, house);
                f.app->navigator()->replace(kind);
                QCOMPARE(f.kind(), kind);
                const int asked = f.farm.heard().size();
                f.tick(300);
                const bool answered = QTest::qWaitFor(
                    [&] { return f.farm.heard().size() > asked && !f.popup(QStringLiteral("MessageBox")); },
                    1500);
                QVERIFY2(answered || kQuiet.contains(kind), qPrintable(kind));
                QTest::qWait(100);
                QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
            }
        }
        qInstallMessageHandler(previous);
        warningSink = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};
TW_TEST_SUITE(TestTour);
#include "tst_tour.moc"
