// The workshop's papers of 50 orders as the order book's «Печать документов…» makes them, off the window's thread:
// the plan of the orders together (the window's one-second search), then their work orders, the labels on a roll of
// 58 × 40 and the supplier's list as CSV and PDF; the time of each run (the best of three) and the size of each file.
//
//   bench_documents [ORDERS]   (default 50)

#include "calc/OrderChoices.h"
#include "ui/WorkshopDocuments.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Orders of two to four doors, with and without middle frames, of each fill, as a month's orders come.
DocumentsRequest RequestOf(int count) {
    DocumentsRequest request;
    for (int order = 0; order < count; ++order) {
        TOrderInputs inputs = DefaultOrderInputs();
        inputs.UseShlegel = order % 2 == 1;
        inputs.WidthText = std::to_string(1400 + 53 * (order % 23));
        inputs.HeightText = std::to_string(2300 + 17 * (order % 19));
        inputs.DoorsText = std::to_string(2 + order % 3);
        inputs.MiddleFramesText = std::to_string(order % 4);
        inputs.FillWidth = kFillChoices[order % 3];
        const std::string number = "Z-" + std::to_string(order + 1);
        request.orders.push_back({CalculateOrder(inputs, {}), {number, "Заказчик " + std::to_string(order + 1)}});
    }
    return request;
}

double KiB(const QString& path) {
    return double(QFileInfo(path).size()) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int orders = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const QTemporaryDir folder;
    DocumentsRequest request = RequestOf(orders);
    const QString work = folder.filePath("work.pdf"), labels = folder.filePath("labels.pdf");
    const QString csv = folder.filePath("supplier.csv"), pdf = folder.filePath("supplier.pdf");
    request.workOrders = DocumentTarget{work, {}};
    request.labels = DocumentTarget{labels, {}};
    request.supplierList = DocumentTarget{csv, {}};
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const DocumentsOutcome outcome = MakeDocuments(request);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!outcome.failed.isEmpty()) {
            std::printf("failed: %s\n", qPrintable(outcome.failed.join("; ")));
            return 1;
        }
        if (best < 0 || seconds < best) best = seconds;
    }
    std::printf(
        "%d orders: plan, work orders, labels (58x40) and supplier's list (CSV) %.3f s; "
        "work orders %.1f KiB, labels %.1f KiB, CSV %.1f KiB\n",
        orders, best, KiB(work), KiB(labels), KiB(csv));
    request.workOrders.reset();
    request.labels.reset();
    request.supplierList = DocumentTarget{pdf, {}};
    MakeDocuments(request);
    std::printf("  the supplier's list as PDF pages: %.1f KiB\n", KiB(pdf));
    return 0;
}
