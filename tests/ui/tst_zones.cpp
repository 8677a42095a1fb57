/*
 * Runs the app against a simulated farm and compares what its zone screens draw with what the farm
 * was told to send. The helpers sign in to a house and open the zone list or a zone's detail, then
 * the table-driven check() pins readings, advances time to the next poll and waits until the drawn
 * item matches. Two tests cut replies short at chosen bytes instead, to show that partial data
 * does not replace what is on screen. House numbers count from 1 in the helpers that open screens
 * and from 0 wherever the farm's house list is indexed.
 */
#include "CommonInformation.h"
#include "Communication.h"
#include "FarmFixture.h"
#include "QueryRoomListRequest.h"
#include "TestSuites.h"
#include "Values.h"

// What the zone list's rows and the zone detail show of a zone's record, against the stand-in
// with readings pinned to the values of each case.
namespace {
// One row of a test table: what the zone sends, and what one item must then show. In the tables
// below, {} for the unit gives an empty optional, so the unit is skipped, while kNoUnit demands
// that none is in sight.
struct Case {
    const char *name;
    // These are the complete pins for the case, since check() replaces the zone's map and does not
    // merge into it.
    QMap<QString, QString> pinned; // wire field names of the stand-in's readings
    // Left empty, it makes check() set "0", the automatic mode, so a mode set by one case does not
    // carry over into the next.
    QString controlType;
    const char *control; // the drawn item, by its objectName
    QString text;
    std::optional<QString> unit; // none is not checked
    QString colour; // empty is not checked
};
// An optional that does hold a value, namely an empty string. That is what sets it apart from {}:
// matches() compares it with the unit found, and only an empty one passes.
const std::optional<QString> kNoUnit = QString();

// The text, the unit in sight and the colour that a drawn reading or state chip shows.
QStringList drawn(QQuickItem *item)
{
    if (!item)
        return {QStringLiteral("<none>")};
    // A reading carries its text in "value", a state chip in "text". Having a valid "value"
    // property decides which one is read.
    const bool reading = item->property("value").isValid();
    QString unit;
    // A unit label that exists but is hidden is not recorded, so to kNoUnit a hidden unit and an
    // absent one are the same.
    AppFixture::walk(item, [&](QQuickItem *child) {
        if (!child->isVisible())
            return false;
        if (child->objectName() == QLatin1String("unit"))
            unit = child->property("text").toString();
        return true;
    });
    // The order is text, unit, colour, and matches() relies on it. The colour becomes upper-case
    // #RRGGBB because it is compared as a string with the constants below.
    return {item->property(reading ? "value" : "text").toString(), unit,
        item->property("tone").value<QColor>().name(QColor::HexRgb).toUpper()};
}

// Here `house` is an index from 0, so the house opened with openList(f, 1) is reached with 0. The
// result is a reference into the farm, and writing to it changes what later replies contain.
standin::Zone &firstZone(FarmFixture &f, int house) { return f.farm.farm().houses[house].zones[0]; }

// Uses value() rather than an index, so the short list for a missing item yields empty strings and
// not an out-of-range access.
bool matches(const QStringList &got, const Case &c)
{
    return got.value(0) == c.text && (!c.unit || got.value(1) == *c.unit)
        && (c.colour.isEmpty() || got.value(2) == c.colour);
}

// Pins each case's readings on the house's first zone and waits for the next poll to show them.
void check(FarmFixture &f, int house, const QList<Case> &cases,
    const std::function<QQuickItem *(const char *)> &item)
{
    // QVERIFY2 returns only from this function. After a failed case the remaining cases are
    // skipped, but the calling test carries on with its next statement.
    for (const Case &c : cases) {
        standin::Zone &zone = firstZone(f, house);
        zone.pinned = c.pinned;
        zone.controlType = c.controlType.isEmpty() ? QStringLiteral("0") : c.controlType;
        // Pins must be in place before time moves, because the poll that this step sets off is the
        // one meant to carry them.
        f.tick(10000);
        // The item is looked up again on each try, so no pointer is held while events run and a
        // row may be rebuilt in the meantime.
        const bool ok = QTest::qWaitFor([&] { return matches(drawn(item(c.control)), c); }, 3000);
        QVERIFY2(ok,
            qPrintable(QStringLiteral("%1: %2 shows %3")
                           .arg(QLatin1String(c.name), QLatin1String(c.control),
                               drawn(item(c.control)).join(QLatin1Char('|')))));
    }
}

// Signs in to house `house` of the demo farm (1 is of type 1, 2 of type 3) with real clicks.
bool signInTo(FarmFixture &f, int house)
{
    if (!f.started)
        return false;
    f.start();
    // The connection is redirected only once houseconfig.xml exists. If it has not appeared within
    // 5 seconds, sign-in is given up.
    if (!QTest::qWaitFor([] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
        return false;
    // Each house of the farm has its own port, so this must come before signIn() for the request
    // to reach the right house.
    HostConnection::setPort(quint16(f.farm.farm().houses[house - 1].port));
    // One entry per house, indexed by house - 1, so `house` must be 1 or 2. Another house needs an
    // entry here first.
    const char *password[] = {"lvye01", "fanqie02"};
    return f.signIn(QStringLiteral("admin"), QLatin1String(password[house - 1]));
}

// Signs in to the house and waits for the zone list's first rows.
bool openList(FarmFixture &f, int house)
{
    if (!signInTo(f, house))
        return false;
    f.tick(300);
    return QTest::qWaitFor([&] { return f.find(QStringLiteral("row0")) != nullptr; }, 5000);
}

// Opens the first zone's detail and waits for its first reply.
bool openDetail(FarmFixture &f, int house)
{
    // The conditions short-circuit in order: the row can only be clicked once the list is open,
    // and the view is only awaited after a successful click.
    if (!openList(f, house) || !f.click(QStringLiteral("row0"))
        || !QTest::qWaitFor([&] { return f.kind() == QLatin1String("RoomDetailView"); }, 5000))
        return false;
    f.tick(300);
    // The message box being gone is the sign that the first reply has been dealt with.
    return QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 5000);
}

// Object names such as "temperature" repeat in every row, so the search is confined to row0.
QQuickItem *inFirstRow(FarmFixture &f, const char *name)
{
    return f.find(QLatin1String(name), f.find(QStringLiteral("row0")));
}

// The byte count at which the reply of the poll `ms` from now ends inside zone `zone`'s
// temperature (counted from 0), after its first digit.
int insideTemperature(FarmFixture &f, int house, int zone, int ms = 10000)
{
    // Builds the reply for the moment of the coming poll, not for now. Pins must therefore be set
    // before this is called, and `ms` must equal the time then advanced, or the offset may belong
    // to a different reply.
    const QByteArray reply
        = f.farm.farm().zoneQueryReply(f.farm.farm().houses[house], f.clock.now().addMSecs(ms));
    // The two fields ahead of the first zone. Parsing them moves `at` to the start of zone 0's
    // record.
    QList<Field> head{Dictory::clone("messageCode"), Dictory::clone("size")};
    QList<Field> record = QueryRoomListRequest::recordFields();
    QList<Field> soil;
    for (const char *name : {"gndtemp", "gndwet", "gndec", "gndsalt", "gndtds"})
        soil << Dictory::clone(name);
    qsizetype at = 0;
    for (Field &field : head)
        at = field.parseFromString(reply, at);
    // Steps over the whole zones before the target. Each is a record followed by three groups of
    // the five soil fields, so for zone 2 this passes two records and 30 soil fields.
    for (int z = 0; z < zone; ++z) {
        for (Field &field : record)
            at = field.parseFromString(reply, at);
        for (int g = 0; g < 3; ++g)
            for (Field &field : soil)
                at = field.parseFromString(reply, at);
    }
    // ZoneRecord::temprature serves as the field's index in the record, so the loop stops with
    // `at` on the temperature's length digit.
    for (int i = 0; i < ZoneRecord::temprature; ++i)
        at = record[i].parseFromString(reply, at);
    // With 187 pinned, the field is sent as 3187 and the cut reply ends in 31: a length that
    // promises three digits, with one present.
    return int(at + 2); // the length digit and one digit of the value
}

// These must stay upper case, since drawn() upper-cases the colour it reads.
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#FF0000");
const QString kListGreen = QStringLiteral("#5CC93C");
// The detail's green for online and automatic. The list draws the same states in kListGreen, so
// the two are not interchangeable.
const QString kGreen = QStringLiteral("#00FF00");
const QString kYellow = QStringLiteral("#FFFF00");
} // namespace

// Each slot is run by Qt Test as a test of its own and builds its own FarmFixture, so pins and
// reply rules do not pass from one test to another.
class TestZones : public QObject {
    Q_OBJECT
private slots:
    void zoneListRows()
    {
        FarmFixture f(QStringLiteral("127.0.56"));
        QVERIFY(openList(f, 1));
        const auto inRow = [&](const char *name) { return inFirstRow(f, name); };
        // A house of another type than 3 shows light, and neither radiation nor photosynthesis.
        QVERIFY(inRow("light"));
        QVERIFY(!inRow("radiation"));
        QVERIFY(!inRow("photosynthesis"));
        // Temperature and humidity arrive in tenths: 253 shows as 25.3, 250 drops its zero and
        // shows as 25, and -15 shows as -1.5. 65535 means a failed sensor and shows the fault text
        // in red, except for CO2, which shows 0. Link states and modes without a text of their own
        // appear as sent, in green.
        check(f, 0,
            {
                {"tenths", {{"temprature", "253"}}, {}, "temperature", "25.3", {}, kBlack},
                {"whole tenths", {{"temprature", "250"}}, {}, "temperature", "25", {}, kBlack},
                {"empty reads as 0", {{"temprature", ""}}, {}, "temperature", "0", {}, kBlack},
                {"failed temperature", {{"temprature", "65535"}}, {}, "temperature", "故障", {}, kRed},
                {"negative humidity", {{"wet", "-15"}}, {}, "wet", "-1.5", {}, kBlack},
                {"failed humidity", {{"wet", "65535"}}, {}, "wet", "故障", {}, kRed},
                {"light as sent", {{"light", "12000"}}, {}, "light", "12000", {}, kBlack},
                {"failed light", {{"light", "65535"}}, {}, "light", "故障", {}, kRed},
                {"failed CO2 reads 0", {{"co2Density", "65535"}}, {}, "co2", "0", {}, kBlack},
                {"offline", {{"comm_status", "0"}}, {}, "comm", "离线", {}, kRed},
                {"online", {{"comm_status", "1"}}, {}, "comm", "在线", {}, kListGreen},
                {"other link state", {{"comm_status", "7"}}, {}, "comm", "7", {}, kListGreen},
                {"automatic", {}, "0", "control", "自动", {}, kListGreen},
                {"manual", {}, "1", "control", "手动", {}, kRed},
                {"temporary", {}, "2", "control", "临控", {}, kYellow},
                {"other mode", {}, "5", "control", "5", {}, kListGreen},
            },
            inRow);
    }

    void zoneListRowsOfTypeThree()
    {
        FarmFixture f(QStringLiteral("127.0.57"));
        QVERIFY(openList(f, 2));
        const auto inRow = [&](const char *name) { return inFirstRow(f, name); };
        QVERIFY(!inRow("light"));
        // Radiation arrives in hundredths, so 525 shows as 5.25, while photosynthesis is shown as
        // sent. House 2 of the sign-in is index 1 here.
        check(f, 1,
            {
                {"hundredths", {{"radiation", "525"}}, {}, "radiation", "5.25", {}, kBlack},
                {"failed radiation", {{"radiation", "65535"}}, {}, "radiation", "故障", {}, kRed},
                {"photosynthesis as sent", {{"photosynthesis", "880"}}, {}, "photosynthesis", "880", {},
                    kBlack},
                {"failed photosynthesis", {{"photosynthesis", "65535"}}, {}, "photosynthesis", "故障", {},
                    kRed},
            },
            inRow);
        // A controller that sends only the CO2 list: radiation 0, photosynthesis empty.
        f.farm.farm().houses[1].extraLists = 1;
        // No pins are needed: the shorter reply arrives with the poll that check() sets off.
        check(f, 1, {{"no radiation list", {}, {}, "radiation", "0", {}, kBlack}}, inRow);
        // Needs no wait of its own, because check() has already seen the new reply's radiation in
        // the same row.
        QCOMPARE(inRow("photosynthesis")->property("value").toString(), QString());
    }

    // A reply cut inside zone 3's temperature updates the whole zones before it;
    // zone 3 and the zones after it keep what they showed, in the list and in the detail.
    void cutZoneNeverShowsAsLive()
    {
        FarmFixture f(QStringLiteral("127.0.215"));
        QVERIFY(openList(f, 1));
        auto &zones = f.farm.farm().houses[0].zones;
        // Rows 0, 2 and 3 are used below: one before the cut, the one cut, and one after it.
        QVERIFY(zones.size() >= 4);
        const auto temperature = [&](int row) {
            return drawn(f.find(QStringLiteral("temperature"), f.find(QStringLiteral("row%1").arg(row))))
                .value(0);
        };
        // First a whole reply gives each row a known value, so that a kept value can later be told
        // from a new one.
        zones[0].pinned = {{QStringLiteral("temprature"), QStringLiteral("211")}};
        zones[2].pinned = {{QStringLiteral("temprature"), QStringLiteral("253")}};
        zones[3].pinned = {{QStringLiteral("temprature"), QStringLiteral("244")}};
        f.tick(10000);
        QTRY_COMPARE(temperature(2), QStringLiteral("25.3"));
        QCOMPARE(temperature(3), QStringLiteral("24.4"));
        auto *model = qobject_cast<QAbstractItemModel *>(f.control("roomlist"));
        const int rows = model->rowCount();

        // All three zones get new values, so a row that wrongly took data from the cut reply would
        // visibly change.
        zones[0].pinned = {{QStringLiteral("temprature"), QStringLiteral("222")}};
        zones[2].pinned = {{QStringLiteral("temprature"), QStringLiteral("187")}};
        zones[3].pinned = {{QStringLiteral("temprature"), QStringLiteral("199")}};
        // Added after the pins, since insideTemperature() computes the offset from the reply they
        // produce. Zone index 2 is the third zone.
        f.farm.addRule(standin::ReplyRule{
            .kind = standin::ReplyRule::Cut, .code = 9, .bytes = insideTemperature(f, 0, 2)});
        f.tick(10000);
        // Row 0 changing proves that the cut reply has been processed. Without this wait, the
        // checks for unchanged rows could pass before it even arrived.
        QTRY_COMPARE(temperature(0), QStringLiteral("22.2"));
        QCOMPARE(temperature(2), QStringLiteral("25.3"));
        QCOMPARE(temperature(3), QStringLiteral("24.4"));
        QCOMPARE(model->rowCount(), rows);
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/zone-list-cut-reply.png"));

        // The detail of zone 3 keeps its reading over a reply cut inside it.
        QVERIFY(f.click(QStringLiteral("row2")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        f.tick(300);
        // 18.7 was pinned for the cut reply and the list did not show it, so the detail has had a
        // whole reply. The rule was not removed, so it covered one reply only.
        QTRY_COMPARE(drawn(f.find(QStringLiteral("tx_temperature"))).value(0), QStringLiteral("18.7"));
        zones[2].pinned = {{QStringLiteral("temprature"), QStringLiteral("266")}};
        // Nothing on screen should change this time, so the count of requests heard is what shows
        // that the poll took place.
        const qsizetype heard = f.farm.heard(9).size();
        f.farm.addRule(standin::ReplyRule{
            .kind = standin::ReplyRule::Cut, .code = 9, .bytes = insideTemperature(f, 0, 2)});
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(9).size(), heard + 1);
        // A request heard by the farm is not yet a reply handled by the app. This lets the event
        // loop deliver it before the reading is checked.
        QTest::qWait(50);
        QCOMPARE(drawn(f.find(QStringLiteral("tx_temperature"))).value(0), QStringLiteral("18.7"));
        f.tick(10000);
        // The value withheld by the cut appears with the next whole reply, so the detail goes on
        // polling after an incomplete one.
        QTRY_COMPARE(drawn(f.find(QStringLiteral("tx_temperature"))).value(0), QStringLiteral("26.6"));
    }

    // A reply that ends before its zone count ("009") or inside it is an
    // incomplete reply: the list keeps every row, the detail its readings and
    // manual control what it showed.
    void cutCountKeepsWhatEachScreenShowed()
    {
        FarmFixture f(QStringLiteral("127.0.222"));
        QVERIFY(openList(f, 1));
        auto &zones = f.farm.farm().houses[0].zones;
        const auto temperature = [&](int row) {
            return drawn(f.find(QStringLiteral("temperature"), f.find(QStringLiteral("row%1").arg(row))))
                .value(0);
        };
        zones[0].pinned = {{QStringLiteral("temprature"), QStringLiteral("211")}};
        f.tick(10000);
        QTRY_COMPARE(temperature(0), QStringLiteral("21.1"));
        auto *model = qobject_cast<QAbstractItemModel *>(f.control("roomlist"));
        const int rows = model->rowCount();
        // With several rows present, an unchanged row count shows that the short reply was not
        // taken as a shorter or empty list.
        QVERIFY(rows >= 2);
        zones[0].pinned = {{QStringLiteral("temprature"), QStringLiteral("222")}};
        // Three bytes leave just the "009"; four end inside the count that follows. 222 stays
        // pinned through both polls while the row must keep 21.1.
        for (int bytes : {3, 4}) {
            QVERIFY(f.pollCut(9, bytes, 10000));
            QCOMPARE(model->rowCount(), rows);
            QCOMPARE(temperature(0), QStringLiteral("21.1"));
        }
        f.tick(10000);
        // Shows that the new value was on offer all along and that two incomplete replies in a row
        // do not stop the updates.
        QTRY_COMPARE(temperature(0), QStringLiteral("22.2"));
        QCOMPARE(model->rowCount(), rows);

        QVERIFY(f.click(QStringLiteral("row0")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        f.tick(300);
        QTRY_COMPARE(drawn(f.find(QStringLiteral("tx_temperature"))).value(0), QStringLiteral("22.2"));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        // A value the detail has not shown yet, so 22.2 staying on screen means that neither cut
        // reply was used.
        zones[0].pinned = {{QStringLiteral("temprature"), QStringLiteral("233")}};
        for (int bytes : {3, 4}) {
            QVERIFY(f.pollCut(9, bytes, 10000));
            QCOMPARE(drawn(f.find(QStringLiteral("tx_temperature"))).value(0), QStringLiteral("22.2"));
        }

        // The rule must be in place before the click: opening manual control makes its own
        // request, with no time step in between.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 9, .bytes = 4});
        QVERIFY(f.click(QStringLiteral("bt_manual")));
        QTRY_COMPARE(f.kind(), QStringLiteral("ControllerView"));
        // Gives an empty string while the view has no device, so it can be called before the
        // screen is filled.
        const auto manual = [&] {
            auto *device = f.view()->property("device").value<QObject *>();
            return device ? device->property("lb_temperature").value<LabelValue *>()->text() : QString();
        };
        const QString shown = manual();
        // Waits until the last recorded reply is the shortened one; a reply with zone records
        // would be longer.
        QTRY_COMPARE(f.farm.heard(9).last().reply.size(), 5);
        QTest::qWait(50);
        QCOMPARE(manual(), shown);
        // Covers the case where the cut reply was handled before `shown` was read. Comparing
        // `shown` with itself later would not reveal that, but 23.3 could only have come from the
        // new pins.
        QVERIFY(!shown.contains(QStringLiteral("23.3")));
        // The next whole reply shows.
        f.app->navigator()->replace(QStringLiteral("ControllerView"));
        // Reopening the screen makes a fresh request. The cut rule is used up, so the reply is
        // whole and 23.3 appears.
        QTRY_VERIFY(manual().contains(QStringLiteral("23.3")));
    }

    void zoneDetailReadings()
    {
        FarmFixture f(QStringLiteral("127.0.58"));
        QVERIFY(openDetail(f, 1));
        const auto item = [&](const char *name) { return f.find(QLatin1String(name)); };
        // House type 1 shows the zone light and the extra nets, not what type 3 shows.
        for (const char *shown : {"tx_light", "extnet1_value", "extnet2_value", "tx_air_radiation"})
            QVERIFY2(item(shown), shown);
        for (const char *hidden : {"tx_radiation", "tx_photosynthesis", "tx_watertemp", "tx_backwatertemp",
                 "tx_air_photosynthesis"})
            QVERIFY2(!item(hidden), hidden);
        // Scales differ by field: wind speed 35 is tenths and shows 3.5, while station radiation
        // 100 and soil temperature 1850 are hundredths and show 1 and 18.5. Wind directions 0 to
        // 15 are sixteen names that begin one step past north, so 15 is north and 16 is unknown. A
        // screen percentage keeps its leading zero, and a status of 2 shows the fault text
        // instead. Failed readings with kNoUnit must also hide their unit.
        check(f, 0,
            {
                {"whole tenths", {{"temprature", "230"}}, {}, "tx_temperature", "23", "℃", {}},
                {"negative tenths", {{"temprature", "-15"}}, {}, "tx_temperature", "-1.5", "℃", {}},
                {"failed sensor", {{"temprature", "65535"}}, {}, "tx_temperature", "故障", kNoUnit, kRed},
                {"humidity", {{"wet", "655"}}, {}, "tx_wet", "65.5", "%", {}},
                {"station radiation", {{"air_radiation", "100"}}, {}, "tx_air_radiation", "1", "w/m2", {}},
                {"wind speed", {{"wind_speed", "35"}}, {}, "tx_wind_speed", "3.5", "m/s", {}},
                {"failed CO2 reads 0", {{"co2Density", "65535"}}, {}, "tx_co2", "0", {}, {}},
                {"wind 0", {{"wind_direction", "0"}}, {}, "tx_wind_direction", "东北偏北", {}, {}},
                {"wind 15", {{"wind_direction", "15"}}, {}, "tx_wind_direction", "正北", {}, {}},
                {"wind 16", {{"wind_direction", "16"}}, {}, "tx_wind_direction", "未知", {}, {}},
                {"wind failed", {{"wind_direction", "65535"}}, {}, "tx_wind_direction", "未知", {}, {}},
                {"rain amount as sent", {{"rain", "12"}}, {}, "tx_rain_amount", "12", {}, {}},
                {"rain", {{"has_rain", "1"}}, {}, "tx_rain", "有", {}, {}},
                {"no rain", {{"has_rain", "2"}}, {}, "tx_rain", "无", {}, {}},
                {"online", {{"comm_status", "1"}}, {}, "tx_comm", "在线", {}, kGreen},
                {"offline", {{"comm_status", "0"}}, {}, "tx_comm", "离线", {}, kRed},
                {"automatic", {}, "0", "tx_control", "自动", {}, kGreen},
                {"manual", {}, "1", "tx_control", "手动", {}, kRed},
                {"temporary", {}, "2", "tx_control", "临控", {}, kYellow},
                {"second screen as sent", {{"side3_percent", "035"}}, {}, "keepwarm2_value", "035", "%", {}},
                {"second screen fault", {{"side3_status", "2"}}, {}, "keepwarm2_value", "故障", {}, kRed},
                {"sky window fault", {{"skywin_status", "2"}}, {}, "skywindow_value", "故障", {}, kRed},
                // A failed soil probe reads as every other failed sensor does.
                {"soil temperature", {{"gndtemp1", "1850"}}, {}, "gndtemp1", "18.5", "℃", {}},
                {"soil humidity", {{"gndwet2", "3250"}}, {}, "gndwet2", "32.5", "%", {}},
                {"failed soil temperature", {{"gndtemp1", "65535"}}, {}, "gndtemp1", "故障", kNoUnit, kRed},
                {"failed soil humidity", {{"gndwet2", "65535"}}, {}, "gndwet2", "故障", kNoUnit, kRed},
                {"failed conductivity", {{"gndec3", "65535"}}, {}, "gndec3", "故障", kNoUnit, kRed},
                {"failed salt", {{"gndsalt1", "65535"}}, {}, "gndsalt1", "故障", kNoUnit, kRed},
                {"failed solids", {{"gndtds2", "65535"}}, {}, "gndtds2", "故障", kNoUnit, kRed},
            },
            item);
        // The soil panel shows every probe's dissolved solids.
        firstZone(f, 0).pinned = {{QStringLiteral("gndtds1"), QStringLiteral("777")},
            {QStringLiteral("gndtemp1"), QStringLiteral("1850")}};
        f.tick(10000);
        // The view's soil list counts probes from 0, so gndtds1 is entry 0. Solids are shown as
        // sent, while the temperature beside them is scaled.
        QTRY_COMPARE(f.view()->property("soil").toList().value(0).toMap().value("gndtds").toString(),
            QStringLiteral("777"));
        QCOMPARE(f.view()->property("soil").toList().value(0).toMap().value("gndtemp").toString(),
            QStringLiteral("18.5"));
        QVERIFY(f.showsText(QStringLiteral("probe1"), QStringLiteral("777")));
        firstZone(f, 0).pinned = {{QStringLiteral("gndwet2"), QStringLiteral("65535")},
            {QStringLiteral("gndec3"), QStringLiteral("65535")}};
        f.tick(10000);
        // Entry 1 is the second probe, matching the 2 in gndwet2. The fault text is already in the
        // view's data, not just in the drawing.
        QTRY_COMPARE(f.view()->property("soil").toList().value(1).toMap().value("gndwet").toString(),
            QStringLiteral("故障"));
        QVERIFY(f.tap(QStringLiteral("probe3"))); // scrolls the soil panel into sight
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/RoomDetailView-soil.png"));

        // A finger that rests on a drive's value still opens its travel screen.
        QVERIFY(f.hold(QStringLiteral("skywindow_value")));
        QTRY_COMPARE(f.kind(), QStringLiteral("LimitSwitcherStatusView"));
        QVERIFY(f.view()->property("title").value<LabelValue *>()->text().contains(
            CommonInformation::get().house_type_ui_Strings.deviceName(14)));
    }

    void zoneDetailOfTypeThree()
    {
        FarmFixture f(QStringLiteral("127.0.59"));
        QVERIFY(openDetail(f, 2));
        const auto item = [&](const char *name) { return f.find(QLatin1String(name)); };
        for (const char *hidden : {"tx_light", "extnet1_value", "extnet2_value"})
            QVERIFY2(!item(hidden), hidden);
        // Water temperature is in tenths, so 185 shows as 18.5, and radiation is in hundredths, so
        // 100 shows as 1. Photosynthesis is not scaled. Return water and station photosynthesis
        // use the same 65535 for failure.
        check(f, 1,
            {
                {"radiation", {{"radiation", "100"}}, {}, "tx_radiation", "1", "w/m2", {}},
                {"water temperature", {{"waterTemperature", "185"}}, {}, "tx_watertemp", "18.5", "℃", {}},
                {"return water", {{"backwaterTemp", "65535"}}, {}, "tx_backwatertemp", "故障", {}, kRed},
                {"photosynthesis", {{"photosynthesis", "880"}}, {}, "tx_photosynthesis", "880", "μmol/m2*s",
                    {}},
                {"station photosynthesis", {{"air_photosynthesis", "65535"}}, {}, "tx_air_photosynthesis",
                    "故障", {}, kRed},
            },
            item);
    }
};
// The moc include that follows is required because a Q_OBJECT class is defined in this .cpp;
// without it the class's meta-object code would be missing at link time.
TW_TEST_SUITE(TestZones);
#include "tst_zones.moc"
