/*
 * Streams pages into a PDF, asking for the next one only after the last is painted. For a file,
 * the bytes pass from the PDF writer through WholeFileDevice to a WholeFileWriter, and Commit
 * comes only after the PDF writer is gone and no write has failed. Write failures travel back
 * through the device's stored message, since the writer itself does not report them, and leave as
 * PictureFileError.
 */
#include "drawing/PdfPages.h"

#include "drawing/PictureFileError.h"
#include "platform/WholeFile.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>

#include <filesystem>
#include <optional>

namespace {

// The PDF writer's output, passed on to the file as it comes. The writer does not report failed
// writes, so the first failure is kept here and the rest refused.
class WholeFileDevice : public QIODevice {
public:
    explicit WholeFileDevice(WholeFileWriter& file) : file_(file) { open(QIODevice::WriteOnly); }

    const std::optional<QString>& failure() const { return failure_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failure_) return -1;
        try {
            file_.Write(std::string_view(data, std::size_t(length)));
        } catch (const FileWriteError& error) {
            // The exception is turned into a message here instead of passing through the PDF
            // writer, which is what calls this method.
            failure_ = QString::fromLocal8Bit(error.what());
            return -1;
        }
        return length;
    }

private:
    WholeFileWriter& file_;
    std::optional<QString> failure_;
};

void PaintNextPages(QPdfWriter& writer, const NextPage& next, const WholeFileDevice* device, const QString& path) {
    QPainter painter;
    if (!painter.begin(&writer)) throw PictureFileError(QStringLiteral("The PDF document cannot be drawn"));
    const QRectF area(0, 0, writer.width(), writer.height());
    bool first = true;
    while (const std::optional<PagePainter> page = next()) {
        // Beginning the painter has already opened the first page, so a new one is started only
        // before the later ones.
        if (!first && !writer.newPage()) throw PictureFileError(QStringLiteral("A new PDF page cannot be started"));
        (*page)(painter, area);
        first = false;
        // A full disk stops the document at once rather than after every page is drawn.
        if (device && device->failure()) ThrowCannotWrite(path, *device->failure());
    }
    painter.end();
}

}  // namespace

QPageLayout PicturePageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

NextPage EachOf(const std::vector<PagePainter>& pages) {
    // The position lives in the returned function, so one result goes through the pages once and
    // then keeps answering nullopt.
    return [&pages, at = std::size_t(0)]() mutable -> std::optional<PagePainter> {
        if (at == pages.size()) return std::nullopt;
        return pages[at++];
    };
}

void PaintPdfPages(QPdfWriter& writer, const std::vector<PagePainter>& pages) {
    // With no device there is no stored failure to look at, and the path, used only in that
    // message, stays empty.
    PaintNextPages(writer, EachOf(pages), nullptr, {});
}

void WritePdfFile(const QString& path, const NextPage& next) {
    WritePdfFile(path, next, PicturePageLayout());
}

void WritePdfFile(const QString& path, const NextPage& next, const QPageLayout& layout) {
    try {
        WholeFileWriter file(std::filesystem::path(path.toStdU16String()));
        WholeFileDevice device(file);
        {
            // The inner scope destroys the writer while the device it writes to still exists, and
            // before the outcome is judged.
            QPdfWriter writer(&device);
            writer.setPageLayout(layout);
            writer.setCreator(QStringLiteral("Korvena"));
            PaintNextPages(writer, next, &device, path);
        }
        // Ending the document writes more bytes after the loop's last check, so a failure there is
        // caught only here, before Commit.
        if (device.failure()) ThrowCannotWrite(path, *device.failure());
        file.Commit();
    } catch (const FileWriteError& error) {
        ThrowCannotWrite(path, QString::fromLocal8Bit(error.what()));
    }
}

void WritePdfFile(const QString& path, const std::vector<PagePainter>& pages) {
    WritePdfFile(path, EachOf(pages));
}
