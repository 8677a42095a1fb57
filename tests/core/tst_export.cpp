/*
 * Follows history records on their way to a spreadsheet file: table() picks columns and cells for
 * a kind of export, encode() turns the table into GBK bytes, cell() makes one value fit to write,
 * and fileName() names the result. The helpers build records from plain pairs, stand in for the
 * ticked boxes of the export choice and decode the bytes again. The Day and Month kinds follow the
 * boxes, while DayAll and MonthAll ignore them and fill every column of their header. The last
 * argument of table() is the house type, which changes the DayAll columns.
 */
#include "Platform.h"
#include "ReportExport.h"
#include "TestSuites.h"

#include <QTextCodec>

using namespace ReportExport;

namespace {
// Keys are read as Latin-1 and values as UTF-8, so only values may hold Chinese text. Nothing is
// marked as failed here: the exports below recognise a bad reading by its value.
HistoryRecord record(std::initializer_list<std::pair<const char *, const char *>> values)
{
    HistoryRecord r;
    for (const auto &[k, v] : values)
        r.values.insert(QLatin1String(k), QString::fromUtf8(v));
    return r;
}

std::function<bool(const char *)> ticked(QStringList boxes)
{
    // The list is captured by value, so the returned function stays valid after the caller's
    // temporary is gone. An empty list answers no to every box.
    return [boxes](const char *box) { return boxes.contains(QLatin1String(box)); };
}

// Decoding goes through Qt's own codec, so the Qt in use must provide GBK.
QString gbk(const QByteArray &bytes) { return QTextCodec::codecForName("GBK")->toUnicode(bytes); }
} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void dayExportBytes()
    {
        const QList<HistoryRecord> records
            = {record({{"date", "08:00"}, {"temperature", "25.3"}, {"gndwet03", "32.1"}}),
                record({{"date", "08:01"}, {"temperature", "6553.5"}, {"gndwet03", "-1.5"}})};
        // The first bytes are compared before any decoding, which pins the encoding itself: UTF-8
        // output would already fail there.
        const QByteArray bytes = encode(table(Kind::Day, records, ticked({"cb_temp", "cb_gndwet03"}), 1));
        // Code page 936, a tab after every cell, a line feed after every line.
        QCOMPARE(bytes.left(4), QByteArray("\xCA\xB1\xBC\xE4", 4)); // 时间
        QVERIFY(!bytes.contains('\r'));
        // The Day kind writes 6553.5 as it stands, although that is the scaled form of a failed
        // reading. Only the DayAll kind below replaces it with words.
        QCOMPARE(gbk(bytes),
            QStringLiteral(
                "时间\t温度（℃）\t土壤3湿度（%）\t\n08:00\t25.3\t32.1\t\n08:01\t6553.5\t-1.5\t\n"));
        // Only one box: lines of two cells.
        QCOMPARE(gbk(encode(table(Kind::Day, records, ticked({"cb_temp"}), 1))).split('\n').at(1),
            QStringLiteral("08:00\t25.3\t"));
    }

    void dayAllData()
    {
        // Holds readings at their failure value, 65535 or its tenth 6553.5, next to a high but
        // valid humidity of 65.5, which must stay a number.
        HistoryRecord r
            = record({{"date", "12:00"}, {"temperature", "6553.5"}, {"wet", "65.5"}, {"light", "65535"},
                {"co2Density", "65535"}, {"isRainSnow", "0"}, {"sum_umol", "2.5"}, {"gndwet01", "30"}});
        QList<HistoryRecord> records{r, record({{"date", "12:01"}, {"isRainSnow", "1"}})};
        // No box is ticked, yet all 23 columns appear.
        Table t = table(Kind::DayAll, records, ticked({}), 1);
        QCOMPARE(t.header.size(), 23);
        QCOMPARE(t.header.last(), QStringLiteral("累计光总量（mol）"));
        const QStringList row = t.rows.at(0);
        QCOMPARE(row.at(1), QStringLiteral("数据异常"));
        QCOMPARE(row.at(2), QStringLiteral("65.5"));
        QCOMPARE(row.at(3), QStringLiteral("数据异常"));
        QCOMPARE(row.at(t.header.indexOf(QStringLiteral("有无雨雪"))), QStringLiteral("无"));
        // A failed CO2 reading is written as 0, unlike temperature and light, which become 数据异常.
        QCOMPARE(row.at(t.header.indexOf(QStringLiteral("温室内CO2浓度（ppm）"))), QStringLiteral("0"));
        QCOMPARE(t.rows.at(1).at(t.header.indexOf(QStringLiteral("有无雨雪"))), QStringLiteral("有"));
        // A missing value is an empty cell: every line has the header's cells.
        for (const QStringList &line : t.rows)
            QCOMPARE(line.size(), t.header.size());
        // Missing and failed are different: an absent temperature leaves an empty cell and gets no
        // failure text.
        QCOMPARE(t.rows.at(1).at(1), QString());

        // The house type with radiation: no light, six more after CO2, never the light sum.
        t = table(Kind::DayAll, records, ticked({}), HouseType::TORVANE);
        QVERIFY(!t.header.contains(QStringLiteral("光照度（lux）")));
        // 27 comes from the 23 columns above, less the light and light sum columns, plus six more.
        QCOMPARE(t.header.size(), 27);
        QCOMPARE(t.header.at(t.header.indexOf(QStringLiteral("温室内CO2浓度（ppm）")) + 1),
            QStringLiteral("蓄水池温度（℃）"));
        QCOMPARE(t.header.last(), QStringLiteral("室外有效辐射（μmol/㎡*s）"));
    }

    void monthExports()
    {
        const QList<HistoryRecord> records = {record({{"date", "07"}, {"temperature_morning", "18.2"},
            {"light_all", "2.5"}, {"temperature_low", "9.8"}})};
        QCOMPARE(gbk(encode(table(Kind::Month, records, ticked({"cb_light_all"}), 1))),
            QStringLiteral("时间\t光总量（mol）\t\n07\t2.5\t\n"));
        const Table all = table(Kind::MonthAll, records, ticked({}), 1);
        QCOMPARE(all.header.first(), QStringLiteral("日期"));
        // Seven columns are the date and six values. Index 6 is therefore the last, the low
        // temperature, and the values this record lacks still hold their places before it.
        QCOMPARE(all.header.size(), 7);
        QCOMPARE(all.rows.at(0).at(6), QStringLiteral("9.8"));
    }

    void cellsCannotBecomeFormulas_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("number") << "25.3"
                                << "25.3";
        // A leading minus alone is not enough to quote a cell. -3.5 is a number and stays one,
        // while "-cmd" further down gets the apostrophe that makes a spreadsheet treat it as text.
        QTest::newRow("negative number") << "-3.5"
                                         << "-3.5";
        QTest::newRow("time") << "08:05"
                              << "08:05";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+1+2"
                              << "'+1+2";
        QTest::newRow("minus text") << "-cmd"
                                    << "'-cmd";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        // Tabs and line ends separate cells and rows in the output, so inside a value each becomes
        // a blank. Otherwise one value would shift all cells after it.
        QTest::newRow("tab and line") << "a\tb\nc\rd"
                                      << "a b c d";
        QTest::newRow("text") << "数据异常"
                              << "数据异常";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cellsCannotBecomeFormulas()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(cell(value), written);
    }

    void fileNames()
    {
        QCOMPARE(fileName(Kind::Day, "20260531", 12, "3"), QStringLiteral("20260531-12号温室3区.xls"));
        // House number 0 is written out like any other and not left away.
        QCOMPARE(
            fileName(Kind::DayAll, "20260531", 0, "3"), QStringLiteral("20260531-0号温室3区全部数据.xls"));
        // Monthly names keep only year and month, so 20260507 becomes 202605 and every day of a
        // month gives the same name.
        QCOMPARE(fileName(Kind::Month, "20260507", 1, "2"), QStringLiteral("202605-1号温室2区.xls"));
        QCOMPARE(
            fileName(Kind::MonthAll, "20260531", 1, "2"), QStringLiteral("202605-1号温室2区全部数据.xls"));
        // A serial from the server cannot name another folder.
        const QString name = fileName(Kind::Day, "20260531", 1, "../../x\\y");
        QVERIFY(!name.contains('/') && !name.contains('\\'));
    }
};
TW_TEST_SUITE(TestExport);
#include "tst_export.moc"
