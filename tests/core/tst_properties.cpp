/*
 * Pins down how Properties turns separated text or a file's lines into a map and back, and how
 * PropertyMap behaves as a sorted map of strings. The usual path is to load text, read the map,
 * perhaps save it back and sort, then compare the text. Two distinctions run through the tests: a
 * line without "=" gives a null value while "key=" gives an empty one, and the stored lines keep
 * an order and duplicates that the map does not. Tests that touch files create a TestHome first,
 * because file names are resolved below its folder.
 */
#include "Properties.h"
#include "TestHome.h"
#include "TestSuites.h"

#include <QMap>
#include <random>

class TestProperties : public QObject {
    Q_OBJECT
private slots:
    void readsFileLines()
    {
        TestHome home;
        home.write(QStringLiteral("a.dat"), "a=1\n\nb=2\n");
        Properties p(QStringLiteral("a.dat"));
        // Neither the blank line nor the final line break leaves an entry. The argument is the
        // separator for joining, so two file lines come out as "a=1^b=2".
        QCOMPARE(p.readToString(QStringLiteral("^")), QStringLiteral("a=1^b=2"));
        QCOMPARE(p.readToObject()->size(), 2);
    }

    void valueKeepsEverythingAfterFirstEquals()
    {
        Properties p;
        // Only the first "=" splits, so "k=x=y" gives k the value "x=y". The bare "flag" has a
        // null value and "e=" an empty one; that difference lets the writer put back the one
        // without a sign and the other with it.
        p.saveFromString(QStringLiteral("k=x=y^flag^e="), QStringLiteral("^"));
        auto map = p.readToObject();
        QCOMPARE(map->value(QStringLiteral("k")), QStringLiteral("x=y"));
        QVERIFY(map->value(QStringLiteral("flag")).isNull());
        QVERIFY(!map->value(QStringLiteral("e")).isNull());
        // Written back unchanged: nobody edited these lines.
        p.saveFromObject(map);
        p.sort();
        QCOMPARE(p.readToString(), QStringLiteral("e=^flag^k=x=y"));
    }

    void lastDuplicateWinsInMap()
    {
        Properties p;
        p.saveFromString(QStringLiteral("k=1^k=2"));
        QCOMPARE(p.readToObject()->value(QStringLiteral("k")), QStringLiteral("2"));
        // The map folds both lines into one entry, yet the line list still holds two: reading a
        // map must not rewrite the stored text.
        QCOMPARE(p.lines().size(), 2);
    }

    // Served texts are sorted; others go through the general path with the same result.
    void unsortedAndDuplicateLines()
    {
        Properties p;
        p.saveFromString(QStringLiteral("b=1^a=2^b=3^c"));
        auto map = p.readToObject();
        QCOMPARE(map->value(QStringLiteral("b")), QStringLiteral("3"));
        QCOMPARE(map->keys(), QStringList({"a", "b", "c"}));
        QCOMPARE(p.readToString(), QStringLiteral("b=1^a=2^b=3^c"));
        // Sorted, the later of the duplicates in the new order wins.
        p.saveFromString(QStringLiteral("k=2^a=1^k=1"));
        // As loaded, the last k line is k=1. Character order puts k=2 behind it, so the map read
        // below must give 2; a value taken from the loaded order would be wrong.
        p.sort();
        QCOMPARE(p.readToString(), QStringLiteral("a=1^k=1^k=2"));
        QCOMPARE(p.readToObject()->value(QStringLiteral("k")), QStringLiteral("2"));
        // Written back from the map, then sorted, nothing moves.
        p.saveFromObject(p.readToObject());
        p.sort();
        QCOMPARE(p.readToString(), QStringLiteral("a=1^k=2"));
    }

    // Written back from a map, then sorted: the lines in character order, where a
    // key that continues another ("a.b" after "a") puts its line first or not.
    void writtenBackThenSorted()
    {
        // The character behind the shared part of two keys decides. "." and "!" have lower codes
        // than "=", while ">" and "~" have higher ones. So the line "a.b=2" precedes "a=1"
        // although key a precedes key a.b, whereas a bare "a" stays ahead of "a.b=2". Writing
        // lines in key order is therefore not enough to have them sorted.
        const QList<QStringList> cases{
            {"a=1", "a.b=2", "b=3"},
            {"a", "a.b=2"},
            {"a=", "a!=1", "a.b.c=2", "a.b=3"},
            {"a=1", "a>=2", "a~=3"},
            {"rule.1.group.1.x=1", "rule.1.group.1.x.y=2", "rule.1.group.10.x=3"},
            {"x=1", "y=2"},
        };
        for (const QStringList &lines : cases) {
            PropertyMap edited;
            for (const QString &line : lines) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                // For "a=" the cut starts exactly at the end of the text, which yields an empty
                // but not null value. A line without "=" gets a null one, matching what the parser
                // gives.
                edited.insert(eq < 0 ? line : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
            }
            Properties p;
            // The store gets a copy, so edited stays an untouched reference for the comparison
            // after the sort.
            p.saveFromObject(std::make_shared<PropertyMap>(edited));
            p.sort();
            QStringList sorted = lines;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(p.lines(), sorted);
            QCOMPARE(*p.readToObject(), edited);
            // Sorted again, nothing moves.
            p.sort();
            QCOMPARE(p.readToString(), sorted.join(QLatin1Char('^')));
        }
    }

    // The map answers as a map of strings would, through edits that outgrow its
    // buffers, copies that part ways, and a null text beside an empty one.
    void mapAgreesWithAMapOfStrings()
    {
        Properties loaded;
        loaded.saveFromString(QStringLiteral("k10=a^k12^k14=^k16=b=c^k18=d"));
        PropertyMap map = *loaded.readToObject();
        QMap<QString, QString> model{
            {"k10", "a"}, {"k12", QString()}, {"k14", ""}, {"k16", "b=c"}, {"k18", "d"}};
        // QString treats null and empty texts as equal, so nullness is compared separately,
        // through value() and valueView() alike. Sizes and keys come first, which keeps the two
        // iterators in step up to the end.
        const auto same = [](const PropertyMap &m, const QMap<QString, QString> &ref) {
            if (m.size() != ref.size() || m.keys() != ref.keys())
                return false;
            auto it = m.cbegin();
            for (auto r = ref.cbegin(); r != ref.cend(); ++r, ++it)
                if (it.key() != r.key() || it.value() != r.value()
                    || it.value().isNull() != r.value().isNull()
                    || it.valueView().isNull() != r.value().isNull() || m.value(r.key()) != r.value())
                    return false;
            return true;
        };
        QVERIFY(same(map, model));
        // The fixed seed repeats the same sequence of edits in every run, so a failing step number
        // can be reproduced.
        std::mt19937 random(7);
        const auto any = [&](int n) { return int(random() % unsigned(n)); };
        PropertyMap copy;
        QMap<QString, QString> copyModel;
        for (int step = 0; step < 20000; ++step) {
            const QString key = QStringLiteral("k%1").arg(any(40));
            switch (any(5)) {
            case 0:
                map.remove(key);
                model.remove(key);
                break;
            case 1:
                QCOMPARE(map.take(key), model.take(key));
                break;
            case 2:
                map.insert(key, QString());
                model.insert(key, QString());
                break;
            // Takes the draws 3 and 4, so about two steps in five store a text. Roughly one of
            // eight such texts is empty; the others repeat a letter 1 to 300 times, which makes
            // lengths jump when a key is overwritten.
            default: {
                const QString value
                    = any(8) == 0 ? QStringLiteral("") : QString(any(300) + 1, QChar(u'a' + any(26)));
                map.insert(key, value);
                model.insert(key, value);
            }
            }
            QCOMPARE(map.contains(key), model.contains(key));
            // The fallback "none" tells an absent key from one stored with a null or empty value,
            // which must not fall back.
            QCOMPARE(map.value(key, QStringLiteral("none")), model.value(key, QStringLiteral("none")));
            const auto at = map.lowerBound(key);
            const auto ref = model.lowerBound(key);
            // The end is compared before the key, since an end iterator has no key to read.
            QCOMPARE(at == map.cend(), ref == model.cend());
            if (ref != model.cend())
                QCOMPARE(at.key(), ref.key());
            // The old copy is checked before it is replaced. By then map has gone through 997
            // further edits, so storage shared by the two and changed in place would show up here.
            if (step % 997 == 0) {
                QVERIFY2(same(map, model), qPrintable(QString::number(step)));
                QVERIFY(same(copy, copyModel));
                copy = map;
                copyModel = model;
            }
        }
        QVERIFY(same(map, model));
        QVERIFY(same(copy, copyModel));
        QCOMPARE(map == copy, model == copyModel);
        copy = map;
        QVERIFY(copy == map);
        // Whether k0 is present or not, this changes the copy: its value grows by "x", or a new
        // entry "x" appears. The original must still match the model.
        copy.insert(QStringLiteral("k0"), copy.value(QStringLiteral("k0")) + QStringLiteral("x"));
        QVERIFY(copy != map);
        QVERIFY(same(map, model));
        // Written out and read again, nothing is lost.
        Properties written;
        written.saveFromObject(std::make_shared<PropertyMap>(map));
        Properties read;
        read.saveFromString(written.readToString());
        QVERIFY(same(*read.readToObject(), model));
    }

    // A file's line is one line even where it holds "^".
    void fileLineWithCaret()
    {
        TestHome home;
        home.write(QStringLiteral("c.dat"), "z=1\nk=a^b\n");
        Properties p(QStringLiteral("c.dat"));
        QCOMPARE(p.lines(), QStringList({"z=1", "k=a^b"}));
        // Sorting has to move whole lines. If they were joined and split again at "^", a third
        // entry "b" would appear in the map.
        p.sort();
        QCOMPARE(p.lines(), QStringList({"k=a^b", "z=1"}));
        QCOMPARE(p.readToObject()->value(QStringLiteral("k")), QStringLiteral("a^b"));
        QCOMPARE(p.readToObject()->size(), 2);
    }

    void emptyKeySkipped()
    {
        auto map = std::make_shared<PropertyMap>();
        map->insert(QString(""), QStringLiteral("z"));
        map->insert(QStringLiteral("a"), QStringLiteral("1"));
        Properties p;
        p.saveFromObject(map);
        QCOMPARE(p.readToString(), QStringLiteral("a=1"));
    }

    void emptyPiecesDropped()
    {
        Properties p;
        p.saveFromString(QStringLiteral("^^a=1^"));
        QCOMPARE(p.readToString(), QStringLiteral("a=1"));
    }

    void sortsByCharacterCode()
    {
        Properties p;
        // Capital B has a lower code than any small letter, and group.10 precedes group.2 because
        // "1" is less than "2"; digits are not read as numbers.
        p.saveFromString(QStringLiteral("b=1^B=2^a.b=3^a=4^rule.1.group.2.x=1^rule.1.group.10.x=1"));
        p.sort();
        QCOMPARE(
            p.readToString(), QStringLiteral("B=2^a.b=3^a=4^b=1^rule.1.group.10.x=1^rule.1.group.2.x=1"));
    }

    void missingFileAndUnnamedStore()
    {
        TestHome home;
        Properties missing(QStringLiteral("nothing.dat"));
        // A missing file gives no map at all and a null text, and sorting it must not make it
        // count as filled. A store without a name instead starts with an empty map and can only
        // fail to save to file.
        QVERIFY(!missing.readToObject());
        QVERIFY(missing.readToString().isNull());
        missing.sort();
        QVERIFY(!missing.filled());

        Properties unnamed;
        QVERIFY(unnamed.readToObject()->isEmpty());
        QCOMPARE(unnamed.readToString(), QStringLiteral(""));
        QVERIFY(!unnamed.saveToFile());
    }

    void writesFileWithFoldersAndNoTrailingNewline()
    {
        TestHome home;
        Properties p;
        // Passing a name makes this call write the file as well. The pieces are joined by line
        // breaks, with none behind the last.
        QVERIFY(p.saveFromString(
            QStringLiteral("a=1^b=中"), QStringLiteral("^"), QStringLiteral("runtime/3.properties")));
        QCOMPARE(home.read(QStringLiteral("runtime/3.properties")), QByteArray("a=1\nb=中"));
        Properties xml;
        QVERIFY(xml.saveFromString(
            QStringLiteral("<?xml version=\"1.0\"?><a/>"), {}, QStringLiteral("houseconfig.xml")));
        QCOMPARE(home.read(QStringLiteral("houseconfig.xml")), QByteArray("<?xml version=\"1.0\"?><a/>"));
    }

    void namesStayInsideConfigurationFolder()
    {
        TestHome home;
        for (const char *name : {"../evil", "/etc/passwd", "a/../../b", "a\\b", "c:x", "", "a//b"})
            QVERIFY2(!Properties::pathOf(QString::fromLatin1(name)), name);
        Properties p;
        QVERIFY(!p.saveFromString(QStringLiteral("a=1"), {}, QStringLiteral("../outside.dat")));
        QVERIFY(!QFile::exists(home.dir.path() + QStringLiteral("/Documents/outside.dat")));
        // A relative name with subfolders is still accepted, so a slash alone is no ground for
        // refusal.
        QVERIFY(Properties::pathOf(QStringLiteral("config/dev/3.properties")));
    }
};
TW_TEST_SUITE(TestProperties);
#include "tst_properties.moc"
