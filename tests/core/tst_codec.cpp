/*
 * Checks how Field turns text into wire bytes and back, and how Dictory's named fields and
 * MessageUtil::pack build a whole message. Table rows drive pack and parse through a Field made
 * from a kind and a length. Parsing takes a reply and a start position and returns where the next
 * field begins, so successive calls can walk one reply.
 */
#include "Dictory.h"
#include "Field.h"
#include "TestSuites.h"

class TestCodec : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs pack once per row, and QFETCH finds values by column name and type, so the
    // columns here must match the fetches there. In these rows kind 0 is fixed width and any other
    // kind is the number of digits in the length prefix.
    void pack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("wire");
        // Fixed fields are padded with zeros on the left, while text that is too long keeps its
        // start.
        QTest::newRow("fix pads") << 0 << 3 << "9" << QByteArray("009");
        QTest::newRow("fix cuts") << 0 << 2 << "abc" << QByteArray("ab");
        QTest::newRow("fix empty") << 0 << 1 << "" << QByteArray("0");
        QTest::newRow("fix16 empty") << 0 << 16 << "" << QByteArray(16, '0');
        QTest::newRow("lvar empty") << 1 << 9 << "" << QByteArray("0");
        QTest::newRow("llllvar empty") << 4 << 9999 << "" << QByteArray("0000");
        QTest::newRow("llvar") << 2 << 99 << "abc" << QByteArray("03abc");
        // The prefix counts UTF-8 bytes, not characters: two characters of 3 bytes give 06.
        QTest::newRow("llvar chinese") << 2 << 99 << "分区" << QByteArray("06分区");
        QTest::newRow("lvar nine") << 1 << 9 << "abcdefghi" << QByteArray("9abcdefghi");
        QTest::newRow("lvar cut") << 1 << 9 << "abcdefghij" << QByteArray("9abcdefghi");
        // A null string packs to nothing at all, unlike an empty one, which still writes its zero
        // prefix or padding.
        QTest::newRow("null") << 2 << 99 << QString() << QByteArray();
        // A cut never splits a character: 34 Chinese characters keep 33.
        QTest::newRow("llvar 34 chinese") << 2 << 99 << QString(34, QChar(0x5206))
                                          << QByteArray("99") + QString(33, QChar(0x5206)).toUtf8();
        // 4 characters of 3 bytes in a 9-byte LVAR field: the fourth does not fit whole.
        QTest::newRow("lvar no split") << 1 << 9 << "a分区区" << QByteArray("7a分区");
        // Only one 3-byte character fits whole in 4 bytes, and the byte left over becomes a
        // leading zero.
        QTest::newRow("fix no split") << 0 << 4 << "分区" << QByteArray("0分");
    }
    void pack()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QString, data);
        QFETCH(QByteArray, wire);
        Field f(Field::Kind(kind), length, QStringLiteral(""), QStringLiteral("x"));
        f.setStringData(data);
        QCOMPARE(f.pack(), wire);
    }

    void messageCodes()
    {
        Field code = Dictory::clone("messageCode");
        // The first entry must spell out std::pair, since the list's element type is deduced from
        // it and the plain braces then convert to it.
        for (auto [n, wire] : {std::pair{309, "309"}, {9, "009"}, {40, "040"}}) {
            code.setNonStringData(n);
            QCOMPARE(code.pack(), QByteArray(wire));
        }
        QVERIFY(!Dictory::has(QStringLiteral("nonesuch")));
    }

    void parse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("next");
        QTest::newRow("empty reply") << 1 << 9 << QByteArray() << 0 << "" << 0;
        // A start beyond the reply yields empty data and returns the reply's size, 3, not the
        // position passed in.
        QTest::newRow("past end") << 1 << 9 << QByteArray("123") << 5 << "" << 3;
        QTest::newRow("prefix 0 before end") << 1 << 9 << QByteArray("ab0") << 2 << "" << 3;
        // A blank in the prefix is tolerated: " 5" counts as 5, so the next field starts at 2 + 5
        // = 7.
        QTest::newRow("blank digit") << 2 << 99 << QByteArray(" 5hello") << 0 << "hello" << 7;
        QTest::newRow("two blanks") << 2 << 99 << QByteArray("  xyz") << 0 << "" << 2;
        // A prefix without digits counts as zero but is still consumed, so parsing moves on by 2.
        QTest::newRow("no digits") << 2 << 99 << QByteArray("ab123") << 0 << "" << 2;
        QTest::newRow("chinese bytes") << 2 << 99 << QByteArray("06分区x") << 0 << "分区" << 8;
        QTest::newRow("fixed") << 0 << 3 << QByteArray("009rest") << 0 << "009" << 3;
        // A count beyond the bytes present takes what is there and stops at the end.
        QTest::newRow("count too large") << 6 << 999999 << QByteArray("999999ab") << 0 << "ab" << 8;
        QTest::newRow("fixed cut") << 0 << 16 << QByteArray("0101") << 0 << "0101" << 4;
    }
    void parse()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QByteArray, reply);
        QFETCH(int, position);
        QFETCH(QString, data);
        QFETCH(int, next);
        Field f(Field::Kind(kind), length, QStringLiteral(""), QStringLiteral("x"));
        QCOMPARE(int(f.parseFromString(reply, position)), next);
        QCOMPARE(f.getData(), data);
    }

    // Short texts are shared between fields: every one still reads as its own
    // bytes, through more texts than the sharing keeps, and a short text that
    // is not ASCII is still read as UTF-8.
    void shortTextsReadAsTheirBytes()
    {
        QByteArray reply;
        QStringList expected;
        // The second round repeats the same texts, so each is read again after thousands of
        // others.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 5000; ++i) {
                // The number has at most six digits, so each text is 1 to 6 bytes long and its
                // length fits the single prefix digit. For i = 1, 7919 is cut to 3 characters and
                // goes into the reply as "3791".
                const QByteArray text = QByteArray::number(i * 7919 % 100003).left(2 + i % 7);
                reply += QByteArray::number(text.size()) + text;
                expected << QString::fromLatin1(text);
            }
        for (const char *text : {"中", "ab中", "é1", "1é", "中国", "\x7f\x7f"}) {
            reply += QByteArray::number(qstrlen(text)) + text;
            expected << QString::fromUtf8(text);
        }
        Field f(Field::LVAR, 9, QStringLiteral(""), QStringLiteral("x"));
        QStringList read;
        // The loop ends only because each call returns a later position; one misread length would
        // shift all the texts after it.
        for (qsizetype at = 0; at < reply.size();) {
            at = f.parseFromString(reply, at);
            read << f.getData();
        }
        QCOMPARE(read, expected);
        // A string handed out and changed changes no later reading of its text.
        read.first() += QLatin1Char('z');
        Field again(Field::LVAR, 9, QStringLiteral(""), QStringLiteral("x"));
        // The first text is "0", so this parses "10" and must give "0" even though the copy in
        // read is now "0z".
        again.parseFromString(QByteArray::number(expected[0].size()) + expected[0].toLatin1(), 0);
        QCOMPARE(again.getData(), expected[0]);
    }

    void fixedFieldKeepsItsWidthAfterShortReply()
    {
        Field f = Dictory::clone("switcher_status");
        // Two bytes arrive for a 16-byte field; the next parse must still take 16, so the short
        // read may not shrink the field's length.
        f.parseFromString("01", 0);
        QCOMPARE(f.getData(), QStringLiteral("01"));
        QCOMPARE(int(f.parseFromString(QByteArray(16, '1'), 0)), 16);
        QCOMPARE(f.getData(), QString(16, QLatin1Char('1')));
    }

    void packJoinsInOrder()
    {
        Field code = Dictory::clone("messageCode");
        code.setNonStringData(40);
        Field user = Dictory::clone("usercode");
        user.setStringData(QStringLiteral("grower"));
        Field nothing = Dictory::clone("lldata");
        nothing.setStringData(QString());
        Field pass = Dictory::clone("userpsswd");
        // The parts are 040, then 06grower, then nothing for the null field, then 00 for the
        // password field, which was never given data and so packs as empty rather than null.
        QCOMPARE(MessageUtil::pack({code, user, nothing, pass}), QByteArray("04006grower00"));
        QVERIFY(MessageUtil::pack({}).isEmpty());
    }
};
TW_TEST_SUITE(TestCodec);
#include "tst_codec.moc"
