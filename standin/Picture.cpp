/*
 * Paints two kinds of made-up picture in memory and returns them as encoded image bytes. Nothing
 * is random: shapes and colours are computed from the zone's numbers or from the centre's text, so
 * equal input gives an equal drawing.
 */
#include "Picture.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace standin {

QByteArray zonePicture(const House &house, const Zone &zone)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(0x8e, 0xc5, 0xee));
    sky.setColorAt(1, QColor(0xe4, 0xf1, 0xfa));
    // Sky and soil together cover all 240 rows. They must, because a new QImage starts with
    // undefined pixels.
    p.fillRect(0, 0, 320, 110, sky);
    p.fillRect(0, 110, 320, 130, QColor(0x8a, 0x6d, 0x4b));
    // The house's glass roof, one bay per zone of the house.
    p.setPen(QPen(QColor(0xf4, 0xf6, 0xf8), 2));
    const int bays = std::max(2, int(house.zones.size()));
    for (int b = 0; b < bays; ++b) {
        // Three bays start at x 0, 106 and 213, each 106 wide with its ridge in the middle.
        const int x = b * 320 / bays;
        const int w = 320 / bays;
        p.drawLine(x, 60, x + w / 2, 20);
        p.drawLine(x + w / 2, 20, x + w, 60);
        p.drawLine(x, 60, x, 110);
    }
    // Rows of plants; the zone's own shade of green and row spacing.
    const QColor leaf
        = QColor::fromHsv(90 + (zone.climate.seed * 13) % 50, 170, 150 + (zone.serial * 17) % 60);
    const int rows = 4 + zone.serial % 3;
    for (int r = 0; r < rows; ++r) {
        // Lower rows look nearer: they are larger and less darkened. With 4 rows, y runs 120, 147,
        // 175, 202, size 8, 11, 14, 17, and the darker factor falls from 132 to 108.
        const int y = 120 + r * 110 / rows;
        const int size = 8 + r * 3;
        p.setPen(Qt::NoPen);
        p.setBrush(leaf.darker(100 + (rows - r) * 8));
        // Odd rows start one radius further right, half the plant spacing, so that neighbouring
        // rows are staggered.
        for (int x = (r % 2) * size; x < 320; x += size * 2)
            p.drawEllipse(QPoint(x, y), size, size / 2 + 2);
    }
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return jpeg;
}

QByteArray mapPicture(int width, int height, const QString &center)
{
    // Sides outside 16 to 1024 are clamped, so the picture can differ from the size asked.
    QImage image(std::clamp(width, 16, 1024), std::clamp(height, 16, 1024), QImage::Format_RGB32);
    image.fill(QColor(0xee, 0xeb, 0xe3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Fields and roads laid out from the centre's text, so that each place has its own map.
    const uint seed = qHash(center);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor::fromHsv(80 + int((seed >> i) % 40), 60, 215));
        // The unsigned remainder keeps each corner inside the image; the rectangle may run over
        // the edge and is clipped.
        p.drawRect(int((seed >> (i * 3)) % uint(image.width())),
            int((seed >> (i * 2)) % uint(image.height())), 90 + i * 17, 60 + i * 11);
    }
    p.setPen(QPen(Qt::white, 10));
    p.drawLine(0, image.height() / 3, image.width(), image.height() / 2);
    p.drawLine(image.width() / 3, 0, image.width() / 2 + 40, image.height());
    const QPointF mark(image.width() / 2.0, image.height() / 2.0);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(mark, 12, 12);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace standin
