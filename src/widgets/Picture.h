#pragma once
#include "Values.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

// A picture that a view fetched itself, with a tap that may lead somewhere.
class PictureValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
public:
    using Value::Value;
    const QImage &image() const { return image_; }
    void setImage(const QImage &image);
    bool shown() const { return !image_.isNull(); }
    Q_INVOKABLE void tap();
signals:
    void changed();
    void tapped();

private:
    QImage image_;
};

// Paints a PictureValue over its whole area, cropped to keep its proportions.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PictureValue *picture READ picture WRITE setPicture NOTIFY pictureChanged FINAL)
public:
    explicit PictureItem(QQuickItem *parent = nullptr);
    PictureValue *picture() const { return picture_; }
    void setPicture(PictureValue *picture);
    void paint(QPainter *painter) override;
signals:
    void pictureChanged();

private:
    QPointer<PictureValue> picture_;
};
