/*
 * Turns a list of pictures into pages, on a printer or in a PDF file. PrintJob::send picks the
 * target from path_: an empty path means the named printer, otherwise a PDF is written there, by
 * QPrinter or, in builds without printer support, by QPdfWriter. Both ways share paintPages, which
 * takes the page size from the device it is given. PrintOut::send wraps a single picture in a job
 * and hands back the error text.
 */
#include "PrintJob.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#ifdef TENDWELL_HAVE_PRINTER
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace {
// The margins are in points, the default unit of QPageLayout.
const QPageLayout kPdfLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12));

// Draws the pictures onto the pages of a started painter, each as wide as the
// page and cut into page-high slices.
void paintPages(QPainter &painter, QPagedPaintDevice &device, const QList<QImage> &pictures)
{
    // The device's width and height leave out the margins, so (0, 0) is the corner of the
    // printable area.
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    bool first = true;
    for (const QImage &picture : pictures) {
        // A width of 0 would make the slice 0 as well, and the loop below would never advance.
        if (picture.isNull() || picture.width() == 0)
            continue;
        // Page height in picture pixels when the picture fills the page's width.
        const double slice = page.height() * picture.width() / page.width();
        // A picture of 1000 x 3000 on a page of 2000 x 2800 has slices of 1400 picture rows,
        // starting at 0, 1400 and 2800. The third holds the last 200 rows and is drawn 400 high,
        // so it is not stretched to fill its page.
        for (double y = 0; y < picture.height(); y += slice) {
            // A started painter already stands on its first page; a new page here would leave that
            // one blank.
            if (!first)
                device.newPage();
            first = false;
            const QRectF source(0, y, picture.width(), std::min(slice, picture.height() - y));
            const QRectF target(0, 0, page.width(), source.height() * page.width() / picture.width());
            painter.drawImage(target, picture, source);
        }
    }
}
} // namespace

QStringList PrintJob::printers()
{
#ifdef TENDWELL_HAVE_PRINTER
    QStringList names = QPrinterInfo::availablePrinterNames();
    // Without a default printer this name matches nothing in the list, and the order stays as it
    // was.
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (names.removeAll(standard) > 0)
        names.prepend(standard);
    return names;
#else
    return {};
#endif
}

bool PrintJob::send(QString *error) const
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
#ifdef TENDWELL_HAVE_PRINTER
    QPrinter printer(QPrinter::HighResolution);
    printer.setCreator(QStringLiteral("Tendwell"));
    printer.setDocName(QStringLiteral("Tendwell"));
    if (path_.isEmpty()) {
        if (!QPrinterInfo::availablePrinterNames().contains(printer_))
            return fail(QStringLiteral("找不到打印机 ") + printer_);
        printer.setPrinterName(printer_);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        printer.setPageLayout(kPdfLayout);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(path_.isEmpty() ? QStringLiteral("打印机无法开始打印") : QStringLiteral("文件无法写入"));
    paintPages(painter, printer, pictures_);
    // The painter is ended before the state is read, so that errors from finishing the job count
    // too.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("打印没有完成"));
    return true;
#else
    if (path_.isEmpty())
        return fail(QStringLiteral("这台设备不能打印"));
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The block ends the painter first and the writer after it, so the end of the PDF has been
        // written before the file's error and flush are checked.
        QPdfWriter pdf(&file);
        pdf.setPageLayout(kPdfLayout);
        pdf.setResolution(150);
        pdf.setCreator(QStringLiteral("Tendwell"));
        QPainter painter(&pdf);
        paintPages(painter, pdf, pictures_);
    }
    if (file.error() != QFileDevice::NoError || !file.flush())
        return fail(file.errorString());
    return true;
#endif
}

QString PrintOut::send(const QImage &picture, const QString &printer, const QString &file) const
{
    PrintJob job = file.isEmpty() ? PrintJob::toPrinter(printer) : PrintJob::toFile(file);
    job.add(picture);
    QString error;
    return job.send(&error) ? QString() : error;
}
