// Checks the committed artwork: the Windows icon file image by image, the banner's
// PNG header, its dark corners and the stored pixels the window shows, and the Linux icons.

#include "resources/KorvenaResources.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

namespace {

const QString ResourcesDir = QStringLiteral(KORVENA_SOURCE_DIR "/resources");

QByteArray readResource(const QString& name) {
    QFile file(ResourcesDir + '/' + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

quint16 le16(const QByteArray& data, qsizetype pos) {
    return qFromLittleEndian<quint16>(data.constData() + pos);
}

quint32 le32(const QByteArray& data, qsizetype pos) {
    return qFromLittleEndian<quint32>(data.constData() + pos);
}

quint32 be32(const QByteArray& data, qsizetype pos) {
    return qFromBigEndian<quint32>(data.constData() + pos);
}

const int IcoHeaderSize = 6;
const int IcoEntrySize = 16;
const int BitmapInfoHeaderSize = 40;
const int IcoImageCount = 10;

// Bytes of one bitmap row of `width` pixels, padded to whole 32-bit words.
int rowBytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

int expectedDibSize(int size, int bits) {
    const int colourTable = bits <= 8 ? 4 << bits : 0;
    return BitmapInfoHeaderSize + colourTable + size * rowBytes(size, bits) + size * rowBytes(size, 1);
}

// Lightness of the brightest pixel in the rectangle.
int brightest(const QImage& image, const QRect& area) {
    int result = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) result = qMax(result, QColor(image.pixel(x, y)).lightness());
    return result;
}

}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void iconImagesAreTenUncompressedBitmaps_data();
    void iconImagesAreTenUncompressedBitmaps();
    void iconImagesLieApartInsideTheFile();
    void bannerIsOpaqueRgbPng();
    void bannerCornersStayDark();
    void bannerTheWindowShowsIsThePng();
    void paintingOnTheBannerLeavesTheStoredPixels();
    void linuxIconsHaveAlpha_data();
    void linuxIconsHaveAlpha();
};

void TestArtwork::iconImagesAreTenUncompressedBitmaps_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");

    const struct {
        int size;
        int bits;
    } images[IcoImageCount] = {
        {48, 4}, {32, 4}, {16, 4}, {48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32},
    };
    for (int i = 0; i < IcoImageCount; ++i) {
        const QByteArray name =
            QByteArray::number(images[i].size) + " px, " + QByteArray::number(images[i].bits) + " bit";
        QTest::newRow(name.constData()) << i << images[i].size << images[i].bits;
    }
}

void TestArtwork::iconImagesAreTenUncompressedBitmaps() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);

    const QByteArray ico = readResource("icons/korvena.ico");
    QVERIFY(ico.size() >= IcoHeaderSize + IcoImageCount * IcoEntrySize);
    QCOMPARE(le16(ico, 0), 0);  // reserved
    QCOMPARE(le16(ico, 2), 1);  // an icon, not a cursor
    QCOMPARE(le16(ico, 4), IcoImageCount);

    const qsizetype entry = IcoHeaderSize + index * IcoEntrySize;
    QCOMPARE(quint8(ico[entry]), size % 256);  // 0 stands for 256
    QCOMPARE(quint8(ico[entry + 1]), size % 256);
    QCOMPARE(quint8(ico[entry + 2]), bits == 4 ? 16 : 0);  // colour count
    QCOMPARE(quint8(ico[entry + 3]), 0);
    QCOMPARE(le16(ico, entry + 4), 1);  // planes
    QCOMPARE(le16(ico, entry + 6), bits);
    const quint32 bytes = le32(ico, entry + 8);
    const quint32 offset = le32(ico, entry + 12);
    QCOMPARE(bytes, quint32(expectedDibSize(size, bits)));
    QVERIFY(qint64(offset) + bytes <= ico.size());

    // The image itself: a BITMAPINFOHEADER DIB, whose height counts the colour
    // rows and the AND mask together, with BI_RGB (no compression, no PNG).
    QCOMPARE(le32(ico, offset), quint32(BitmapInfoHeaderSize));
    QCOMPARE(le32(ico, offset + 4), quint32(size));
    QCOMPARE(le32(ico, offset + 8), quint32(2 * size));
    QCOMPARE(le16(ico, offset + 12), 1);
    QCOMPARE(le16(ico, offset + 14), bits);
    QCOMPARE(le32(ico, offset + 16), 0u);

    // It decodes: transparent outside the rounded corner, opaque in the middle.
    QBuffer buffer;
    buffer.setData(ico);
    QImageReader reader(&buffer, "ico");
    QVERIFY(reader.jumpToImage(index));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestArtwork::iconImagesLieApartInsideTheFile() {
    const QByteArray ico = readResource("icons/korvena.ico");
    QVERIFY(ico.size() >= IcoHeaderSize + IcoImageCount * IcoEntrySize);

    QList<QPair<qint64, qint64>> spans;  // offset, end
    for (int i = 0; i < IcoImageCount; ++i) {
        const qsizetype entry = IcoHeaderSize + i * IcoEntrySize;
        const qint64 offset = le32(ico, entry + 12);
        spans.append({offset, offset + le32(ico, entry + 8)});
    }
    std::sort(spans.begin(), spans.end());
    QVERIFY(spans.first().first >= IcoHeaderSize + IcoImageCount * IcoEntrySize);
    for (int i = 1; i < spans.size(); ++i) QVERIFY(spans[i - 1].second <= spans[i].first);
    QVERIFY(spans.last().second <= ico.size());
}

// A PNG, which Qt reads itself, where a JPEG would load an image plugin and its library at start-up.
void TestArtwork::bannerIsOpaqueRgbPng() {
    const QByteArray png = readResource("banner.png");
    QVERIFY(png.startsWith("\x89PNG\r\n\x1A\n"));
    QCOMPARE(png.mid(12, 4), "IHDR");
    QCOMPARE(be32(png, 16), 337u);  // width
    QCOMPARE(be32(png, 20), 97u);   // height
    QCOMPARE(quint8(png[24]), 8);   // bits per sample
    QCOMPARE(quint8(png[25]), 2);   // colour type: RGB, no alpha
}

void TestArtwork::bannerCornersStayDark() {
    // The white "Файл" stands on the top left corner; an invisible click area
    // covers the top right one.
    const QImage banner = QImage::fromData(readResource("banner.png"));
    QCOMPARE(banner.size(), QSize(337, 97));
    QCOMPARE_LT(brightest(banner, QRect(0, 0, 48, 22)), 70);
    QCOMPARE_LT(brightest(banner, QRect(304, 0, 33, 18)), 70);
}

// The window shows the banner from its stored pixels, which must be the PNG's, stored whole and uncompressed.
void TestArtwork::bannerTheWindowShowsIsThePng() {
    const QImage shown = KorvenaBanner().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, QImage::fromData(readResource("banner.png")).convertToFormat(QImage::Format_RGB32));
}

// The banner reads the program's stored pixels in place: painting on it must work on a copy, never
// write into them.
void TestArtwork::paintingOnTheBannerLeavesTheStoredPixels() {
    QImage painted = KorvenaBanner();
    {
        QPainter painter(&painted);
        painter.fillRect(painted.rect(), Qt::red);
    }
    QCOMPARE(painted.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(KorvenaBanner().convertToFormat(QImage::Format_RGB32),
             QImage::fromData(readResource("banner.png")).convertToFormat(QImage::Format_RGB32));
}

void TestArtwork::linuxIconsHaveAlpha_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 256}) QTest::newRow(QByteArray::number(size).constData()) << size;
}

void TestArtwork::linuxIconsHaveAlpha() {
    QFETCH(int, size);
    const QImage icon = QImage::fromData(readResource(QString("icons/korvena-%1.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
