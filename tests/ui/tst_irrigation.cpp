#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "IrrigationMessages.h"
#include "TestSuites.h"
#include "WaterJobView.h"

// Timed watering jobs, soil-humidity rules and the trigger-job messages, against the stand-in.
class TestIrrigation : public QObject {
    Q_OBJECT

    static WaterJobView *openWater(FarmFixture &f)
    {
        // The zone list's loading notice goes with its answer.
        f.tick(300);
        // The caller gets null if the notice does not go in time, so each test checks the pointer
        // before using it.
        if (!QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 1500))
            return nullptr;
        f.app->navigator()->replace(QStringLiteral("WaterJobView"));
        QTest::qWait(50);
        // Null as well if the navigator shows some other screen.
        return qobject_cast<WaterJobView *>(f.view());
    }

    // Types a job's start and end, each "h:m:s", into the timed-job inputs.
    static void setTimes(WaterJobByTimeView *t, const char *from, const char *to)
    {
        // Each text needs all three parts, as they are read by index. They go in unpadded, so
        // "9:5:0" also tests the padding.
        const QStringList a = QString::fromLatin1(from).split(QLatin1Char(':'));
        const QStringList b = QString::fromLatin1(to).split(QLatin1Char(':'));
        t->begin->hour->setText(a[0]);
        t->begin->minute->setText(a[1]);
        t->begin->second->setText(a[2]);
        t->end->hour->setText(b[0]);
        t->end->minute->setText(b[1]);
        t->end->second->setText(b[2]);
    }

private slots:
    // Compares whole messages character by character. Most fields of varying length carry their
    // length in front, so one wrong digit would shift everything behind it.
    void workedExamples()
    {
        FarmFixture f(QStringLiteral("127.0.140"));
        QVERIFY(f.signInToFirstZone());
        auto &ci = CommonInformation::get();
        // A fixed serial makes the expected texts constant: it travels as "13", the length 1 and
        // then the 3.
        ci.setSerial(QStringLiteral("3"));
        (new QueryWaterJobMessage(f.view()))->query({}, QStringLiteral("02"), QStringLiteral("20240105"));
        WaterJobTable one;
        one.jobs = {{QStringLiteral("job.size"), QStringLiteral("1")},
            {QStringLiteral("job.1.start"), QStringLiteral("06:00:00")},
            {QStringLiteral("job.1.end"), QStringLiteral("06:30:00")}};
        one.days = {QStringLiteral("05")};
        QVERIFY((new UpdateWaterJobMessage(f.view()))
                    ->update({}, QStringLiteral("02"), QStringLiteral("20240105"), one,
                        UpdateWaterJobMessage::ADD));
        (new QueryRuntimeMessage(f.view()))->query();
        (new UpdateTriggerJobRuntimeMessage(f.view()))->update({}, 2, 1);
        (new UpdateTriggerJobRuntimeMessage(f.view()))->update({}, 12, 0);
        // The messages are answered in their own time, so the counts are awaited before any text
        // is read by index.
        QTRY_COMPARE(f.farm.heard(17).size(), 2);
        QTRY_COMPARE(f.farm.heard(14).size(), 1);
        // Code 013, serial "13", valve 02 and the date.
        QCOMPARE(f.farm.heard(13)[0].message, QStringLiteral("013130220240105"));
        // After the date come 0051, the length of the job text with its last caret (19 + 21 + 11),
        // the text itself, and "11010": operation 1, then the copy days and times, each "0" behind
        // its length 1. The days of the table are not sent.
        QCOMPARE(f.farm.heard(14)[0].message,
            QStringLiteral("01413022024010500"
                           "51job.1.end=06:30:00^job.1.start=06:00:00^job.size=1^11010"));
        // Signing in may already have fetched other files with message 10, so only the last one is
        // compared.
        QTRY_COMPARE(f.farm.heard(10).size() > 0, true);
        // 20 is the length of "runtime/3.properties".
        QCOMPARE(f.farm.heard(10).last().message, QStringLiteral("0101320runtime/3.properties"));
        QCOMPARE(f.farm.heard(17)[0].message, QStringLiteral("01713121"));
        // Position 12 goes as "212", its length and then its digits; the last 0 is the value
        // passed as third argument. With position 2 the same field is "12".
        QCOMPARE(f.farm.heard(17)[1].message, QStringLiteral("017132120"));
        // A table too long for its field is refused, not cut.
        WaterJobTable big;
        // The length field has four digits and so ends at 9999; this text alone is longer. Cutting
        // it would send a broken table in place of the whole one.
        big.jobs.insert(QStringLiteral("job.x"), QString(10000, QLatin1Char('a')));
        QVERIFY(!(new UpdateWaterJobMessage(f.view()))
                     ->update({}, QStringLiteral("02"), QStringLiteral("20240105"), big, 5));
    }

    // The readers work on plain bytes, so no controller is needed. They tell a field that is
    // missing altogether, which reads as empty, from one that is cut in the middle, which makes
    // the reply not whole.
    void readers()
    {
        // Empty items are skipped, days keep reply order, a cut reply is not whole.
        auto t = QueryWaterJobMessage::read("0130053job.size=1^^job.1.start=06:00:00^job.1.end=06:30:00^^"
                                            "122024010520240112");
        // The 53 announced characters include the doubled carets. Behind them "12" is the day
        // count 2 with its length 1, followed by two dates.
        QVERIFY(t.whole);
        QCOMPARE(t.jobs.size(), 3);
        // Only the day of the month is kept from each date.
        QCOMPARE(t.days, (QStringList{QStringLiteral("05"), QStringLiteral("12")}));
        // Three jobs entries, each closed by one caret; the empty items of the reply do not come
        // back.
        QCOMPARE(t.text().count(QLatin1Char('^')), 3);
        // Fields that the reply lacks read as empty: no jobs, no days, or an empty
        // entry for each announced day that is missing.
        const struct {
            const char *reply;
            QStringList days;
        } short_[] = {{"013000010", {}}, {"013", {}}, {"0130000", {}}, {"", {}},
            {"01300001220240105", {QStringLiteral("05"), QString("")}}};
        // The last reply announces two days and holds one, so the second reads as empty while the
        // reply still counts as whole.
        for (const auto &c : short_) {
            t = QueryWaterJobMessage::read(c.reply);
            QVERIFY2(t.whole, c.reply);
            QVERIFY2(t.jobs.isEmpty(), c.reply);
            QCOMPARE(t.days, c.days);
        }
        // A reply cut inside a field is no table to send back.
        QVERIFY(!QueryWaterJobMessage::read("013003620240105").whole);
        // The reply ends inside a date; the one before announces 36 characters of jobs and holds
        // 8, and the next one ends inside the length field itself.
        QVERIFY(!QueryWaterJobMessage::read("013000022024010").whole);
        QVERIFY(!QueryWaterJobMessage::read("01300").whole);
        // The empty table travels as a present, empty text.
        QVERIFY(WaterJobTable().text().isEmpty() && !WaterJobTable().text().isNull());

        // Statuses are looked up under the id exactly as written: "07" finds its entry and "7"
        // finds none.
        auto runtime = std::make_shared<PropertyMap>();
        runtime->insert(QStringLiteral("07.status"), QStringLiteral("2"));
        runtime->insert(QStringLiteral("8.status"), QStringLiteral("3"));
        // A present but empty status means waiting, while a null one reads like a missing id and
        // gives no caption. The two must not be mixed up.
        runtime->insert(QStringLiteral("9.status"), QStringLiteral(""));
        runtime->insert(QStringLiteral("10.status"), QString());
        const struct {
            const char *id, *caption;
        } cases[] = {{"07", "执行中"}, {"7", ""}, {"8", "已完成"}, {"9", "等待中"}, {"10", ""}, {"11", ""}};
        for (const auto &c : cases)
            QCOMPARE(QueryRuntimeMessage::statusCaption(runtime, QString::fromLatin1(c.id)),
                QString::fromUtf8(c.caption));
        // Code 017, status 01, then the text behind its four-digit length 0004.
        QCOMPARE(UpdateTriggerJobRuntimeMessage::read("017010004fail"),
            (QStringList{QStringLiteral("017"), QStringLiteral("01"), QStringLiteral("fail")}));
    }

    // Reads the state of a running job, stops it, and reads again. The caption comes from the
    // fetched runtime file, so it changes only with the second query.
    void runStateAndStop()
    {
        FarmFixture f(QStringLiteral("127.0.141"));
        QVERIFY(f.signInToFirstZone());
        auto &ci = CommonInformation::get();
        bool done = false;
        (new QueryRuntimeMessage(f.view()))->query([&] { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(ci.runtimeconfig);
        // The id under which the runtime file holds this house's job: serial 1 gives 101, serial 2
        // gives 103.
        const QString id = QString::number(100 + ci.serial().toInt() * 2 - 1);
        QCOMPARE(QueryRuntimeMessage::statusCaption(ci.runtimeconfig, id), QStringLiteral("执行中"));
        QStringList reply;
        (new UpdateTriggerJobRuntimeMessage(f.view()))
            ->update([&](const QStringList &r) { reply = r; }, 1, 1);
        // value() is used because the list is empty until the callback has run; an index would
        // then be out of range.
        QTRY_COMPARE(reply.value(1), QStringLiteral("00"));
        // Reset, or the next wait would end before the second answer is in.
        done = false;
        (new QueryRuntimeMessage(f.view()))->query([&] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(QueryRuntimeMessage::statusCaption(ci.runtimeconfig, id), QStringLiteral("已完成"));
        // A position the controller does not hold is refused with its text.
        (new UpdateTriggerJobRuntimeMessage(f.view()))
            ->update([&](const QStringList &r) { reply = r; }, 9, 1);
        // The list still holds "00" from the first call, so waiting for "01" also waits for the
        // new reply.
        QTRY_COMPARE(reply.value(1), QStringLiteral("01"));
        QVERIFY(!reply.value(2).isEmpty());
    }

    // One session through adding, deleting and copying. After each change the box is closed and
    // the two seconds are ticked where the next step needs the fresh table.
    void timedJobs()
    {
        FarmFixture f(QStringLiteral("127.0.142"));
        QVERIFY(f.signInToFirstZone());
        auto *v = openWater(f);
        QVERIFY(v);
        auto *t = v->byTime;
        const standin::Zone &zone = f.farm.farm().houses[0].zones[0];
        QCOMPARE(t->selectedDate, QStringLiteral("20260601"));
        // Grabbing the window makes the screen draw once with no valve selected.
        QVERIFY(!f.app->window()->grabWindow().isNull());

        // Without a valve nothing goes out; a picked day is kept as the calendar shows it.
        t->button5_clickHandler();
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("请选择浇水设备"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        t->dateChanged(QStringLiteral("20260615"));
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // Neither the button nor the change of day asked the controller anything while no valve
        // was selected.
        QVERIFY(f.farm.heard(13).isEmpty());
        // Back to the first day, whose jobs the rest of the test uses.
        t->dateChanged(QStringLiteral("20260601"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        QVERIFY(f.click(QStringLiteral("water01")));
        // Before the answer the table is not the controller's: operations are refused.
        t->button6_clickHandler();
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // The answer has arrived, and from here operations are accepted.
        QTRY_COMPARE(t->datagrid1->rowCount(), 2);
        QCOMPARE(t->datagrid1->text(1, QStringLiteral("begin")), QStringLiteral("17:30:00"));
        // The clear tried before the answer was refused without sending anything.
        QVERIFY(f.farm.heard(14).isEmpty());

        // Add: parts are padded, the start may equal the end, and the job goes last.
        setTimes(t, "9:5:0", "9:5:0");
        t->button3_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 1);
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新完成"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QCOMPARE(t->datagrid1->rowCount(), 2); // until the re-query answers
        // The re-query is still to come, so this is refused, and the count of messages 14 stays at
        // 1.
        t->button5_clickHandler();
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QCOMPARE(f.farm.heard(14).size(), 1);
        const int asked = f.farm.heard(13).size();
        // One tick short of the delay: no question may go out yet. The single tick after it must
        // release it, which fixes the wait at exactly 2000.
        f.tick(1999);
        QCOMPARE(f.farm.heard(13).size(), asked);
        f.tick(1);
        QTRY_COMPARE(t->datagrid1->rowCount(), 3);
        QCOMPARE(t->datagrid1->text(2, QStringLiteral("begin")), QStringLiteral("09:05:00"));
        QCOMPARE(zone.waterJobs.value(QStringLiteral("01|20260601")).value(QStringLiteral("job.3.end")),
            QStringLiteral("09:05:00"));

        // Delete row 1: the later jobs move down.
        t->datagrid1->choose(0);
        // Rows count from 0, so the first job goes and the former second must take its number.
        t->button4_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 2);
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        f.tick(2000);
        QTRY_COMPARE(t->datagrid1->rowCount(), 2);
        QCOMPARE(t->datagrid1->text(0, QStringLiteral("begin")), QStringLiteral("17:30:00"));

        // Copy: digits only, at most 30 days.
        const struct {
            // "2.5" is a number but not digits only, and 31 is one day over the limit. Both are
            // stopped before message 14.
            const char *days, *times, *text;
        } refusals[] = {{"", "2", "请输入正确的拷贝参数"}, {"2.5", "2", "请输入正确的拷贝参数"},
            {"31", "2", "拷贝周期不能大于30天"}};
        // The last change's own box may come late; it is not the refusal.
        QTest::qWait(100);
        // There may be more than one box, one after the other, so this goes on until none is left.
        while (f.popup(QStringLiteral("MessageBox"))) {
            f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
            QTest::qWait(50);
        }
        for (const auto &r : refusals) {
            t->days->setText(QString::fromLatin1(r.days));
            t->times->setText(QString::fromLatin1(r.times));
            t->button7_clickHandler();
            QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QString::fromUtf8(r.text));
            f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        }
        t->days->setText(QStringLiteral("30"));
        t->times->setText(QStringLiteral("1"));
        t->button7_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 3);
        // Operation 4, then "230" for the 30 days with their length 2, and "11" for the single
        // copy.
        QVERIFY(f.farm.heard(14)[2].message.endsWith(QStringLiteral("423011")));
        // 30 days after 1 June is 1 July, so the copy also crosses the end of a month.
        QVERIFY(zone.waterJobs.contains(QStringLiteral("01|20260701")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        // A visitor is refused before any other check.
        CommonInformation::get().usertype = QStringLiteral("2");
        // The missing hour would be refused on its own. Getting the visitor's text instead shows
        // that the rights are checked first.
        t->begin->hour->setText({});
        t->button3_clickHandler();
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("游客没有权限操作"));
    }

    // Whatever the job count says, the jobs present are listed, an add writes
    // over none of them, and the count sent covers every job sent.
    void timedJobCounts_data()
    {
        QTest::addColumn<QString>("count"); // null: no count key
        QTest::addColumn<QString>("added"); // the count after an add; null: refused
        QTest::addColumn<QString>("deleted"); // after deleting job 1 then
        // Does not fit an int, so the count falls back on the two jobs present: the new one is
        // number 3.
        QTest::newRow("beyond an int") << "3000000000"
                                       << "3"
                                       << "2";
        QTest::newRow("negative") << "-5"
                                  << "3"
                                  << "2";
        // One more would overflow an int, so the add is refused. Deleting still works and takes
        // one off.
        QTest::newRow("the largest") << "2147483647" << QString() << "2147483646";
        // A count far above the jobs is still honoured. The new job gets the number 2000000001 and
        // leaves a gap, which the delete must keep.
        QTest::newRow("far beyond the jobs") << "2000000000"
                                             << "2000000001"
                                             << "2000000000";
        QTest::newRow("no number") << "many"
                                   << "3"
                                   << "2";
        // Trusting this count would make the new job number 2 and overwrite the one there.
        QTest::newRow("below the jobs") << "1"
                                        << "3"
                                        << "2";
        QTest::newRow("absent") << QString() << "3"
                                << "2";
    }

    void timedJobCounts()
    {
        QFETCH(QString, count);
        QFETCH(QString, added);
        QFETCH(QString, deleted);
        FarmFixture f(QStringLiteral("127.0.223"));
        QVERIFY(f.signInToFirstZone());
        // Two jobs in every case; only the count differs.
        QMap<QString, QString> table{{QStringLiteral("job.1.start"), QStringLiteral("06:00:00")},
            {QStringLiteral("job.1.end"), QStringLiteral("06:30:00")},
            {QStringLiteral("job.2.start"), QStringLiteral("17:30:00")},
            {QStringLiteral("job.2.end"), QStringLiteral("18:00:00")}};
        // A null count leaves the key out, which is not the same as an empty value.
        if (!count.isNull())
            table.insert(QStringLiteral("job.size"), count);
        f.farm.farm().houses[0].zones[0].waterJobs[QStringLiteral("01|20260601")] = table;
        auto *v = openWater(f);
        QVERIFY(v);
        auto *t = v->byTime;
        QVERIFY(f.click(QStringLiteral("water01")));
        QTRY_COMPARE(t->datagrid1->rowCount(), 2);
        QCOMPARE(t->datagrid1->text(1, QStringLiteral("begin")), QStringLiteral("17:30:00"));
        // What message 14 sends as its job table.
        const auto sent = [&](qsizetype i) {
            QMap<QString, QString> out;
            const QString m = f.farm.heard(14)[i].message;
            // The first piece still has the message head in front of "job.", so it is cut there.
            // The piece behind the last caret holds only the operation and is passed over.
            for (const QString &item : m.split(QLatin1Char('^')))
                if (item.contains(QLatin1String("job.")))
                    out.insert(item.mid(item.indexOf(QLatin1String("job."))).section(QLatin1Char('='), 0, 0),
                        item.section(QLatin1Char('='), 1, 1));
            return out;
        };

        setTimes(t, "9:5:0", "9:30:0");
        t->button3_clickHandler();
        // The table expected after deleting job 1: the old job 2 has moved down, and the added job
        // joins it below.
        QMap<QString, QString> left{{QStringLiteral("job.1.start"), QStringLiteral("17:30:00")},
            {QStringLiteral("job.1.end"), QStringLiteral("18:00:00")}, {QStringLiteral("job.size"), deleted}};
        if (added.isNull()) {
            QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")),
                QStringLiteral("浇水任务的数目已达上限，不能再添加"));
            QVERIFY(f.farm.heard(14).isEmpty());
            f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
                + QStringLiteral("/screens/WaterJobFull.png"));
        } else {
            // The new job goes last, after the count.
            QTRY_COMPARE(f.farm.heard(14).size(), 1);
            // The old jobs must go out untouched; only the new pair and the count differ.
            QMap<QString, QString> expected = table;
            expected.insert(QStringLiteral("job.%1.start").arg(added), QStringLiteral("09:05:00"));
            expected.insert(QStringLiteral("job.%1.end").arg(added), QStringLiteral("09:30:00"));
            expected.insert(QStringLiteral("job.size"), added);
            QCOMPARE(sent(0), expected);
            // Each later job moves down by one, the added one too: 3 becomes 2, and 2000000001
            // becomes 2000000000.
            const QString moved = QString::number(added.toLongLong() - 1);
            left.insert(QStringLiteral("job.%1.start").arg(moved), QStringLiteral("09:05:00"));
            left.insert(QStringLiteral("job.%1.end").arg(moved), QStringLiteral("09:30:00"));
        }
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        const qsizetype asked = f.farm.heard(13).size();
        f.tick(2000);
        // A refused add sends nothing, so there is no re-query to wait for and still two rows.
        if (!added.isNull()) {
            QTRY_COMPARE(f.farm.heard(13).size(), asked + 1);
            QTRY_COMPARE(t->datagrid1->rowCount(), 3);
        }

        // Deleting job 1 moves the later jobs present down, and the count falls by one.
        const qsizetype heard = f.farm.heard(14).size();
        t->datagrid1->choose(0);
        t->button4_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), heard + 1);
        QCOMPARE(sent(heard), left);
    }

    // A day without jobs must be usable like any other: its answer is an empty text, not an error,
    // and the screen has to take it as a table it may add to and send back.
    void emptyDays()
    {
        FarmFixture f(QStringLiteral("127.0.147"));
        QVERIFY(f.signInToFirstZone());
        auto *v = openWater(f);
        QVERIFY(v);
        auto *t = v->byTime;
        const standin::Zone &zone = f.farm.farm().houses[0].zones[0];
        const QString serial = CommonInformation::get().serial();
        // The start of message 14 up to the date, with the serial behind its length; the job
        // text's length follows.
        const auto head = [&](const char *date) {
            return QStringLiteral("014") + QString::number(serial.size()) + serial + QStringLiteral("02")
                + QLatin1String(date);
        };
        const auto ok = [&] {
            QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
            f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        };

        // A day without jobs answers the empty job text; its first job can be added.
        QVERIFY(f.click(QStringLiteral("water02")));
        QTRY_COMPARE(f.farm.heard(13).size(), 1);
        // Passes over the reply's first character. The code 013 is then followed by the length
        // 0000.
        QCOMPARE(f.farm.heard(13)[0].reply.mid(1, 7), QStringLiteral("0130000"));
        setTimes(t, "6:0:0", "6:30:0");
        QTest::qWait(100); // the answer reaches the screen
        t->button3_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 1);
        // 51 is again the length of a single job with its count, as in workedExamples.
        QCOMPARE(f.farm.heard(14)[0].message.left(head("20260601").size() + 4), head("20260601") + "0051");
        QVERIFY(f.farm.heard(14)[0].message.endsWith(QStringLiteral("job.size=1^11010")));
        ok();
        f.tick(2000);
        QTRY_COMPARE(t->datagrid1->rowCount(), 1);
        QCOMPARE(t->datagrid1->text(0, QStringLiteral("end")), QStringLiteral("06:30:00"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/WaterJobFirstOfDay.png"));

        // Clear the day: the re-query shows no rows.
        t->button6_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 2);
        ok();
        // Clearing removes the day's entry as a whole instead of leaving an empty one.
        QVERIFY(!zone.waterJobs.contains(QStringLiteral("02|20260601")));
        f.tick(2000);
        QTRY_COMPARE(t->datagrid1->rowCount(), 0);
        // Clearing it again sends the empty table as the length 0000 before the operation.
        t->button6_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 3);
        // The length 0000 must stay even with no text behind it, or the operation 5 would be read
        // as part of the length.
        QCOMPARE(f.farm.heard(14)[2].message,
            head("20260601")
                + QStringLiteral("0000"
                                 "5"
                                 "10"
                                 "10"));
        ok();

        // A reply that ends after its code reads as a day without jobs or days.
        f.farm.addRule(standin::ReplyRule{
            .kind = standin::ReplyRule::ErrorText, .code = 13, .times = 0, .text = QStringLiteral("013")});
        t->dateChanged(QStringLiteral("20260603"));
        QTRY_COMPARE(f.farm.heard(13).last().message.right(8), QStringLiteral("20260603"));
        // An operation sent before the answer is taken in would be refused.
        QTest::qWait(100);
        setTimes(t, "7:0:0", "7:15:0");
        t->button3_clickHandler();
        QTRY_COMPARE(f.farm.heard(14).size(), 4);
        QCOMPARE(f.farm.heard(14)[3].message.left(head("20260603").size() + 4), head("20260603") + "0051");
        ok();
        QCOMPARE(zone.waterJobs.value(QStringLiteral("02|20260603")).value(QStringLiteral("job.1.start")),
            QStringLiteral("07:00:00"));
    }

    // Humidity is stored times 100 and duration times 60. A value the user does not touch must go
    // back as the very text it was, however odd, while an edited one is scaled exactly.
    void soilRules()
    {
        FarmFixture f(QStringLiteral("127.0.143"));
        QVERIFY(f.signInToFirstZone());
        // Filled before the screen opens, and read again after the save to see what was stored.
        // Rules 4 to 6 belong to the first three sensors.
        AutomationConfig config;
        config.map().clear();
        config.set(QStringLiteral("rule.4.wet"), QStringLiteral("3550"));
        config.set(QStringLiteral("rule.4.control"), QStringLiteral("1010000000000000"));
        config.set(QStringLiteral("rule.5.duration"), QStringLiteral("100"));
        // An earlier client's binary product shows as typed and goes back unchanged.
        config.set(QStringLiteral("rule.6.wet"), QStringLiteral("4229.999999999999"));
        config.set(QStringLiteral("rule.6.duration"), QStringLiteral("16.200000000000003"));
        auto *v = openWater(f);
        QVERIFY(v);
        QVERIFY(f.click(QStringLiteral("tab_rule")));
        QTRY_COMPARE(v->pane(), 1);
        auto *r = v->byRule;
        QCOMPARE(r->wets[0]->text(), QStringLiteral("35.5"));
        // 100 / 60 has no exact decimal form. Scaled back it could miss 100, so the save below
        // must use the stored text.
        QCOMPARE(r->durations[1]->text(), QStringLiteral("1.6666666666666667"));
        QCOMPARE(r->wets[2]->text(), QStringLiteral("42.3"));
        QCOMPARE(r->durations[2]->text(), QStringLiteral("0.27"));
        // The pane lays itself out on its first frame.
        f.settle();
        QVERIFY(f.tap(QStringLiteral("sensor3")));
        QTRY_COMPARE(r->shown(), 2);
        f.settle();
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/WaterJobView-rule.png"));
        QVERIFY(f.tap(QStringLiteral("sensor1")));
        // The first and third digits of "1010000000000000" are 1, so boxes 0 and 2 are ticked.
        QVERIFY(r->valveBoxes[0]->checked() && r->valveBoxes[2]->checked());
        // Unticking a stored valve and coming back ticks it again.
        r->valveBoxes[0]->click(false);
        r->sensors[1]->click(true);
        QCOMPARE(r->shown(), 1);
        r->sensors[0]->click(true);
        // Choosing a sensor loads its stored valves again, so the tick removed without a save is
        // forgotten.
        QVERIFY(r->valveBoxes[0]->checked());
        // 0.27 * 60 is stored as "16.2", without the binary remainder that rule 6 carries.
        r->durations[0]->setText(QStringLiteral("0.27"));
        r->wets[1]->setText(QStringLiteral("0.29"));
        r->save_clickHandler();
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        const struct {
            // Rule 4 has an edited duration and keeps its humidity, rule 5 has an edited humidity
            // and keeps its duration, and rule 6 is untouched. Rule 5 had no valves stored, and
            // the save writes sixteen zeros for it.
            const char *key, *value;
        } stored[] = {{"rule.4.dev", "4"}, {"rule.4.type", "water"}, {"rule.4.wet", "3550"},
            {"rule.4.control", "1010000000000000"}, {"rule.4.duration", "16.2"}, {"rule.5.wet", "29"},
            {"rule.5.duration", "100"}, {"rule.5.control", "0000000000000000"}, {"rule.6.dev", "6"},
            {"rule.6.wet", "4229.999999999999"}, {"rule.6.duration", "16.200000000000003"}};
        for (const auto &s : stored)
            QCOMPARE(config.text(QString::fromLatin1(s.key)), QString::fromLatin1(s.value));
    }
};
TW_TEST_SUITE(TestIrrigation);
#include "tst_irrigation.moc"
