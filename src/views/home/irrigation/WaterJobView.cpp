#include "WaterJobView.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "NumberText.h"
#include "Popups.h"
#include "Util.h"

#include <limits>

namespace {
bool isVisitor() { return CommonInformation::get().usertype == QLatin1String("2"); }

// The caption of valve v (1 to 10).
QString valveCaption(int v) { return CommonInformation::get().house_type_ui_Strings.switchName(22 + v); }
bool isValve(int v) { return valveCaption(v).contains(QStringLiteral("浇水")); }

QString twoDigits(const QString &part) { return part.size() == 1 ? QLatin1Char('0') + part : part; }

bool digitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

const QString kNotLoaded = QStringLiteral("浇水任务还没有读取完成，请稍后再试");
const QString kTooLong = QStringLiteral("浇水任务太多，无法一次发送");
} // namespace

WaterJobByTimeView::WaterJobByTimeView(View *host, TextInputNumberputPanel *keypad)
    : QObject(host),
      date_list(new MonthCalendar(this, "date_list")),
      datagrid1(
          new TextRows({QStringLiteral("serial"), QStringLiteral("begin"), QStringLiteral("end")}, this)),
      begin(new TimeOfDayInput(this, "begin", keypad, QStringLiteral("开始时间"))),
      end(new TimeOfDayInput(this, "end", keypad, QStringLiteral("结束时间"))),
      complete_begin(new ActionValue(this, "complete_begin", QStringLiteral("补零"))),
      complete_end(new ActionValue(this, "complete_end", QStringLiteral("补零"))),
      days(new TextValue(this, "days", QStringLiteral("拷贝周期（天）"))),
      times(new TextValue(this, "times", QStringLiteral("拷贝次数"))),
      button3(new ActionValue(this, "button3", QStringLiteral("添加"))),
      button4(new ActionValue(this, "button4", QStringLiteral("删除"))),
      button5(new ActionValue(this, "button5", QStringLiteral("顺延一天"))),
      button6(new ActionValue(this, "button6", QStringLiteral("清除"))),
      button7(new ActionValue(this, "button7", QStringLiteral("周期拷贝"))),
      lb_selection(new LabelValue(this, "lb_selection")),
      host_(host)
{
    datagrid1->setObjectName(QStringLiteral("datagrid1"));
    for (int v = 1; v <= 10; ++v) {
        auto *radio
            = new ToggleValue(this, QStringLiteral("water%1").arg(v, 2, 10, QLatin1Char('0')).toLatin1());
        waterRadios << radio;
        connect(radio, &ToggleValue::clicked, this, [this, v] { chooseWater(v); });
    }
    const auto pad = [](TimeOfDayInput *t) {
        for (NumberInput *part : {t->hour, t->minute, t->second}) {
            QString text = part->text();
            Util::fullTheTextInput(text);
            part->setText(text);
        }
    };
    connect(complete_begin, &ActionValue::triggered, this, [this, pad] { pad(begin); });
    connect(complete_end, &ActionValue::triggered, this, [this, pad] { pad(end); });
    connect(button3, &ActionValue::triggered, this, &WaterJobByTimeView::button3_clickHandler);
    connect(button4, &ActionValue::triggered, this, &WaterJobByTimeView::button4_clickHandler);
    connect(button5, &ActionValue::triggered, this, &WaterJobByTimeView::button5_clickHandler);
    connect(button6, &ActionValue::triggered, this, &WaterJobByTimeView::button6_clickHandler);
    connect(button7, &ActionValue::triggered, this, &WaterJobByTimeView::button7_clickHandler);
}

QVariantList WaterJobByTimeView::watersList() const { return objectList(waterRadios); }

void WaterJobByTimeView::init()
{
    for (int v = 1; v <= 10; ++v) {
        waterRadios[v - 1]->setLabel(valveCaption(v));
        waterRadios[v - 1]->setEnabled(isValve(v));
    }
    jobs = {};
    datagrid1->reset({});
    date_list->setDateChangedFunction([this](const QString &date) { dateChanged(date); });
    selectedDate = Clock::current().now().date().toString(QStringLiteral("yyyyMMdd"));
    showSelection();
}

void WaterJobByTimeView::tell(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void WaterJobByTimeView::showSelection()
{
    const QDate d = QDate::fromString(selectedDate, QStringLiteral("yyyyMMdd"));
    const QString valve
        = selectedWater.isEmpty() ? QStringLiteral("未选择浇水设备") : valveCaption(selectedWater.toInt());
    lb_selection->setText(valve + QStringLiteral("  ") + d.toString(QStringLiteral("yyyy年M月d日")));
}

void WaterJobByTimeView::chooseWater(int valve)
{
    if (!isValve(valve))
        return;
    for (int v = 1; v <= 10; ++v)
        waterRadios[v - 1]->setChecked(v == valve);
    selectedWater = QStringLiteral("%1").arg(valve, 2, 10, QLatin1Char('0'));
    query();
}

void WaterJobByTimeView::dateChanged(const QString &date)
{
    // The calendar shows the picked day, so it is kept even before a valve is chosen.
    selectedDate = date;
    if (selectedWater.isEmpty()) {
        showSelection();
        tell(QStringLiteral("请选择浇水设备"), QStringLiteral("查询错误"));
        return;
    }
    query();
}

void WaterJobByTimeView::query()
{
    showSelection();
    const QString key = selectedWater + QLatin1Char('|') + selectedDate;
    asked_ = key;
    loadedFor_.clear();
    auto *q = new QueryWaterJobMessage(this);
    q->query(
        [this, key](const WaterJobTable &table) {
            // Only a whole answer for the selection shown may be operated on.
            if (key != asked_ || !table.whole)
                return;
            jobs = table;
            loadedFor_ = key;
            date_list->setContentJobDates(jobs.days);
            showTable();
        },
        selectedWater, selectedDate);
}

void WaterJobByTimeView::showTable()
{
    QList<QStringList> rows;
    // A row for each job present, whatever the count says.
    for (int i : jobs.present())
        rows << QStringList{QString::number(i), jobs.jobs.value(QStringLiteral("job.%1.start").arg(i)),
            jobs.jobs.value(QStringLiteral("job.%1.end").arg(i))};
    datagrid1->reset(rows);
}

bool WaterJobByTimeView::refuseVisitor()
{
    if (!isVisitor())
        return false;
    tell(QStringLiteral("游客没有权限操作"), QStringLiteral("提示"));
    return true;
}

bool WaterJobByTimeView::mayChange(const QString &title)
{
    if (refuseVisitor())
        return false;
    if (selectedWater.isEmpty()) {
        tell(QStringLiteral("请选择浇水设备"), title);
        return false;
    }
    return true;
}

bool WaterJobByTimeView::mayOperate(const QString &title)
{
    if (!mayChange(title))
        return false;
    if (loadedFor_ != selectedWater + QLatin1Char('|') + selectedDate) {
        tell(kNotLoaded, title);
        return false;
    }
    return true;
}

void WaterJobByTimeView::send(quint32 type, const WaterJobTable &table, quint32 period, quint32 copies)
{
    auto *u = new UpdateWaterJobMessage(this);
    if (!u->update(
            [this](const QStringList &reply) {
                if (reply.value(0) == QLatin1String("00"))
                    tell(QStringLiteral("更新完成"), QStringLiteral("更新后台参数成功"));
                else
                    tell(reply.value(1), QStringLiteral("更新后台参数失败"));
            },
            selectedWater, selectedDate, table, type, period, copies)) {
        u->deleteLater();
        tell(kTooLong, QStringLiteral("更新后台参数失败"));
        return;
    }
    if (type == UpdateWaterJobMessage::ADD || type == UpdateWaterJobMessage::DELETE)
        jobs = table;
    // Until the re-query answers, the table shown is not the controller's.
    loadedFor_.clear();
    requery_.arm(TIMEOUT, this, [this] { query(); });
}

void WaterJobByTimeView::button3_clickHandler()
{
    const QString title = QStringLiteral("添加错误");
    if (!mayChange(title))
        return;
    const struct {
        NumberInput *part;
        const char *missing;
    } parts[] = {{begin->hour, "请输入开始小时"}, {begin->minute, "请输入开始分钟"},
        {begin->second, "请输入开始秒"}, {end->hour, "请输入结束小时"}, {end->minute, "请输入结束分钟"},
        {end->second, "请输入结束秒"}};
    QStringList texts;
    for (const auto &p : parts) {
        if (p.part->text().isEmpty()) {
            tell(QString::fromUtf8(p.missing), title);
            return;
        }
        texts << twoDigits(p.part->text());
    }
    const QString start = texts.mid(0, 3).join(QLatin1Char(':'));
    const QString finish = texts.mid(3, 3).join(QLatin1Char(':'));
    if (start > finish) {
        tell(QStringLiteral("开始时间不能大于结束时间"), title);
        return;
    }
    if (!mayOperate(title))
        return;
    WaterJobTable table = jobs;
    // After every job present and within the count, so that none is written over.
    const qint64 last = table.size();
    if (last >= std::numeric_limits<int>::max()) {
        tell(QStringLiteral("浇水任务的数目已达上限，不能再添加"), title);
        return;
    }
    const qint64 n = last + 1;
    table.jobs.insert(QStringLiteral("job.%1.start").arg(n), start);
    table.jobs.insert(QStringLiteral("job.%1.end").arg(n), finish);
    table.jobs.insert(QStringLiteral("job.size"), QString::number(n));
    send(UpdateWaterJobMessage::ADD, table);
}

void WaterJobByTimeView::button4_clickHandler()
{
    if (refuseVisitor())
        return;
    if (!datagrid1->hasSelection()) {
        tell(QStringLiteral("请选择需要删除的数据行"), QStringLiteral("删除错误"));
        return;
    }
    if (!mayOperate(QStringLiteral("删除错误")))
        return;
    WaterJobTable table = jobs;
    const int k = datagrid1->selectedText(QStringLiteral("serial")).toInt();
    const qint64 n = table.size();
    const QList<int> present = table.present();
    const auto key = [](int i, const char *field) {
        return QStringLiteral("job.%1.%2").arg(i).arg(QLatin1String(field));
    };
    const auto clear = [&](int i) {
        table.jobs.remove(key(i, "start"));
        table.jobs.remove(key(i, "end"));
    };
    // The later jobs present move down by one, so a count far beyond them
    // costs nothing; the place that each leaves and none fills is emptied.
    clear(k);
    for (qsizetype j = 0; j < present.size(); ++j) {
        const int i = present[j];
        if (i <= k)
            continue;
        for (const char *field : {"start", "end"}) {
            if (table.jobs.contains(key(i, field)))
                table.jobs.insert(key(i - 1, field), table.jobs.value(key(i, field)));
            else
                table.jobs.remove(key(i - 1, field));
        }
        if (j + 1 == present.size() || present[j + 1] != i + 1)
            clear(i);
    }
    table.jobs.insert(QStringLiteral("job.size"), QString::number(std::max<qint64>(n - 1, 0)));
    send(UpdateWaterJobMessage::DELETE, table);
}

void WaterJobByTimeView::button5_clickHandler()
{
    if (mayOperate(QStringLiteral("顺延错误")))
        send(UpdateWaterJobMessage::MOVE_ONE_DAY, jobs);
}

void WaterJobByTimeView::button6_clickHandler()
{
    if (mayOperate(QStringLiteral("清除错误")))
        send(UpdateWaterJobMessage::BATCH_DELETE, jobs);
}

void WaterJobByTimeView::button7_clickHandler()
{
    const QString title = QStringLiteral("拷贝错误");
    if (!mayChange(title))
        return;
    if (!digitsOnly(days->text()) || !digitsOnly(times->text()) || days->text().size() > 9
        || times->text().size() > 9) {
        tell(QStringLiteral("请输入正确的拷贝参数"), QStringLiteral("输入错误"));
        return;
    }
    const quint32 period = days->text().toUInt();
    if (period > 30) {
        tell(QStringLiteral("拷贝周期不能大于30天"), QStringLiteral("输入错误"));
        return;
    }
    if (mayOperate(title))
        send(UpdateWaterJobMessage::PERIOD_COPY, jobs, period, times->text().toUInt());
}

WaterJobByRuleView::WaterJobByRuleView(View *host, TextInputNumberputPanel *keypad)
    : QObject(host), save(new ActionValue(this, "save", QStringLiteral("保存"))), host_(host)
{
    for (int s = 0; s < 3; ++s) {
        sensors[s] = new ToggleValue(
            this, QStringLiteral("sensor%1").arg(s + 1).toLatin1(), QStringLiteral("%1号").arg(s + 1));
        wets[s] = new NumberInput(this, QStringLiteral("wet%1").arg(s + 1).toLatin1(), keypad,
            QStringLiteral("3,2,100"), 100, QStringLiteral("土壤湿度低于"), QStringLiteral("%"));
        durations[s] = new NumberInput(this, QStringLiteral("duration%1").arg(s + 1).toLatin1(), keypad,
            QStringLiteral("4,2"), 60, QStringLiteral("浇水时长"), QStringLiteral("分钟"));
        connect(sensors[s], &ToggleValue::clicked, this, [this, s] {
            refresh(s);
            display(s);
        });
        wets[s]->onMalformed(this, [this](NumberInput *input) {
            MobileAlert::alert(QStringLiteral("请输入正确的湿度值"), host_);
            input->setText({});
        });
    }
    for (int i = 0; i < 30; ++i)
        valveBoxes << new ToggleValue(
            this, QStringLiteral("water%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1());
    save->setIcon(QStringLiteral("download"));
    connect(save, &ActionValue::triggered, this, &WaterJobByRuleView::save_clickHandler);
}

QVariantList WaterJobByRuleView::watersList() const { return objectList(valveBoxes.mid(shown_ * 10, 10)); }

void WaterJobByRuleView::init()
{
    for (int v = 1; v <= 10; ++v)
        for (int s = 0; s < 3; ++s) {
            valveBoxes[s * 10 + v - 1]->setLabel(valveCaption(v));
            valveBoxes[s * 10 + v - 1]->setEnabled(isValve(v));
        }
    for (int s = 0; s < 3; ++s)
        refresh(s);
    display(0);
}

void WaterJobByRuleView::refresh(int s)
{
    const AutomationConfig config;
    const QString rule = QStringLiteral("rule.%1.").arg(s + 4);
    const auto filled = [&](const QString &key) {
        const auto v = config.value(rule + key);
        return v && *v != QLatin1String("0") ? v : std::nullopt;
    };
    if (const auto wet = filled(QStringLiteral("wet")))
        wets[s]->load(*wet);
    if (const auto control = config.value(rule + QStringLiteral("control")))
        for (int v = 0; v < 10 && v < control->size(); ++v)
            if (control->at(v) == QLatin1Char('1'))
                valveBoxes[s * 10 + v]->setChecked(true);
    // Stored in seconds, shown in minutes; an unedited one goes back as stored.
    if (const auto duration = filled(QStringLiteral("duration")))
        durations[s]->load(*duration);
}

void WaterJobByRuleView::display(int s)
{
    shown_ = s;
    for (int i = 0; i < 3; ++i)
        sensors[i]->setChecked(i == s);
    emit shownChanged();
}

void WaterJobByRuleView::save_clickHandler()
{
    AutomationConfig config;
    for (int s = 0; s < 3; ++s) {
        const QString rule = QStringLiteral("rule.%1.").arg(s + 4);
        config.set(rule + QStringLiteral("dev"), QString::number(s + 4));
        config.set(rule + QStringLiteral("type"), QStringLiteral("water"));
        // An unedited humidity goes back exactly as stored.
        config.set(rule + QStringLiteral("wet"), wets[s]->storedExact());
        QString control(16, QLatin1Char('0'));
        for (int v = 0; v < 10; ++v)
            if (valveBoxes[s * 10 + v]->checked())
                control[v] = QLatin1Char('1');
        config.set(rule + QStringLiteral("control"), control);
        // Typed minutes are stored as exact seconds: 0.27 is 16.2.
        config.set(rule + QStringLiteral("duration"), durations[s]->storedExact());
    }
    MobileAlert::alert(
        QStringLiteral("已经写入本地缓存，请点下面的'提交并生效'按钮，提交到后台并使得配置生效"), host_);
}

WaterJobView::WaterJobView(QQuickItem *parent)
    : View(parent),
      byTime(new WaterJobByTimeView(this, number_input)),
      byRule(new WaterJobByRuleView(this, number_input)),
      btn_return(new ActionValue(this, "btn_return", QStringLiteral("返回"))),
      tab_time(new ActionValue(this, "tab_time", QStringLiteral("定时浇水"))),
      tab_rule(new ActionValue(this, "tab_rule", QStringLiteral("土壤湿度浇水")))
{
    btn_return->setIcon(QStringLiteral("back"));
    connect(btn_return, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
    connect(tab_time, &ActionValue::triggered, this, [this] { setPane(0); });
    connect(tab_rule, &ActionValue::triggered, this, [this] { setPane(1); });
}

void WaterJobView::setPane(int pane)
{
    number_input->close_input_panel();
    pane_ = pane;
    emit paneChanged();
}

void WaterJobView::created()
{
    byTime->init();
    byRule->init();
}
