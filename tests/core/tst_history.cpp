/*
 * Checks how server replies become day records, monthly summaries, camera lists and steering
 * results, and how a camera entry becomes a stream address. A reply starts with a three-digit
 * code, and most fields after it carry their own length in front, so one misread length shifts
 * everything behind it. The builders below write those fields, and the tests cut or bend the
 * result before handing it to the readers. The rule throughout is that records or entries the
 * reply does not wholly hold are left out, while day and summary replies broken inside a field are
 * refused completely. Values arrive as scaled whole numbers and come out as decimal text.
 */
#include "CameraRequests.h"
#include "HistoryRequests.h"
#include "TestSuites.h"

namespace {
// One digit of length in front: "253" becomes "3253". It holds for up to nine bytes, since a
// longer text would write two digits and the reader would take the second as data.
QByteArray lvar(const QByteArray &s) { return QByteArray::number(s.size()) + s; }
// Two digits of length, for up to 99 bytes: "2500000" becomes "072500000".
QByteArray llvar(const QByteArray &s) { return QByteArray::number(s.size()).rightJustified(2, '0') + s; }
// Four digits of length: "east" becomes "0004east". The length counts bytes, so a Chinese
// character adds three.
QByteArray l4(const QByteArray &s) { return QByteArray::number(s.size()).rightJustified(4, '0') + s; }

// One base record of a day: time, air and three soil probes that differ by `probe`.
QByteArray base(const QByteArray &hhmm, const QByteArray &temp, int probe = 0)
{
    // The time has no length in front because it is always four digits. Humidity 655 means 65.5,
    // and 65535 for light is the mark of a failed reading.
    QByteArray r = hhmm + lvar(temp) + lvar("655") + lvar("65535");
    // Each value names its probe and record: with `probe` 10, the temperature of probe 1 is 1800 +
    // 1 + 10 = 1811, shown as 18.11. A reader that mixes up probes or records gets a visibly
    // different number.
    for (int p = 1; p <= 3; ++p)
        r += lvar(QByteArray::number(1800 + p + probe)) + lvar(QByteArray::number(3200 + p + probe))
            + lvar(QByteArray::number(1100 + p + probe));
    return r;
}

QByteArray extension(const QByteArray &co2 = "450", const QByteArray &rain = "0")
{
    // The reader depends on this order, as nothing in the reply names a field. The rain flag is a
    // single character without a length.
    QByteArray r = lvar("40") + lvar("70") + lvar("182") + lvar("801") + lvar("52000") + lvar("3") + rain
        + lvar(co2) + lvar("175") + lvar("158") + lvar("310") + lvar("540");
    // Three salt values come first and then three solid values, so groundSalt03 is 620 and
    // groundSolid01 is 700.
    for (const char *v : {"600", "610", "620", "700", "710", "720"})
        r += lvar(v);
    return r + lvar("420") + lvar("910");
}
} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // The blocks come by kind, not by record: the base parts of both records, then both
    // extensions, both light sums, both ec values and both ph values. A reader has to go through
    // all records once for each block.
    void dayRecords()
    {
        // Two records with every block.
        const QByteArray two = "012" + lvar("2") + base("0800", "253", 0) + base("0801", "250", 10)
            + extension() + extension("65535", "1") + llvar("2500000") + llvar("2600000") + lvar("185000")
            + lvar("3") + lvar("630") + lvar("655");
        const auto records = QueryMapData::read(two);
        QVERIFY(records);
        QCOMPARE(records->size(), 2);
        const DayRecord &a = records->at(0), &b = records->at(1);
        QCOMPARE(a.value("date"), QStringLiteral("08:00"));
        QCOMPARE(a.value("temperature"), QStringLiteral("25.3"));
        // Tenths are scaled as text with trailing zeros dropped, so 250 gives 25.
        QCOMPARE(b.value("temperature"), QStringLiteral("25"));
        QCOMPARE(a.value("wet"), QStringLiteral("65.5"));
        QCOMPARE(a.value("light"), QStringLiteral("65535"));
        // A failed reading keeps its value and is also listed in `failed`. Whoever shows or
        // exports it must look there, as the value alone looks like any number.
        QVERIFY(a.failed.contains("light") && !a.failed.contains("temperature"));
        QCOMPARE(a.value("gndtemp01"), QStringLiteral("18.01"));
        QCOMPARE(b.value("gndtemp01"), QStringLiteral("18.11"));
        QCOMPARE(b.value("gndwet03"), QStringLiteral("32.13"));
        // Soil ec is not scaled: 1100 + 2 + 10 stays 1112, while soil temperature and humidity are
        // divided by 100.
        QCOMPARE(b.value("gndec02"), QStringLiteral("1112"));
        QCOMPARE(a.value("airTemperature"), QStringLiteral("18.2"));
        QCOMPARE(a.value("groundSalt03"), QStringLiteral("620"));
        QCOMPARE(a.value("groundSolid01"), QStringLiteral("700"));
        QCOMPARE(a.value("air_photosynthesis"), QStringLiteral("910"));
        QCOMPARE(b.value("co2Density"), QStringLiteral("65535"));
        QCOMPARE(b.value("isRainSnow"), QStringLiteral("1"));
        // The light sum is divided by a million: 2500000 gives 2.5.
        QCOMPARE(a.value("sum_umol"), QStringLiteral("2.5"));
        QCOMPARE(a.value("ec"), QStringLiteral("1.85"));
        // Unlike the other values, ec always has two decimals. 185000 divided by 100000 gives
        // 1.85, and the raw 3 is so small that it shows as 0.00.
        QCOMPARE(b.value("ec"), QStringLiteral("0.00"));
        QCOMPARE(a.value("ph"), QStringLiteral("6.3"));

        // A failed temperature keeps its scaled value and is marked failed.
        const auto failed = QueryMapData::read("012" + lvar("1") + base("2359", "65535"));
        // The failure mark is recognised in the raw 65535. Scaling still takes place and gives
        // 6553.5.
        QCOMPARE(failed->at(0).value("temperature"), QStringLiteral("6553.5"));
        QVERIFY(failed->at(0).failed.contains("temperature"));
    }

    void dayBlocksAndCuts_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("records"); // -1: dropped whole
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QByteArray one = "012" + lvar("1") + base("0800", "253");
        // The literal is split to show its fields: the count has length 1 and is 0. The next row
        // has a count of length 0, which also means no records.
        QTest::newRow("size 0") << QByteArray("0121"
                                              "0")
                                << 0 << QStringList() << QStringList();
        QTest::newRow("size empty") << QByteArray("012"
                                                  "0")
                                    << 0 << QStringList() << QStringList();
        QTest::newRow("base only") << one << 1 << QStringList{"gndec03"}
                                   << QStringList{"airTemperature", "sum_umol", "ec", "ph"};
        // Blocks after the base part are optional, and a reply may end after any of them. Keys of
        // a missing block must be absent, not zero, so that callers can tell no data from a
        // reading of 0.
        QTest::newRow("extension only")
            << one + extension() << 1 << QStringList{"co2Density"} << QStringList{"sum_umol", "ec", "ph"};
        QTest::newRow("up to ec") << one + extension() + llvar("1") + lvar("100000") << 1
                                  << QStringList{"sum_umol", "ec"} << QStringList{"ph"};
        // A record that a cut reply does not hold is left out, not made of zeros.
        QTest::newRow("second record missing") << "012" + lvar("2") + base("0800", "253") << 1
                                               << QStringList{"temperature"} << QStringList{"co2Density"};
        // The cut falls between two fields, so no length is broken. The second record is still
        // incomplete and only the first is returned.
        QTest::newRow("record cut at a field boundary") << "012" + lvar("2") + base("0800", "253") + "0801"
                + lvar("250") << 1 << QStringList() << QStringList();
        // Three bytes are just the first field with its length. The block is not whole, so even
        // that field is left out, while the base part stays.
        QTest::newRow("extension cut at a field boundary")
            << one + extension().left(3) << 1 << QStringList{"temperature"}
            << QStringList{"innernet", "co2Density"};
        // The last field announces four bytes but only two are left. Nothing in such a reply can
        // be relied on, so even the whole record before it is dropped.
        QTest::newRow("ends inside a field") << one.chopped(2) << -1 << QStringList() << QStringList();
        // The light sum needs two length digits and just one is there, which counts as broken in
        // the same way.
        QTest::newRow("ends inside a length prefix")
            << one + extension() + QByteArray("0") << -1 << QStringList() << QStringList();
        // Byte lengths, not characters: a probe text with a multi-byte character.
        QTest::newRow("multi-byte text") << "012" + lvar("1")
                + base("0800", "253").replace(lvar("1103"), lvar(QByteArray("盐"))) + extension()
                                         << 1 << QStringList{"co2Density"} << QStringList{"sum_umol"};
    }
    void dayBlocksAndCuts()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, records);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const auto read = QueryMapData::read(reply);
        // A refused reply has no records to look at, so the key checks must be skipped.
        if (records < 0) {
            QVERIFY(!read);
            return;
        }
        QVERIFY(read);
        QCOMPARE(read->size(), records);
        // The keys are checked on each record. With no records the loop does nothing, so those
        // rows prove only the count.
        for (const DayRecord &r : *read) {
            for (const QString &key : present)
                QVERIFY2(r.has(key), qPrintable(key));
            for (const QString &key : absent)
                QVERIFY2(!r.has(key), qPrintable(key));
        }
    }

    void summaryRecords()
    {
        // Each record is a two-digit day without a length and then six values. The second record
        // has all six empty, which is allowed and reads as 0.
        const QByteArray reply = "052" + lvar("2") + "07" + lvar("182") + lvar("253") + lvar("150")
            + lvar("2500000") + lvar("65535") + lvar("98") + "08" + lvar("") + lvar("") + lvar("") + lvar("")
            + lvar("") + lvar("");
        const auto records = DataSummary::read(reply);
        QVERIFY(records);
        QCOMPARE(records->size(), 2);
        const SummaryRecord &a = records->at(0);
        QCOMPARE(a.value("date"), QStringLiteral("07"));
        QCOMPARE(a.value("temperature_morning"), QStringLiteral("18.2"));
        QCOMPARE(a.value("temperature_afternoon"), QStringLiteral("25.3"));
        QCOMPARE(a.value("temperature_evening"), QStringLiteral("15"));
        QCOMPARE(a.value("light_all"), QStringLiteral("2.5"));
        QCOMPARE(a.value("temperature_high"), QStringLiteral("6553.5"));
        QVERIFY(a.failed.contains("temperature_high"));
        QCOMPARE(a.value("temperature_low"), QStringLiteral("9.8"));
        QCOMPARE(records->at(1).value("temperature_low"), QStringLiteral("0"));

        QCOMPARE(DataSummary::read("052" + lvar("3") + reply.mid(4))->size(), 2);
        // The final length 0 is replaced by 9, which announces bytes that do not follow, so the
        // whole reply is refused.
        QVERIFY(!DataSummary::read(reply.chopped(1) + "9"));
        QCOMPARE(DataSummary::read("0521"
                                   "0")
                     ->size(),
            0);
    }

    void cameraList()
    {
        // After the code come two more digits and the count. Each entry is then a name with a
        // two-digit length and an address and a stream with four-digit lengths.
        const QByteArray two = "051"
                               "00"
            + lvar("2") + llvar("东门") + l4("rtmp://127.0.0.1/live") + l4("east") + llvar("西门") + l4("")
            + l4("rtmp://127.0.0.1/live/west");
        const auto cameras = QueryIPCameraRequest::read(two);
        QCOMPARE(cameras.size(), 2);
        QCOMPARE(cameras.at(0), (QStringList{"东门", "rtmp://127.0.0.1/live", "east"}));
        // An entry may leave its address empty and give a full address as the stream. The reader
        // keeps both as they came, and CameraStream sorts them out later.
        QCOMPARE(cameras.at(1).at(2), QStringLiteral("rtmp://127.0.0.1/live/west"));
        QCOMPARE(QueryIPCameraRequest::read("051001"
                                            "0")
                     .size(),
            0);
        // The count field is two bytes long and holds -1. A negative count means no cameras and
        // must not reach a loop or a reservation.
        QCOMPARE(QueryIPCameraRequest::read("05100"
                                            "2-1")
                     .size(),
            0);
        // Only whole entries: the second entry's stream is cut.
        QCOMPARE(QueryIPCameraRequest::read(two.chopped(3)).size(), 1);
        // The count promises three entries but one follows, and that one is kept. The count is an
        // upper limit, not a condition.
        QCOMPARE(QueryIPCameraRequest::read("051001"
                                            "3"
                     + llvar("东门") + l4("a") + l4("b"))
                     .size(),
            1);
    }

    void steeringReplies()
    {
        QCOMPARE(MoveCameraAndFocus::read("05300"), QStringLiteral("00"));
        QCOMPARE(MoveCameraAndFocus::read("05301"), QStringLiteral("01"));
        // A reply with nothing after its code gives an empty result, which is not the same as no
        // result. The word timeout gives no result in the three places tried below, even with
        // digits after it.
        QCOMPARE(MoveCameraAndFocus::read("053"), QStringLiteral(""));
        QVERIFY(!MoveCameraAndFocus::read("05300 timeout"));
        QVERIFY(!MoveCameraAndFocus::read("xtimeout01"));
        QVERIFY(!MoveCameraAndFocus::read("timeout01"));
    }

    void streamAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("stream");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("played");
        // A stream that is itself an rtmp address wins over the url. It is split at its last
        // slash: the part before is the connection, and the whole is what gets played.
        QTest::newRow("stream is an address") << "rtmp://10.0.0.9/x"
                                              << "rtmp://127.0.0.1:1935/live/cam1"
                                              << "rtmp://127.0.0.1:1935/live"
                                              << "rtmp://127.0.0.1:1935/live/cam1";
        // A plain name is appended to the url. The slash already at the end is not doubled, while
        // the connection keeps the url exactly as given.
        QTest::newRow("stream name") << "rtmp://127.0.0.1/live/"
                                     << "cam2"
                                     << "rtmp://127.0.0.1/live/"
                                     << "rtmp://127.0.0.1/live/cam2";
        // The scheme is recognised in any letter case but written back unchanged.
        QTest::newRow("rtmps") << ""
                               << "RTMPS://127.0.0.1/live/c"
                               << "RTMPS://127.0.0.1/live"
                               << "RTMPS://127.0.0.1/live/c";
        // "rtmp" inside a name does not make it an address.
        QTest::newRow("rtmp inside a name") << "rtmp://127.0.0.1/live"
                                            << "live/rtmpcam"
                                            << "rtmp://127.0.0.1/live"
                                            << "rtmp://127.0.0.1/live/live/rtmpcam";
        // Any scheme other than rtmp or rtmps leaves both results empty, so nothing is opened.
        // This holds for the url here and for the stream in the next row.
        QTest::newRow("file url") << "file:///etc/passwd"
                                  << "cam"
                                  << ""
                                  << "";
        QTest::newRow("file stream") << ""
                                     << "file:///etc/rtmp"
                                     << ""
                                     << "";
        QTest::newRow("http") << "http://127.0.0.1/live"
                              << "cam"
                              << ""
                              << "";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
    }
    void streamAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, stream);
        QFETCH(QString, connection);
        QFETCH(QString, played);
        // The list has the same order as an entry from the camera reply: name, url, stream.
        const CameraStream s = CameraStream::of({QStringLiteral("cam"), url, stream});
        QCOMPARE(s.connection, connection);
        QCOMPARE(s.url(), played);
    }
};
TW_TEST_SUITE(TestHistory);
#include "tst_history.moc"
