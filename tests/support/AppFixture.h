#pragma once
#include "Clock.h"
#include "Navigator.h"
#include "Tendwell.h"
#include "TestHome.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>

// A fresh client in a temporary home, its clock under the test's hand.
class AppFixture {
public:
    explicit AppFixture(Settings settings = defaults(), QStringList arguments = {})
    {
        Clock::install(&clock);
        app = std::make_unique<Tendwell>(Tendwell::Options{std::move(settings), std::move(arguments)});
    }
    ~AppFixture()
    {
        app.reset();
        Clock::install(nullptr);
    }
    static Settings defaults()
    {
        Settings s;
        s.local_address = QStringLiteral("127.0.0.1");
        s.cloud_address = QStringLiteral("127.0.0.1");
        s.system_name = QStringLiteral("Android 14");
        return s;
    }
    void start()
    {
        app->initme();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    QQuickWindow *window() const { return app->window(); }
    QQuickItem *view() const { return app->navigator()->current(); }
    QString kind() const { return app->navigator()->currentKind(); }

    // Every item of the window, pop-ups included, depth first.
    static void walk(QQuickItem *item, const std::function<bool(QQuickItem *)> &visit)
    {
        if (!item || !visit(item))
            return;
        for (QQuickItem *child : item->childItems())
            walk(child, visit);
    }
    QQuickItem *find(const QString &name, QQuickItem *from = nullptr) const
    {
        QQuickItem *found = nullptr;
        walk(from ? from : window()->contentItem(), [&](QQuickItem *item) {
            if (found)
                return false;
            if (item->objectName() == name && item->isVisible())
                found = item;
            return !found;
        });
        return found;
    }
    // Cards that stick out of the window, and items that stick out sideways
    // from the padded column of the card that holds them: a layout that does
    // not fit its width.
    QStringList overflowing() const
    {
        QStringList found;
        const auto span = [](const QRectF &r, qreal width) {
            return QStringLiteral("(%1..%2 of %3)")
                .arg(r.left(), 0, 'f', 0)
                .arg(r.right(), 0, 'f', 0)
                .arg(width, 0, 'f', 0);
        };
        walk(window()->contentItem(), [&](QQuickItem *card) {
            if (!card->isVisible())
                return false;
            if (!QString::fromLatin1(card->metaObject()->className())
                     .startsWith(QLatin1String("Section_QMLTYPE")))
                return true;
            const QString title = card->property("title").toString();
            const QRectF onScreen = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            if (onScreen.left() < -1 || onScreen.right() > window()->width() + 1)
                found << QStringLiteral("card '%1' sticks out of the window %2")
                             .arg(title, span(onScreen, window()->width()));
            const QList<QQuickItem *> inside = card->childItems();
            if (inside.isEmpty())
                return false;
            QQuickItem *column = inside.first();
            const qreal left = column->x(), right = column->x() + column->width();
            walk(column, [&](QQuickItem *item) {
                if (!item->isVisible() || item->opacity() <= 0)
                    return false;
                if (item->width() <= 0 || item->height() <= 0)
                    return true;
                const QRectF r = item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height()));
                if (r.left() < left - 1 || r.right() > right + 1) {
                    const QString name = item->objectName().isEmpty() ? item->property("text").toString()
                                                                      : item->objectName();
                    found << QStringLiteral("%1 '%2' sticks out of card '%3' %4")
                                 .arg(QString::fromLatin1(item->metaObject()->className())
                                          .section(QLatin1Char('_'), 0, 0),
                                     name, title, span(r, card->width()));
                    return false;
                }
                return true;
            });
            return false;
        });
        return found;
    }
    // The open pop-up of that name (MessageBox or MobileAlert), if any. Of
    // several, the last opened lies on top, and a click reaches that one.
    QObject *popup(const QString &name) const
    {
        QObject *top = nullptr;
        for (QObject *child : window()->children())
            if (child->objectName() == name && child->property("opened").toBool())
                top = child;
        return top;
    }
    QString popupText(const QString &name) const
    {
        QObject *p = popup(name);
        return p ? p->property(name == QLatin1String("MobileAlert") ? "message" : "text").toString()
                 : QString();
    }
    // Where the open pop-up's text stands in the window, empty when none is open.
    QRectF popupTextRect(const QString &name) const
    {
        QObject *p = popup(name);
        QQuickItem *text
            = p ? find(QStringLiteral("message"), p->property("contentItem").value<QQuickItem *>()) : nullptr;
        return text ? text->mapRectToScene(QRectF(0, 0, text->width(), text->height())) : QRectF();
    }
    // Lets pending layout and drawing finish, so that a click lands where the
    // item is shown now, also on a slow (sanitized) build.
    void settle() const
    {
        bool swapped = false;
        const auto c = QObject::connect(window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window()->requestUpdate();
        if (!QTest::qWaitFor([&] { return swapped; }, 500))
            QCoreApplication::processEvents();
        QObject::disconnect(c);
    }
    // A real click in the middle of a visible item.
    bool click(QQuickItem *item) const
    {
        if (!item)
            return false;
        // A list may replace its rows while the layout settles.
        const QPointer<QQuickItem> guard(item);
        settle();
        return guard && clickNow(guard);
    }
    // The same without waiting for layout, for a test that times the click itself.
    bool clickNow(QQuickItem *item) const
    {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    bool click(const QString &name) const
    {
        settle();
        return clickNow(find(name));
    }
    // Scrolls the page until the named item is in sight, as a grower's thumb
    // would, then clicks it. Views lay out their lists on the next frame.
    bool tap(const QString &name) const
    {
        QQuickItem *item = inSight(name);
        return item && click(item);
    }
    // The same press resting past every press-and-hold time before the finger
    // lifts: the time passes for real, with the event loop running, so that a
    // press-and-hold timer fires as it would under a grower's finger.
    bool hold(const QString &name, int ms = 1500) const
    {
        QQuickItem *item = inSight(name);
        if (!item)
            return false;
        settle();
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, {}, centre);
        QTest::qWait(ms);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, centre, ms);
        return true;
    }
    // The named item, its page scrolled until it is in sight.
    QQuickItem *inSight(const QString &name) const
    {
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, 1000))
            return nullptr;
        const auto seen = [&] {
            const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            return item->width() > 0 && c.y() > 0 && c.y() < item->window()->height() && c.x() > 0
                && c.x() < item->window()->width();
        };
        for (int attempt = 0; attempt < 20 && (attempt == 0 || !seen()); ++attempt) {
            for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
                if (p->inherits("QQuickFlickable") && p->property("interactive").toBool()) {
                    auto *content = p->property("contentItem").value<QQuickItem *>();
                    const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
                    const qreal most = std::max(0.0, p->property("contentHeight").toReal() - p->height());
                    p->setProperty("contentY", std::clamp(y - p->height() / 3, 0.0, most));
                    break;
                }
            QTest::qWait(10);
        }
        if (!seen()) {
            qWarning("%s is out of sight", qPrintable(name));
            return nullptr;
        }
        return item;
    }
    // Types a number on the screen's keypad into an input.
    bool keypad(const QString &input, const QString &number) const
    {
        if (!tap(input))
            return false;
        for (QChar c : number)
            if (!tap(c == QLatin1Char('.') ? QStringLiteral("in_10") : QStringLiteral("in_") + c))
                return false;
        return tap(QStringLiteral("complete_input"));
    }

    // Clicks a button of the open pop-up.
    bool clickPopup(const QString &popupName, const QString &button) const
    {
        QObject *p = popup(popupName);
        if (!p)
            return false;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        return click(find(button, content));
    }
    void type(const QString &name, const QString &text) const
    {
        QQuickItem *field = find(name);
        QVERIFY2(field, qPrintable(name));
        click(field);
        field->setProperty("text", QString());
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window(), &press);
            QCoreApplication::sendEvent(window(), &release);
        }
    }
    QImage screenshot() const { return window()->grabWindow(); }
    // Whether the named item shows that text, visible and inside its own bounds.
    bool showsText(const QString &name, const QString &text) const
    {
        settle();
        QQuickItem *item = find(name);
        bool shown = false;
        const QRectF bounds
            = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        walk(item, [&](QQuickItem *child) {
            if (!child->isVisible())
                return false;
            if (child->property("text").toString() == text
                && bounds.contains(child->mapRectToScene(QRectF(0, 0, child->width(), child->height())))
                && child->width() > 0 && child->inherits("QQuickText"))
                shown = true;
            return !shown;
        });
        return shown;
    }
    // The colour drawn inside a control, near its top edge and clear of its caption.
    QColor drawnColour(const QString &name) const
    {
        QQuickItem *item = find(name);
        if (!item)
            return {};
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, std::min(12.0, item->height() / 4)));
        return screenshot().pixelColor(at.toPoint());
    }

    // The contrast ratio (1 to 21) of a control's caption against its drawn fill: a
    // caption of body size (24 pixels and more) reads well from 3 on, smaller text from 4.5.
    double captionContrast(const QString &name) const
    {
        QQuickItem *item = find(name);
        QColor ink;
        walk(item, [&](QQuickItem *child) {
            if (!child->isVisible() || ink.isValid())
                return false;
            if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
                ink = child->property("color").value<QColor>();
            return !ink.isValid();
        });
        if (!ink.isValid())
            return 0;
        const auto luminance = [](const QColor &c) {
            const auto linear
                = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const double a = luminance(ink), b = luminance(drawnColour(name));
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }

    TestHome home;
    ManualClock clock;
    std::unique_ptr<Tendwell> app;
};
