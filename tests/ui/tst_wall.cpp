#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "OrvelLoginRequest.h"
#include "RoomItemGroup.h"
#include "RoomListWinView.h"
#include "TestSuites.h"

namespace {
const QString kScreens = qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/");

RoomListWinView *wallOf(FarmFixture &f) { return qobject_cast<RoomListWinView *>(f.view()); }

// Signs in to the cloud as the demo supervisor and opens the wall from the cloud list.
bool openWall(FarmFixture &f)
{
    if (!f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")))
        return false;
    f.click(QStringLiteral("chgmonitor"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("RoomListWinView"); }, 3000);
}
} // namespace

// The desktop monitoring wall: its tiles, sizes, alarm colours, pictures and
// the house password box.
class TestWall : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        RoomListWinView::multiple = 1;
        RoomListWinView::width_show = 480;
        RoomListWinView::height_show = 440;
    }
    void cleanup() { Device::reset(); }

    void showsEveryZone()
    {
        FarmFixture f(QStringLiteral("127.0.180"), {}, 18080);
        QVERIFY(f.started);
        f.start();
        Device::setScreenSize(QSize(1920, 1080));
        QVERIFY(openWall(f));
        RoomListWinView *wall = wallOf(f);
        QCOMPARE(wall->tiles->count(), 12);
        QCOMPARE(RoomListWinView::sum, 12);
        QTRY_VERIFY_WITH_TIMEOUT(wall->tiles->at(0)->roompic->shown(), 3000);
        QTest::qWait(200);
        qDebug() << f.window()->size() << wall->designWidth() << wall->width() << wall->height()
                 << f.window()->screen()->size();
        f.screenshot().save(kScreens + QStringLiteral("wall-1920.png"));
    }
};
TW_TEST_SUITE(TestWall);
#include "tst_wall.moc"
