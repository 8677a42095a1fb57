/*
 * Checks that list models refreshed by a poll patch their rows instead of resetting. The first
 * test feeds two models directly with built replies and reads from signal spies which rows each
 * refresh changed, inserted or removed. The second runs the signed-in app: it edits the house held
 * by the fixture's farm, ticks until the list asks again, and compares the same on-screen row
 * before and after.
 */
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "HouseRows.h"
#include "QueryRoomListRequest.h"
#include "RoomListView.h"
#include "TestSuites.h"
#include "WinRoomRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {
// What a refresh told the views of a list model.
struct Told {
    // The spies hear only what is emitted after construction, so a Told made before the first show
    // also records the initial insertion.
    explicit Told(QAbstractItemModel *m)
        : reset(m, &QAbstractItemModel::modelReset),
          changed(m, &QAbstractItemModel::dataChanged),
          inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved)
    { }
    // The first row of each change, in order.
    QList<int> changedRows() const
    {
        QList<int> rows;
        // Argument 0 of dataChanged is the top-left index, so a change spanning several rows
        // counts once, by its first row.
        for (const auto &args : changed)
            rows << args.at(0).toModelIndex().row();
        return rows;
    }
    // For rowsInserted and rowsRemoved, whose argument 1 is the first row; argument 0 is the
    // parent. Three rows inserted at once on an empty list give {0}, not {0, 1, 2}.
    static QList<int> firsts(const QSignalSpy &spy)
    {
        QList<int> rows;
        for (const auto &args : spy)
            rows << args.at(1).toInt();
        return rows;
    }
    // Drops the records but keeps the connections, so the next checks cover one refresh alone.
    void clear()
    {
        reset.clear();
        changed.clear();
        inserted.clear();
        removed.clear();
    }
    QSignalSpy reset, changed, inserted, removed;
};

// One house with its zones joined by "#". Only zone 2, row 1, takes changedControl, so two texts
// can differ in a single known row.
QString houseText(int zones, const QString &changedControl = QStringLiteral("0"))
{
    QStringList rows;
    for (int z = 1; z <= zones; ++z)
        rows << QStringLiteral("%1|1|%2|253|650|30000|10|20|30|40|50|60|1|0|0|0|0|420")
                    .arg(z)
                    .arg(z == 2 ? changedControl : QStringLiteral("0"));
    return QStringLiteral("一号温室,127.0.0.1,3550,1,7,2@") + rows.join(QLatin1Char('#'));
}

// The house comes by value, so trimming zones from its end leaves the caller's intact. The fixed
// time keeps the clock from making two replies differ.
ZoneReply zoneReply(standin::House house, int zones)
{
    while (house.zones.size() > zones)
        house.zones.removeLast();
    standin::Farm farm;
    return *QueryRoomListRequest::read(
        farm.zoneQueryReply(house, QDateTime(QDate(2026, 5, 12), QTime(10, 0))));
}
} // namespace

// Lists that a poll refreshes keep the grower's place: rows change in place.
class TestPolledLists : public QObject {
    Q_OBJECT
private slots:
    void refreshesChangeRowsInPlace()
    {
        FarmFixture f(QStringLiteral("127.0.160"));
        QVERIFY(f.started);
        const standin::House &house = f.farm.farm().houses[0];
        QCOMPARE(house.zones.size(), 4);

        // The cloud list, the wall and the desktop's all-zones list.
        HouseRows houses(HouseList::Form::List, nullptr);
        // Checks the model's consistency at every signal, so a wrong row range fails the test even
        // where no comparison looks.
        QAbstractItemModelTester houseTester(&houses);
        Told toldHouses(&houses);
        houses.show(houseText(3));
        QCOMPARE(Told::firsts(toldHouses.inserted), QList<int>{0});
        toldHouses.clear();
        // From three zones to four with zone 2 altered: row 1 must report a change and row 3 an
        // insertion, with nothing said of rows 0 and 2.
        houses.show(houseText(4, QStringLiteral("1")));
        QCOMPARE(toldHouses.reset.size(), 0);
        QCOMPARE(toldHouses.changedRows(), QList<int>{1});
        QCOMPARE(Told::firsts(toldHouses.inserted), QList<int>{3});
        QCOMPARE(houses.at(1).control, QStringLiteral("手动"));
        toldHouses.clear();
        // The same text again must be silent, or each poll would disturb the views for nothing.
        houses.show(houseText(4, QStringLiteral("1")));
        QCOMPARE(toldHouses.changed.size() + toldHouses.inserted.size() + toldHouses.removed.size(), 0);

        // The livestock desktop's zone list keeps its picked zone too.
        WinRoomRows desk(nullptr, "roomlist");
        QAbstractItemModelTester deskTester(&desk);
        Told toldDesk(&desk);
        desk.show(zoneReply(house, 4));
        desk.setSelected(2);
        // Cleared after the selection, so that signals from filling and selecting are not counted.
        toldDesk.clear();
        standin::House changed = house;
        changed.zones[1].controlType = QStringLiteral("2");
        // Zone 4 goes and zone 2 changes; the picked row 2 still exists, so the selection must
        // hold.
        desk.show(zoneReply(changed, 3));
        QCOMPARE(toldDesk.reset.size(), 0);
        QCOMPARE(toldDesk.changedRows(), QList<int>{1});
        QCOMPARE(Told::firsts(toldDesk.removed), QList<int>{3});
        QCOMPARE(desk.selected(), 2);
        QCOMPARE(desk.at(1).control, QStringLiteral("半自动"));
    }

    // The zone list scrolled to its twelfth zone stays there through a
    // refresh, and a finger that is down while the refresh lands opens the
    // zone that it was on.
    void zoneListKeepsItsPlace()
    {
        FarmFixture f(QStringLiteral("127.0.161"));
        QVERIFY(f.started);
        // A reference into the farm, so later edits to its zones show up in the next poll's
        // answer.
        standin::House &house = f.farm.farm().houses[0];
        for (int serial = 5; serial <= 14; ++serial) {
            standin::Zone zone = house.zones.first();
            zone.serial = serial;
            zone.name = QStringLiteral("%1号棚").arg(serial);
            house.zones << zone;
        }
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        f.tick(300);
        auto *rows = qobject_cast<QAbstractItemModel *>(f.control("roomlist"));
        QTRY_COMPARE(rows->rowCount(), 14);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));

        QQuickItem *list = f.find(QStringLiteral("roomlist"));
        QVERIFY(list);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 11), Q_ARG(int, 0 /* Beginning */));
        f.settle();
        const qreal place = list->property("contentY").toReal();
        // An unscrolled list would make the later comparison of place prove nothing.
        QVERIFY(place > 0);
        // The pointer turns null if the delegate is destroyed, which tells a row updated in place
        // from one rebuilt with the same content.
        QPointer<QQuickItem> twelfth = f.find(QStringLiteral("row11"));
        QVERIFY(twelfth);
        QCOMPARE(twelfth->property("name").toString(), QStringLiteral("12号区"));

        const int control = rows->roleNames().key("control");
        const auto shown = [&] { return rows->data(rows->index(11, 0), control).toString(); };
        house.zone(12)->controlType = QStringLiteral("1");
        const int asked = f.farm.heard(9).size();
        f.tick(10000);
        QTRY_COMPARE(shown(), QStringLiteral("手动"));
        QCOMPARE(f.farm.heard(9).size(), asked + 1);
        f.settle();
        QVERIFY2(twelfth, "the refresh made the row anew");
        QCOMPARE(twelfth->property("control").toString(), QStringLiteral("手动"));
        QCOMPARE(list->property("contentY").toReal(), place);

        // The finger goes down, the next refresh lands, the finger comes up two
        // seconds later, past any press-and-hold time: it still chooses the row.
        f.settle();
        const QPoint at = twelfth->mapToScene(QPointF(twelfth->width() / 2, twelfth->height() / 2)).toPoint();
        QTest::mousePress(f.window(), Qt::LeftButton, {}, at);
        house.zone(12)->controlType = QStringLiteral("2");
        f.tick(10000);
        // Waits until the new text is in the model, so the refresh has landed while the button is
        // still down. Code "2" reads differently here than in the desktop list above.
        QTRY_COMPARE(shown(), QStringLiteral("临控"));
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, at, 2000);
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        // Serial 12 sits at index 11, as serials start at 1.
        QCOMPARE(CommonInformation::get().serial(), QStringLiteral("12"));
        QCOMPARE(CommonInformation::get().roomListSelectedIndex, 11);
    }
};

TW_TEST_SUITE(TestPolledLists);
#include "tst_polledlists.moc"
