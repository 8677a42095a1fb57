#include "Picture.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace standin {

QByteArray zonePicture(const House &house, const Zone &zone)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0, QColor(0x8e, 0xc5, 0xee));
    sky.setColorAt(1, QColor(0xe4, 0xf1, 0xfa));
    p.fillRect(0, 0, 320, 110, sky);
    p.fillRect(0, 110, 320, 130, QColor(0x8a, 0x6d, 0x4b));
    // The house's glass roof, one bay per zone of the house.
    p.setPen(QPen(QColor(0xf4, 0xf6, 0xf8), 2));
    const int bays = std::max(2, int(house.zones.size()));
    for (int b = 0; b < bays; ++b) {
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
        const int y = 120 + r * 110 / rows;
        const int size = 8 + r * 3;
        p.setPen(Qt::NoPen);
        p.setBrush(leaf.darker(100 + (rows - r) * 8));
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

} // namespace standin
