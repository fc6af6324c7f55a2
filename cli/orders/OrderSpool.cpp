/*
 * Writes orders one after another to a temporary file as a plain run of fields and reads them back
 * in the same order. The calls go write for each order, rewind once, then read until it returns
 * false. The file and the stream over it share one position, so writing and reading cannot be
 * mixed. Nothing in the file names or counts the fields, which makes the field order in write and
 * read the whole format: a change to one needs the same change in the other.
 */
#include "cli/orders/OrderSpool.h"

#include <QDir>

#include <limits>
#include <string>

#include <unistd.h>

namespace {

// The length is passed along, so a null character inside the text does not cut it short, and the
// bytes are stored without any decoding.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string Text(const QByteArray& bytes) {
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// An unset time is kept as such: the book then gives the time of entry.
qint64 Milliseconds(const QDateTime& time) {
    // The smallest qint64 stands for an unset time, and Time turns it back into an unset
    // QDateTime. Only the instant is kept, not the time zone: a set time comes back as local time.
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

QDateTime Time(qint64 milliseconds) {
    return milliseconds == std::numeric_limits<qint64>::min() ? QDateTime()
                                                              : QDateTime::fromMSecsSinceEpoch(milliseconds);
}

// "1 GiB", "64 MiB", or the bytes when the size is neither.
std::string SizeText(std::int64_t bytes) {
    // GiB is tried first because each multiple of it is also one of MiB: 1 << 30 gives "1 GiB",
    // while 3 << 29 fails the first test and gives "1536 MiB".
    constexpr std::int64_t kMiB = std::int64_t{1} << 20, kGiB = std::int64_t{1} << 30;
    if (bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

// The file goes as soon as it is open, so that a killed import leaves nothing behind in TMPDIR.
OrderSpool::OrderSpool(std::int64_t limit)
    : limit_(limit), file_(QDir::tempPath() + QStringLiteral("/korvena-import-XXXXXX")) {
    if (!file_.open()) fail();
    // Once the name is gone, automatic removal has nothing left to do; if unlink fails, it stays
    // on and removes the file later.
    if (::unlink(QFile::encodeName(file_.fileName()).constData()) == 0) file_.setAutoRemove(false);
    stream_.setDevice(&file_);
}

void OrderSpool::fail() const {
    throw OrderSpoolError("cannot keep the orders in a temporary file in " + QDir::tempPath().toStdString() + ": " +
                          file_.errorString().toStdString());
}

void OrderSpool::write(const BookOrder& order) {
    const TOrderInputs& inputs = order.inputs;
    // The enum and the fill width are written as qint32 to fix their size in the file. The flag
    // before the total tells a total of 0 (true, 0) from none (false, 0). The order's quote,
    // payments and dates are not written.
    stream_ << order.number << Milliseconds(order.created) << Milliseconds(order.changed) << order.customer
            << order.phone << order.address << order.note << qint32(order.status) << Bytes(inputs.ProfileText)
            << inputs.UseShlegel << Bytes(inputs.WidthText) << Bytes(inputs.HeightText) << Bytes(inputs.DoorsText)
            << Bytes(inputs.MiddleFramesText) << qint32(inputs.FillWidth) << Bytes(inputs.ColourText)
            << Bytes(inputs.DesignText) << order.total.has_value() << order.total.value_or(0);
    if (stream_.status() != QDataStream::Ok) fail();
    // Checked after the order is written, so the file may pass the limit by one order before this
    // throws; ending exactly at the limit is accepted.
    if (file_.pos() > limit_)
        throw OrderSpoolError("the orders to import take more than " + SizeText(limit_) +
                              ", more than an import keeps in its temporary file; import them in parts");
}

void OrderSpool::rewind() {
    // Flushing first brings out a write error that buffering had held back, before any order is
    // read.
    if (!file_.flush() || !file_.seek(0)) fail();
    stream_.resetStatus();
}

bool OrderSpool::read(BookOrder& order) {
    // The end counts only between orders. A record cut short gets past this test, and the stream
    // status below then makes it an error.
    if (file_.atEnd()) return false;
    qint64 created = 0, changed = 0, total = 0;
    qint32 status = 0, fill = 0;
    bool hasTotal = false;
    QByteArray profile, width, height, doors, middleFrames, colour, design;
    stream_ >> order.number >> created >> changed >> order.customer >> order.phone >> order.address >> order.note >>
        status >> profile >> order.inputs.UseShlegel >> width >> height >> doors >> middleFrames >> fill >> colour >>
        design >> hasTotal >> total;
    // The number, the customer's fields and UseShlegel were read straight into the order, so after
    // a throw it is partly overwritten.
    if (stream_.status() != QDataStream::Ok) fail();
    order.created = Time(created);
    order.changed = Time(changed);
    order.status = OrderStatus(status);
    order.inputs.ProfileText = Text(profile);
    order.inputs.WidthText = Text(width);
    order.inputs.HeightText = Text(height);
    order.inputs.DoorsText = Text(doors);
    order.inputs.MiddleFramesText = Text(middleFrames);
    order.inputs.FillWidth = fill;
    order.inputs.ColourText = Text(colour);
    order.inputs.DesignText = Text(design);
    order.total = hasTotal ? std::optional<qint64>(total) : std::nullopt;
    return true;
}
