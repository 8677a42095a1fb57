/*
 * Draws the added pictures into a PDF at the given path, cutting each into page-high slices. Every
 * picture starts on a new page.
 */
#include "PrintJob.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace {
const QPageLayout kLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12));

// Page height in picture pixels when the picture fills the page's width.
double sliceHeight(const QImage &picture, const QRectF &page)
{
    // A picture 500 wide on a page of 1000 by 1500 gives slices 750 high.
    return page.height() * picture.width() / page.width();
}
} // namespace

bool PrintJob::send(QString *error) const
{
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        // The painter and writer must be gone before the file is checked, since the end of the PDF
        // is written when painting ends.
        QPdfWriter pdf(&file);
        pdf.setPageLayout(kLayout);
        pdf.setResolution(150);
        pdf.setCreator(QStringLiteral("Tendwell"));
        QPainter painter(&pdf);
        const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        // Spans all pictures: the writer opens with a page, so only the very first slice needs no
        // new one.
        bool first = true;
        for (const QImage &picture : pictures_) {
            const double slice = sliceHeight(picture, page);
            for (double y = 0; y < picture.height() || first; y += slice) {
                if (!first)
                    pdf.newPage();
                first = false;
                const QRectF source(0, y, picture.width(), std::min(slice, picture.height() - y));
                // The last slice keeps its scale instead of filling the page.
                const QRectF target(0, 0, page.width(), source.height() * page.width() / picture.width());
                painter.drawImage(target, picture, source);
                if (picture.height() == 0)
                    break;
            }
        }
    }
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
