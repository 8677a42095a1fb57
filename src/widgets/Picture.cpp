/*
 * Keeps an image in a value object and repaints the item bound to it when that value reports a
 * change, drawing the image centred and cropped to fill the item.
 */
#include "Picture.h"

#include <QPainter>

void PictureValue::setImage(const QImage &image)
{
    if (image.isNull() && image_.isNull())
        return;
    image_ = image;
    emit changed();
}

void PictureValue::tap()
{
    if (enabled() && visible())
        emit tapped();
}

PictureItem::PictureItem(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void PictureItem::setPicture(PictureValue *picture)
{
    if (picture == picture_)
        return;
    // Without this the former picture's changes would go on repainting this item.
    if (picture_)
        disconnect(picture_, nullptr, this, nullptr);
    picture_ = picture;
    if (picture_)
        connect(picture_, &PictureValue::changed, this, [this] { update(); });
    update();
    emit pictureChanged();
}

void PictureItem::paint(QPainter *painter)
{
    if (!picture_ || picture_->image().isNull())
        return;
    const QImage &image = picture_->image();
    const QSizeF area = size();
    if (area.isEmpty())
        return;
    // The middle of the picture in the area's proportions.
    QSizeF part = area.scaled(image.size(), Qt::KeepAspectRatio);
    // A 400x300 image in a 100x100 area gives a 300x300 part, taken from x 50 and y 0.
    const QRectF source((image.width() - part.width()) / 2, (image.height() - part.height()) / 2,
        part.width(), part.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF(0, 0), area), image, source);
}
