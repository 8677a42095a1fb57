/*
 * Checks how RoomMemory turns one item of a reply into the texts of a card. An item is a main
 * value, a bit mask of channels and one value per set bit, parted by '#', and numbers are shown as
 * raw × scale / 1000 with two decimals. The helper shown joins a card into one line, so each data
 * row can state the whole expected result.
 */
#include "RoomMemory.h"
#include "TestSuites.h"

#include <QtTest>

namespace {
// A card's texts as one line: the value, then lines 1 to 5 ("-" for none).
QString shown(const std::optional<MemoryItem> &item)
{
    // No item and an item that sets only the type are different results, so each gets its own
    // word.
    if (!item)
        return QStringLiteral("missing");
    if (item->typeOnly)
        return QStringLiteral("type only");
    QStringList out{item->value};
    for (const auto &line : item->lines)
        out << line.value_or(QStringLiteral("-"));
    return out.join(QLatin1Char('|'));
}
} // namespace

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    void items_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("card");
        // Mask 5 is binary 101, so the two values belong to channels 1 and 3. 253 × 100 / 1000
        // gives 25.30.
        QTest::newRow("two channels of mask 5")
            << "253#5#250#256"
            << "℃" << 100 << int(CONST_TEMPERATURE) << "25.30℃|第1路25.00℃|第3路25.60℃|-|-|-";
        // The empty field uses up channel 2 and leaves its line unset. Skipping it would show 256
        // as channel 2.
        QTest::newRow("an empty field keeps the numbering")
            << "253#7#250##256"
            << "℃" << 100 << int(CONST_TEMPERATURE) << "25.30℃|第1路25.00℃|-|第3路25.60℃|-|-";
        QTest::newRow("one channel") << "253#1#253"
                                     << "℃" << 100 << int(CONST_TEMPERATURE) << "25.30℃|第1路25.30℃|-|-|-|-";
        // 450 × 1964 / 1000 is 883.80.
        QTest::newRow("CO2 in mg/m³, exactly")
            << "450#1#500"
            << "" << 1964 << int(CONST_CO2) << "883.80|第1路982.00|-|-|-|-";
        QTest::newRow("desktop temperature")
            << "235#5#230#240"
            << "" << 100 << int(CONST_TEMPERATURE) << "23.50|第1路23.00|第3路24.00|-|-|-";
        QTest::newRow("five values give line 5, a sixth is never read")
            << "10#63#1#2#3#4#5#6"
            << "" << 1000 << int(CONST_NH3) << "10.00|第1路1.00|第2路2.00|第3路3.00|第4路4.00|第5路5.00";
        QTest::newRow("bit 15 is channel 16")
            << "3#32768#3"
            << "ppm" << 1000 << int(CONST_H2S) << "3.00ppm|第16路3.00ppm|-|-|-|-";
        QTest::newRow("mask 0 only sets the kind") << "253#0"
                                                   << "℃" << 100 << int(CONST_TEMPERATURE) << "type only";
        QTest::newRow("no mask only sets the kind") << "253"
                                                    << "℃" << 100 << int(CONST_TEMPERATURE) << "type only";
        QTest::newRow("an empty main value is 0")
            << "#1#7"
            << "lux" << 1000 << int(CONST_LIGHT) << "0.00lux|第1路7.00lux|-|-|-|-";
        // 65535 marks a failed sensor, shown without a unit. Channel 2 is still read normally.
        QTest::newRow("a failed sensor is a fault, never 6553.50")
            << "65535#3#65535#251"
            << "℃" << 100 << int(CONST_TEMPERATURE) << "故障|第1路故障|第2路25.10℃|-|-|-";
        // The same raw value gives 0 for this kind, so the kind decides and not the number alone.
        QTest::newRow("a failed CO2 sensor reads 0")
            << "65535#1#65535"
            << "ppm" << 1000 << int(CONST_CO2) << "0.00ppm|第1路0.00ppm|-|-|-|-";
        // 5 × 1 / 1000 is 0.005, which becomes 0.01, and -0.005 becomes -0.01.
        QTest::newRow("half a hundredth rounds away from zero")
            << "5#1#-5"
            << "" << 1 << int(CONST_NH3) << "0.01|第1路-0.01|-|-|-|-";
    }
    void items()
    {
        QFETCH(QString, item);
        QFETCH(QString, unit);
        QFETCH(int, scale);
        QFETCH(int, kind);
        QFETCH(QString, card);
        QCOMPARE(shown(RoomMemory::read({item}, 0, unit, scale, kind)), card);
    }

    void itemsByPosition()
    {
        const QStringList items = QueryRoomMemoryData::items("1#1#1^2#1#2^3#1#3^4#1#4");
        QCOMPARE(items.size(), 4);
        // Light is the fourth item by position, hence the value 4.
        QCOMPARE(shown(RoomMemory::read(items, RoomMemory::light, "", 1000, CONST_LIGHT)),
            QStringLiteral("4.00|第1路4.00|-|-|-|-"));
        // This position lies outside the four items and must give no card.
        QCOMPARE(
            shown(RoomMemory::read(items, RoomMemory::nh3, "", 1000, CONST_NH3)), QStringLiteral("missing"));
        // 0x8005 has bits 0, 2 and 15 set, and channel numbers are one higher.
        QCOMPARE(RoomMemory::getIndexCode(0x8005), (QList<int>{1, 3, 16}));
        // Bit 16 lies above the sixteen channels and is ignored.
        QCOMPARE(RoomMemory::getIndexCode(0x10000), QList<int>{});
    }
};

TW_TEST_SUITE(TestMemory);
#include "tst_memory.moc"
