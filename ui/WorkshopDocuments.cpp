/*
 * Cuts the requested orders together in one plan and makes from it the work orders, the labels and
 * the supplier's list, whichever have a target. The plan comes first: without one nothing is
 * delivered, and the orders it refused are reported and dropped before the labels are made. All
 * three documents then draw on the same labels. Each document runs inside Tell(), which turns an
 * exception into a line of the outcome, so that one document's failure does not stop the next.
 */
#include "ui/WorkshopDocuments.h"

#include "cli/common/SupplierList.h"
#include "cli/common/WorkOrderHardware.h"
#include "drawing/LabelPages.h"
#include "drawing/SupplierPages.h"
#include "drawing/WorkOrderPages.h"
#include "output/PrintLabels.h"
#include "output/PrintOnQueue.h"
#include "platform/WholeFile.h"
#include "platform/qt/ErrorBox.h"
#include "ui/OrderPlan.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

// The orders the plan cut, with their headings; each order it could not cut is told.
struct PlannedOrders {
    // The two lists run in step: headings[i] belongs to orders[i].
    std::vector<IdentifiedOrder> orders;
    std::vector<WorkOrderHeading> headings;
};

PlannedOrders PlannedOf(const DocumentsRequest& request, const OrderPlan& plan, QStringList& failed) {
    PlannedOrders planned;
    for (std::size_t index = 0; index < request.orders.size(); ++index) {
        const IdentifiedOrder& order = request.orders[index];
        // A failure is matched to its order by id alone, so the ids within a request have to
        // differ.
        const auto refused = std::find_if(plan.failed.begin(), plan.failed.end(), [&](const FailedOrder& failure) {
            return failure.order == order.identity.id;
        });
        if (refused != plan.failed.end()) {
            failed << QStringLiteral("Заказ %1 не раскроен, документов по нему нет: %2")
                          .arg(QString::fromStdString(order.identity.id),
                               QString::fromStdString(refused->russianMessage));
            continue;
        }
        planned.orders.push_back(order);
        // `index` counts the request's orders, not the planned ones, which fall behind after a
        // refusal: with the first of three refused, the second takes request.headings[1] and lands
        // at place 0. An order past the end of the headings gets a blank one, which WorkOrdersOf()
        // fills in.
        planned.headings.push_back(index < request.headings.size() ? request.headings[index] : WorkOrderHeading{});
    }
    return planned;
}

// Throws QuoteError for hardware sums past what kopecks can count.
std::vector<WorkOrderDocument> WorkOrdersOf(const PlannedOrders& planned, const std::vector<PieceLabel>& labels,
                                            const std::optional<WorkshopPrices>& prices) {
    std::map<std::string, std::vector<PieceLabel>> byOrder = LabelsByOrder(labels);
    std::vector<WorkOrderDocument> documents;
    for (std::size_t index = 0; index < planned.orders.size(); ++index) {
        const IdentifiedOrder& order = planned.orders[index];
        // For an order without labels, operator[] gives an empty list, so it still gets its work
        // order.
        WorkOrderDocument document{MakeWorkOrder(order, PlacedInPlan(order, byOrder[order.identity.id])), order};
        document.work.heading = planned.headings[index];
        // A heading without a number or a customer takes them from the order's own identity, so
        // the paper can still be told apart.
        if (document.work.heading.number.empty()) document.work.heading.number = order.identity.id;
        if (document.work.heading.customer.empty()) document.work.heading.customer = order.identity.customer;
        AddPriceListHardware(document.work, prices ? &*prices : nullptr, order.order);
        documents.push_back(std::move(document));
    }
    return documents;
}

using WritePdf = std::function<void(const QString& path)>;

// Writes the document where it is to go: its file, or a file of our own whose bytes become the printer's job.
void Deliver(const DocumentTarget& target, const WritePdf& write, const QString& media) {
    if (target.queue.isEmpty()) return write(target.file);
    // The folder is deleted with this object at the end of the function, so the file's bytes are
    // read and passed on before that.
    QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("Не удаётся создать временную папку для печати");
    const QString path = folder.filePath(QStringLiteral("document.pdf"));
    write(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Не удаётся прочитать подготовленный документ");
    PrintPdfOnQueue(target.queue, file.readAll(), media);
}

// Runs one document's delivery and says what became of it.
void Tell(const QString& name, const DocumentTarget& target, const std::function<void()>& deliver,
          DocumentsOutcome& outcome) {
    try {
        deliver();
        // Reached only after deliver() has returned normally, so a document that threw is listed
        // under failed alone.
        outcome.made << (target.queue.isEmpty()
                             ? QStringLiteral("%1: %2").arg(name, target.file)
                             : QStringLiteral("%1: отправлено на принтер «%2»").arg(name, target.queue));
    } catch (const std::exception& error) {
        outcome.failed << QStringLiteral("%1: не сделано — %2").arg(name, WithFullStop(MessageOf(error)));
    }
}

}  // namespace

DocumentsOutcome MakeDocuments(const DocumentsRequest& request) {
    DocumentsOutcome outcome;
    OrderPlanRequest planRequest;
    planRequest.together = request.orders;
    planRequest.settings = request.settings;
    planRequest.materials = request.materials;
    const OrderPlan plan = PlanOrder(planRequest);
    if (!plan.plan) {
        outcome.failed << QStringLiteral("Раскрой не составлен, документы не готовы: %1").arg(plan.message);
        return outcome;
    }
    const PlannedOrders planned = PlannedOf(request, plan, outcome.failed);
    // The refused orders already have their lines in outcome.failed, which therefore explains why
    // nothing was made.
    if (planned.orders.empty()) return outcome;
    const std::vector<PieceLabel> labels =
        PlanLabels(planned.orders, &*plan.plan, plan.sheets ? &*plan.sheets : nullptr);

    if (request.workOrders) {
        const DocumentTarget& target = *request.workOrders;
        Tell(
            QStringLiteral("Заказ-наряды"), target,
            [&] {
                // Built inside the delivery, so that hardware sums too large to count fail the
                // work orders alone and the labels and the supplier's list still go ahead.
                std::vector<WorkOrderDocument> documents = WorkOrdersOf(planned, labels, request.prices);
                Deliver(
                    target,
                    [&](const QString& path) {
                        // The writer pulls the documents one at a time and takes nullopt as the
                        // end. The counter belongs to this callback, so each run of it begins at
                        // the first document.
                        std::size_t next = 0;
                        WriteWorkOrderFile(
                            path,
                            [&]() -> std::optional<WorkOrderDocument> {
                                if (next == documents.size()) return std::nullopt;
                                return documents[next++];
                            },
                            request.materials);
                    },
                    kA4Media);
            },
            outcome);
    }
    if (request.labels) {
        const DocumentTarget& target = *request.labels;
        Tell(
            QStringLiteral("Этикетки"), target,
            [&] {
                // Labels bypass Deliver(), which prints a finished PDF on A4: PrintLabels() gets
                // the labels and their layout instead.
                if (target.queue.isEmpty()) WriteLabelFile(target.file, labels, request.labelLayout);
                else PrintLabels(target.queue, labels, request.labelLayout);
            },
            outcome);
    }
    if (request.supplierList) {
        const DocumentTarget& target = *request.supplierList;
        Tell(
            QStringLiteral("Список для поставщика"), target,
            [&] {
                const std::vector<SupplierMaterial> materials = SupplierOrder(planned.orders, &labels);
                // A spreadsheet in a Russian locale is what the list is opened with: its byte-order mark and ';'.
                if (target.queue.isEmpty() && target.file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
                    return WriteWholeFile(target.file.toStdU16String(), SupplierListCsv(materials, true, true));
                // A .csv name counts only when saving to a file; with a printer named, the list is
                // made as a PDF whatever the file is called.
                Deliver(
                    target, [&](const QString& path) { WriteSupplierListFile(path, materials, true); }, kA4Media);
            },
            outcome);
    }
    return outcome;
}
