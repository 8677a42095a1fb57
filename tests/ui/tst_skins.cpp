#include "AppFixture.h"
#include "CommonInformation.h"
#include "Popups.h"
#include "TestSuites.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Pixels of a filled rounded shape that differ from its fill: those well inside the
// rounded outline and its border, away from the caption. A seam where a corner
// meets the straight parts shows as such pixels.
int strayPixels(const QImage &shot, const QQuickItem *fill, const QQuickItem *caption)
{
    const QRectF box = sceneRect(fill);
    const qreal scale = box.width() / fill->width();
    const qreal radius = fill->property("radius").toReal() * scale;
    const qreal border = fill->property("border").value<QObject *>()->property("width").toReal() * scale;
    const QColor colour = fill->property("color").value<QColor>();
    QRectF text;
    if (caption) {
        const QRectF c = sceneRect(caption);
        const qreal w = caption->property("contentWidth").toReal() * scale;
        const qreal h = caption->property("contentHeight").toReal() * scale;
        text = QRectF(c.center().x() - w / 2, c.center().y() - h / 2, w, h).adjusted(-2, -2, 2, 2);
    }
    const qreal margin = border + 2;
    int stray = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            if (text.contains(p))
                continue;
            // Distance inside the rounded outline.
            const qreal cx = std::clamp(p.x(), box.left() + radius, box.right() - radius);
            const qreal cy = std::clamp(p.y(), box.top() + radius, box.bottom() - radius);
            const qreal fromCorner = std::hypot(p.x() - cx, p.y() - cy);
            const qreal inside = std::min({radius - fromCorner, p.x() - box.left(), box.right() - p.x(),
                p.y() - box.top(), box.bottom() - p.y()});
            if (inside < margin)
                continue;
            const QColor drawn = shot.pixelColor(x, y);
            if (std::abs(drawn.red() - colour.red()) > 12 || std::abs(drawn.green() - colour.green()) > 12
                || std::abs(drawn.blue() - colour.blue()) > 12)
                ++stray;
        }
    return stray;
}

// The drawn fill of a button: its background, and its caption.
std::pair<QQuickItem *, QQuickItem *> partsOf(QQuickItem *button)
{
    return {button->property("background").value<QQuickItem *>(),
        button->property("contentItem").value<QQuickItem *>()};
}
} // namespace

// The widget kit's pop-ups and skins as they are drawn.
class TestSkins : public QObject {
    Q_OBJECT
private slots:
    // The pop-ups' buttons and the keypad's keys, scaled to a phone, show their fill
    // whole: no pale seam where a corner meets the straight parts.
    void buttonsDrawWithoutSeams()
    {
        AppFixture f;
        f.start();
        MobileAlert::alert(QStringLiteral("已保存"), f.view());
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        auto *content = f.popup(QStringLiteral("MobileAlert"))->property("contentItem").value<QQuickItem *>();
        QTest::qWait(50);
        QImage shot = f.screenshot();
        shot.save(qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/MobileAlert.png"));
        for (const char *name : {"ok", "cancel"}) {
            auto [fill, caption] = partsOf(f.find(QLatin1String(name), content));
            QVERIFY2(fill, name);
            QCOMPARE(strayPixels(shot, fill, caption), 0);
        }
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        // The keypad of an editor.
        CommonInformation::get().config = std::make_shared<PropertyMap>();
        f.app->navigator()->replace(QStringLiteral("TipConfigView"));
        QTRY_VERIFY(f.click(QStringLiteral("value")));
        QTRY_VERIFY(f.find(QStringLiteral("complete_input")));
        QTest::qWait(50);
        shot = f.screenshot();
        for (const char *name : {"in_5", "complete_input"}) {
            auto [fill, caption] = partsOf(f.find(QLatin1String(name)));
            QVERIFY2(fill, name);
            QCOMPARE(strayPixels(shot, fill, caption), 0);
        }
        shot.save(qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/keypad.png"));
    }

    // A pop-up that is not modal takes presses on its card alone; a modal one takes them all.
    void onlyAModalPopupHoldsTheScreen()
    {
        AppFixture f;
        f.start();
        QQuickItem *box = f.find(QStringLiteral("testlogin"));
        QVERIFY(box);
        auto *toggle = f.view()->property("testlogin").value<QObject *>();
        QVERIFY(toggle && !toggle->property("checked").toBool());

        MobileAlert::alert(QStringLiteral("不挡住别处"), f.view(), false);
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        QObject *popup = f.popup(QStringLiteral("MobileAlert"));
        auto *card = popup->property("cardItem").value<QQuickItem *>();
        QVERIFY(card);
        QVERIFY(!sceneRect(card).intersects(sceneRect(box)));
        // The card stays where a modal one stands: centred on the window.
        QCOMPARE(qRound(sceneRect(card).center().x()), qRound(f.window()->width() / 2.0));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/MobileAlert-not-modal.png"));
        QVERIFY(f.click(box));
        QTRY_VERIFY(toggle->property("checked").toBool());
        QVERIFY(popup->property("opened").toBool());
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));

        MobileAlert::alert(QStringLiteral("挡住一切"), f.view());
        QTRY_VERIFY(f.popup(QStringLiteral("MobileAlert")));
        QVERIFY(f.clickNow(box));
        QTest::qWait(50);
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(f.popup(QStringLiteral("MobileAlert")));
    }

    // The caption's shadow lies under the caption, offset only downwards or upwards.
    void captionShadowFollowsTheCaption()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Tendwell.Skin\n"
            "LabelDisplayComponent { width: 400; height: 56; text: \"开启\"; shadowYOffset: -2 }",
            QUrl());
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        const QList<QQuickItem *> texts = qobject_cast<QQuickItem *>(made.get())->childItems();
        QCOMPARE(texts.size(), 2);
        QQuickItem *shadow = texts[0];
        QQuickItem *caption = texts[1];
        QVERIFY(caption->x() > 0);
        QCOMPARE(shadow->x(), caption->x());
        QCOMPARE(shadow->y(), caption->y() - 2);
        QCOMPARE(shadow->width(), caption->width());
    }
};
TW_TEST_SUITE(TestSkins);
#include "tst_skins.moc"
